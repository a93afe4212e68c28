#!/usr/bin/env bash
# The game installed as a player gets it. A staged install (DESTDIR) holds every file the game reads,
# its menu entry and metadata pass their validators, and the staged program started from elsewhere
# finds its files and writes only into the config folder. Then the Debian package from
# tools/make-deb.sh: lintian finds no error, apt installs it into this system, a normal user starts it
# with the menu entry's command from their home, changes a setting that lands in their
# ~/.config/scolopendra (nothing new under /usr) and finds it on the next start; apt removes every
# file the package installed.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
TOP=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "$GAME_SRC/.." && pwd)
PLAYER=scolotest
APT=(apt-get -y -q -o DPkg::Lock::Timeout=600)
export DEBIAN_FRONTEND=noninteractive
# A run that fails half-way does not leave the package in the system, nor a player made for it.
INSTALLED=""
MADE_PLAYER=""
cleanup_package() {
    e2e_cleanup
    if [ -n "$INSTALLED" ]; then "${APT[@]}" remove scolopendra >/dev/null 2>&1 || true; fi
    if [ -n "$MADE_PLAYER" ]; then userdel -r "$PLAYER" >/dev/null 2>&1 || true; fi
}
trap cleanup_package EXIT

tick_at() { region_channel "$1" g 265 $(( $2 - 4 )) 24 24; }
hold_click() { xdotool mousedown 1; sleep 0.12; xdotool mouseup 1; }
bytes() { od -An -tu1 "$1" | tr -s ' '; }

# Runs the shell command $1, which ends by exec'ing the game (or a program whose child it is), and
# waits for the game's window.
start_command() {
    bash -c "$1" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    await_window
    [ -n "$WID" ] || fail "the game window did not appear: $(cat "$WORK/game.log")"
    xdotool windowfocus "$WID" 2>/dev/null || true
}

# From the menu after the opening caption: SETTINGS, then screenshot $1 of the settings screen.
open_settings() {
    await_shot 40 "$1-menu" menu_showing || fail "no menu: $SEEN"
    glide_to 290 292
    sleep 0.2
    hold_click
    sleep 0.4
    glide_to 450 30
    await_shot 5 "$1" settings_showing || fail "SETTINGS did not open the settings screen: $SEEN"
    echo "$SHOT"
}

# --- a staged install ---------------------------------------------------------------------------
STAGE=$WORK/stage
DESTDIR=$STAGE cmake --install "$BUILD" --prefix /opt/scolo >"$WORK/install.log" 2>&1 \
    || fail "cmake --install failed: $(cat "$WORK/install.log")"
DATA=$STAGE/opt/scolo/share/games/scolopendra
[ -x "$STAGE/opt/scolo/games/scolopendra" ] || fail "no program in <prefix>/games"
# Every file of the build's game folder but the program and settings.bin, byte for byte, and no other.
expected=$(cd "$GAME_SRC" && find . -maxdepth 1 -type f ! -name scolopendra ! -name 'settings.bin*' | sort)
staged=$(cd "$DATA" && find . -type f | sort)
[ "$staged" = "$expected" ] || fail "the staged data folder differs from the game folder: $(diff <(echo "$expected") <(echo "$staged") | tr '\n' ' ')"
for f in $expected; do cmp -s "$GAME_SRC/$f" "$DATA/$f" || fail "staged $f differs from the built one"; done
echo "staged data folder: $(echo "$staged" | wc -l) files"
SHARE=$STAGE/opt/scolo/share
for n in 16 24 32 48 64 128 256; do
    icon=$SHARE/icons/hicolor/${n}x$n/apps/scolopendra.png
    [ "$(identify -format %wx%h "$icon" 2>/dev/null)" = "${n}x$n" ] || fail "no $n x $n icon at $icon"
