#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need, when any is missing.
# Usage: tools/install-deps.sh [game|tests]
set -euo pipefail

build_pkgs=(cmake g++ make pkg-config liballegro4-dev libopenmpt-dev libsdl2-dev libfreetype-dev
            fonts-dejavu-core zlib1g-dev libx11-dev libxrender-dev libxext-dev libpng-dev)
# strace: the kept files' tests watch the order of the system calls that write a file.
test_pkgs=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils imagemagick sox openbox wmctrl
           strace)

pkgs=("${build_pkgs[@]}")
# GoogleTest and Benchmark are found by the build even for ./play, so both lists install there too.
pkgs+=("${test_pkgs[@]}")
# The Debian package: dpkg-shlibdeps and file make it (tools/make-deb.sh); the tests check it and its
# menu entry and metadata with lintian, desktop-file-validate and appstreamcli.
pkgs+=(dpkg-dev file lintian desktop-file-utils appstream)

missing=()
for p in "${pkgs[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
