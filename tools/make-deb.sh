#!/usr/bin/env bash
# Builds the Debian package scolopendra_<version>_amd64.deb in the top folder: installs what is
# missing, builds in ./build (as ./play does) and packs its install (prefix /usr) with CPack, which
# takes the dependencies from dpkg-shlibdeps. Prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh
(cd build && cpack -G DEB >cpack.log 2>&1) || { cat build/cpack.log; exit 1; }
deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' build/cpack.log)
[ -n "$deb" ] && [ -f "$deb" ] || { cat build/cpack.log; echo "no package made"; exit 1; }
echo "$deb"