done
gzip -t "$SHARE/man/man6/scolopendra.6.gz" || fail "no manual page in section 6"
man --warnings -l "$SHARE/man/man6/scolopendra.6.gz" 2>&1 >/dev/null | { ! grep . ; } || fail "man warns about the manual page"
desktop-file-validate "$SHARE/applications/scolopendra.desktop" || fail "desktop-file-validate"
metainfo=$(ls "$SHARE"/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" >"$WORK/appstream.log" 2>&1 || fail "appstreamcli: $(cat "$WORK/appstream.log")"

# The staged program, started from an unrelated folder, finds its files; as root it still writes
# only into its config folder, never into the installed tree.
mkdir -p "$WORK/elsewhere"
touch "$WORK/before-play"
start_command "cd '$WORK/elsewhere' && XDG_CONFIG_HOME='$WORK/xdg' exec '$STAGE/opt/scolo/games/scolopendra'"
await_shot 40 installed-staged-menu menu_showing || fail "the staged game shows no menu: $SEEN"
quit_from_menu "the staged game did not quit with code 0"
[ "$(bytes "$WORK/xdg/scolopendra/settings.bin")" = " 128 128 1" ] || fail "the staged game kept no settings in its config folder"
new=$(find "$STAGE" "$WORK/elsewhere" -newer "$WORK/before-play")
[ -z "$new" ] || fail "the staged game wrote into the installed tree or its working folder: $new"

# --- the Debian package -------------------------------------------------------------------------
deb=$("$TOP/tools/make-deb.sh" 2>"$WORK/make-deb.log" | tail -n 1) || fail "tools/make-deb.sh: $(cat "$WORK/make-deb.log")"
echo "package: $deb"
dpkg-deb -f "$deb" Depends | grep -q liballegro4 || fail "the package does not depend on Allegro: $(dpkg-deb -f "$deb" Depends)"
lintian --fail-on error "$deb" >"$WORK/lintian.log" 2>&1 || fail "lintian: $(cat "$WORK/lintian.log")"
echo "lintian: $(grep -c '^W:' "$WORK/lintian.log" || true) warnings"; grep '^W:' "$WORK/lintian.log" || true

# On a machine with nothing installed yet apt finds every dependency in the Debian archive (checked
# when this machine has the archive's package lists).
if compgen -G "/var/lib/apt/lists/*_Packages*" >/dev/null; then
    : >"$WORK/empty-status"
    apt-get -s -o Dir::State::status="$WORK/empty-status" install "$deb" >"$WORK/fresh.log" 2>&1 \
        || fail "apt cannot install the package on a bare system: $(tail -n 20 "$WORK/fresh.log")"
    grep -q "^Inst scolopendra " "$WORK/fresh.log" || fail "apt would not install the package on a bare system"
    echo "on a bare system apt installs $(grep -c '^Inst ' "$WORK/fresh.log") packages with it"
fi

# An earlier run's package and the player's settings are cleared first.
dpkg-query -W -f='${Status}' scolopendra 2>/dev/null | grep -q "ok installed" && "${APT[@]}" purge scolopendra >/dev/null
if ! id "$PLAYER" >/dev/null 2>&1; then
    useradd -m -s /bin/bash "$PLAYER"
    MADE_PLAYER=yes
fi
PHOME=$(getent passwd "$PLAYER" | cut -d: -f6)
rm -rf "$PHOME/.config/scolopendra"
INSTALLED=yes
"${APT[@]}" install "$deb" >"$WORK/apt.log" 2>&1 || fail "apt-get install: $(cat "$WORK/apt.log")"
mapfile -t owned < <(dpkg -L scolopendra)
[ -x /usr/games/scolopendra ] || fail "no /usr/games/scolopendra after apt-get install"

# The player starts the menu entry's command from a login shell in their home, as a menu does.
command=$(sed -n 's/^Exec=//p' /usr/share/applications/scolopendra.desktop)
[ -n "$command" ] || fail "the menu entry has no command"
as_player="exec su - $PLAYER -c 'exec env DISPLAY=$DISPLAY SDL_AUDIODRIVER=dummy $command'"
touch "$WORK/before-play"
start_command "$as_player"
before=$(open_settings installed-settings-open)
[ "$(tick_at "$before" 92)" -gt 30 ] || fail "the installed game's settings screen shows no tick on music Normal"
glide_to 450 77
glide_to 300 77
sleep 0.2
hold_click  # music Soft
glide_to 450 30
soft_ticked() { SEEN="tick green $(tick_at "$1" 68)"; [ "$(tick_at "$1" 68)" -gt 30 ]; }
await_shot 5 installed-settings-changed soft_ticked || fail "the tick did not move to music Soft: $SEEN"
press Escape
await_shot 5 installed-settings-left menu_showing || fail "Escape did not leave the settings screen: $SEEN"
quit_from_menu "the installed game did not quit with code 0"
kept=$PHOME/.config/scolopendra/settings.bin
[ "$(bytes "$kept")" = " 64 128 1" ] || fail "no settings.bin 64 128 1 in the player's ~/.config/scolopendra"
[ "$(stat -c %U "$kept")" = "$PLAYER" ] || fail "settings.bin does not belong to the player"
[ "$(stat -c %a "$PHOME/.config/scolopendra")" = 700 ] || fail "~/.config/scolopendra is not private (mode 700)"
new=$(find /usr/games /usr/share/games -newer "$WORK/before-play"
     find "$PHOME" -mindepth 1 -newer "$WORK/before-play" ! -path "$PHOME/.config" ! -path "$PHOME/.config/*")
[ -z "$new" ] || fail "the game wrote outside the player's config folder: $new"

# The next start shows the setting kept.
start_command "$as_player"
again=$(open_settings installed-settings-next-start)
[ "$(tick_at "$again" 68)" -gt 30 ] || fail "the next start does not show music Soft"
press Escape
await_shot 5 installed-settings-left-again menu_showing || fail "Escape did not leave the settings screen: $SEEN"
quit_from_menu "the installed game did not quit with code 0 the second time"

# Removing the package leaves none of its files.
"${APT[@]}" remove scolopendra >"$WORK/apt.log" 2>&1 || fail "apt-get remove: $(cat "$WORK/apt.log")"
INSTALLED=""
for f in "${owned[@]}"; do
    [ -d "$f" ] || [ ! -e "$f" ] || fail "$f is left after apt-get remove"
done
[ ! -e /usr/share/games/scolopendra ] || fail "/usr/share/games/scolopendra is left after apt-get remove"
echo "installed package: ok"
