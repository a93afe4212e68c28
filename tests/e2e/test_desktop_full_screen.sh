#!/usr/bin/env bash
# Full screen as a desktop does it, on a display of E2E_SIZE (1920 x 1080 unless set) with openbox:
# the window manager's own full-screen request (wmctrl, as its window menu does) shows the picture
# centred at the largest whole factor and is kept in settings.bin, and taking it out gives the
# window back; in full screen a wave holds the pointer to the picture (pushed far past its left
# edge, the shooter follows the hand back at once), Alt+Tab leaves it with the wave paused and the
# pointer free, Alt+F4 ends the game; in the window a brisk sweep never leaves the picture during
# a wave and the pointer is free in the pause; the click after switching to Windowed counts.
source "$(dirname "$0")/lib.sh"
SIZE=${E2E_SIZE:-1920x1080}
e2e_setup "$1" "$SIZE"
DW=${SIZE%x*}
DH=${SIZE#*x}
# The full-screen factor and the picture's place on the display.
K=$(( DW / 640 < DH / 480 ? DW / 640 : DH / 480 ))
L=$(( (DW - 640 * K) / 2 ))
T=$(( (DH - 480 * K) / 2 ))
TAG=${DW}x${DH}

cat >"$WORK/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
    <keybind key="A-Tab"><action name="NextWindow"><dialog>no</dialog><finalactions>
      <action name="Focus"/><action name="Raise"/><action name="Unshade"/></finalactions></action></keybind>
  </keyboard>
</openbox_config>
XML
start_wm "$WORK/rc.xml"
OTHER_PID=""
trap 'kill "$OTHER_PID" 2>/dev/null || true; e2e_cleanup' EXIT

display_byte() { od -An -tu1 -j2 -N1 "$WORK/settings.bin" | tr -d ' '; }
size_of() { xwininfo -id "$WID" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
pointer_x() { xdotool getmouselocation --shell | awk -F= '/^X=/ { print $2 }'; }
pointer_y() { xdotool getmouselocation --shell | awk -F= '/^Y=/ { print $2 }'; }
# Waits up to $1 s (times the patience) for the window to be $2 (WxH); the size seen last is in SEEN_SIZE.
await_size() {
    for _ in $(seq $(( $1 * 10 * E2E_PATIENCE ))); do
        window_showing 1 && SEEN_SIZE=$(size_of) && [ "$SEEN_SIZE" = "$2" ] && return 0
        sleep 0.1
    done
    return 1
}
# Waits up to $1 s (times the patience) for settings.bin's display byte to be $2.
await_byte() {
    for _ in $(seq $(( $1 * 10 * E2E_PATIENCE ))); do
        [ "$(display_byte 2>/dev/null)" = "$2" ] && return 0
        sleep 0.1
    done
    return 1
}
# The whole display as a screenshot ($1.png), and the picture cut out of it at game size ($1-game.png).
full_shot() {
    import -window root "$SHOTS/$1.png"
    convert "$SHOTS/$1.png" -crop "$(( 640 * K ))x$(( 480 * K ))+$L+$T" +repage -sample "$(( 100 / K ))%" \
        "$SHOTS/$1-game.png"
    echo "$SHOTS/$1-game.png"
}
# True when the picture in the full-screen shot $1 is sharp K x K blocks and black around.
sharp_and_centred() {
    convert "$1" -crop "$(( 640 * K ))x$(( 480 * K ))+$L+$T" +repage "$WORK/pic.png"
    convert "$WORK/pic.png" -sample "$(( 100 / K ))%" -sample "$(( 100 * K ))%" "$WORK/blocks.png"
    [ "$(compare -metric AE "$WORK/pic.png" "$WORK/blocks.png" null: 2>&1 | cut -d' ' -f1)" = 0 ] || return 1
    [ "$L" -eq 0 ] || [ "$(region_max "$1" 0 0 "$L" "$DH")" = 0 ] || return 1
    [ "$T" -eq 0 ] || [ "$(region_max "$1" 0 0 "$DW" "$T")" = 0 ] || return 1
}
# Moves the pointer as a hand does to screen pixel (x, y) of the display.
glide_root() {
    local X Y
    eval "$(xdotool getmouselocation --shell | grep -E '^(X|Y)=')"
    local cx=$X cy=$Y tx=$1 ty=$2 dx dy
    local -a steps=()
    while [ "$cx" != "$tx" ] || [ "$cy" != "$ty" ]; do
        dx=$((tx - cx)); dy=$((ty - cy))
        [ "$dx" -gt 12 ] && dx=12; [ "$dx" -lt -12 ] && dx=-12
        [ "$dy" -gt 12 ] && dy=12; [ "$dy" -lt -12 ] && dy=-12
        cx=$((cx + dx)); cy=$((cy + dy))
        steps+=(mousemove "$cx" "$cy" sleep 0.012)
    done
    [ ${#steps[@]} -eq 0 ] || xdotool "${steps[@]}"
}
# Moves the pointer as a hand does to game pixel (x, y) of the window's picture at WK.
glide_window() {
    local ax ay
    ax=$(xwininfo -id "$WID" | awk '/Absolute upper-left X:/ { print $4 }')
    ay=$(xwininfo -id "$WID" | awk '/Absolute upper-left Y:/ { print $4 }')
    glide_root $(( ax + $1 * WK )) $(( ay + $2 * WK ))
}
# A brisk hand: $1 steps of ($2, $3) px, 8 ms apart, in one xdotool run.
brisk() {
    local -a steps=()
    for _ in $(seq "$1"); do steps+=(mousemove_relative -- "$2" "$3" sleep 0.008); done
    xdotool "${steps[@]}"
}
# True when the game-sized shot $1 shows the wave dimmed under "Paused", next to the played shot $2.
paused_over() {
    [ "$(region_mean "$1" 0 0 640 180)" -lt "$(( $(region_mean "$2" 0 0 640 180) * 3 / 4 ))" ] &&
        [ "$(region_mean "$1" 240 200 160 40)" -gt 60 ]
}

# --- the window manager's full-screen request is the player's choice ------------------------------
start_game
sleep 5
WINDOW_SIZE=$(size_of)
wmctrl -i -r "$WID" -b add,fullscreen
await_size 6 "${DW}x${DH}" || fail "the window manager's full screen gave a window of $SEEN_SIZE, not ${DW}x${DH}"
await_byte 5 0 || fail "the desktop's full screen was not kept in settings.bin (display byte $(display_byte))"
sleep 1.5
menu=$(full_shot "fs-$TAG-menu")
sharp_and_centred "$SHOTS/fs-$TAG-menu.png" || fail "the desktop's full screen does not show sharp ${K}x blocks centred at ($L, $T), black around"
[ "$(region_channel "$menu" b 255 220 110 24)" -gt 5 ] || fail "no menu in the centred picture"

# --- a wave in full screen: the pointer stays in the picture -------------------------------------
glide_root $(( L + 280 * K )) $(( T + 232 * K ))
sleep 0.3
click
sleep 1.6
press space
sleep 5.5
brisk 20 0 $(( 5 * K ))              # down to the bottom of the zone, then far past the left edge
sleep 0.2
brisk 80 -$(( 5 * K )) 0
sleep 0.2
pushed=$(pointer_x)
[ "$pushed" -ge "$L" ] || fail "in full screen the pointer left the picture during a wave: x $pushed < $L"
edge=$(shooter_x "$(full_shot "fs-$TAG-left-edge")")
[ "$edge" != none ] && [ "$edge" -lt 60 ] || fail "the shooter did not reach the picture's left edge: x $edge (pointer at $pushed)"
hand_move $(( 40 * K )) 0
sleep 0.3
back_shot=$(full_shot "fs-$TAG-back")
back=$(shooter_x "$back_shot")
[ "$edge" != none ] && [ "$back" != none ] || fail "no shooter on the screen ($edge, $back)"
[ $(( back - edge )) -ge 32 ] || fail "after the push past the left edge the shooter moved $(( back - edge )) game px for a hand motion of 40 game px"
echo "full screen $TAG: pointer held at x $pushed >= $L after the push; shooter from the edge $edge -> $back"

# Alt+Tab to another window: the wave pauses and the pointer is free.
xmessage -geometry +20+20 "another window" &
OTHER_PID=$!
sleep 1.5
window_showing 1 || true
xdotool windowactivate --sync "$WID" 2>/dev/null || true
sleep 0.5
xdotool key --clearmodifiers alt+Tab
sleep 1.5
focused=$(xdotool getwindowfocus 2>/dev/null || echo none)
paused=$(full_shot "fs-$TAG-alt-tab")
[ "$focused" != "$WID" ] || fail "Alt+Tab left the focus on the full-screen game"
paused_over "$paused" "$back_shot" || fail "the wave did not pause on Alt+Tab"
glide_root 5 $(( DH / 2 ))
[ "$(pointer_x)" -lt "$L" ] || [ "$L" -eq 0 ] || fail "the pointer is still held after Alt+Tab (x $(pointer_x))"
kill "$OTHER_PID" 2>/dev/null || true
wait "$OTHER_PID" 2>/dev/null || true
OTHER_PID=""

# Alt+F4 in full screen ends the game as in the window.
xdotool windowactivate --sync "$WID" 2>/dev/null || true
sleep 0.5
xdotool key --clearmodifiers alt+F4
wait_exit 8
[ "$GAME_RC" = 0 ] || fail "Alt+F4 in full screen ended the game with $GAME_RC: $(cat "$WORK/game.log")"
[ "$(display_byte)" = 0 ] || fail "settings.bin lost full screen on Alt+F4"

# --- started in full screen; the desktop takes it out: the window, kept -------------------------
start_game
await_size 6 "${DW}x${DH}" || fail "full screen from settings.bin is $SEEN_SIZE, not ${DW}x${DH}"
sleep 4
wmctrl -i -r "$WID" -b remove,fullscreen
await_size 6 "$WINDOW_SIZE" || fail "out of the desktop's full screen the window is $SEEN_SIZE, not $WINDOW_SIZE"
await_byte 5 1 || fail "the desktop's return to the window was not kept in settings.bin"
sleep 1
wmctrl -i -r "$WID" -e 0,200,40,-1,-1   # room on every side of the window
sleep 0.5

# --- a brisk hand in the window during a wave; the pointer free in the pause --------------------
WK=$(( ${WINDOW_SIZE%x*} / 640 ))
xdotool windowactivate --sync "$WID" 2>/dev/null || true
glide_window 280 232
sleep 0.3
click
sleep 1.6
press space
sleep 5.5
WX=$(xwininfo -id "$WID" | awk '/Absolute upper-left X:/ { print $4 }')
before=$(shot "fs-$TAG-window-before-sweep")
convert "$before" -sample "$(( 100 / WK ))%" "$WORK/before-game.png"
lowest=$(( WX + 10000 ))
for _ in 1 2 3; do
    brisk 60 -20 0
    px=$(pointer_x)
    [ "$px" -lt "$lowest" ] && lowest=$px
    brisk 30 20 0
done
[ "$lowest" -ge "$WX" ] || fail "a brisk sweep left the window during a wave: pointer at x $lowest, window at $WX"
wave=$(shot "fs-$TAG-window-after-sweep")
convert "$wave" -sample "$(( 100 / WK ))%" "$WORK/wave-game.png"
paused_over "$WORK/wave-game.png" "$WORK/before-game.png" && fail "the wave paused during the brisk sweep"
press Escape
sleep 1
brisk 60 -20 0
[ "$(pointer_x)" -lt "$WX" ] || fail "the pointer is held in the pause (x $(pointer_x), window at $WX)"
echo "window $TAG: brisk sweeps stayed at x >= $lowest (window at $WX); free in the pause"
press Escape
sleep 1.5

# --- the click after switching to Windowed counts -------------------------------------------------
glide_window 290 292
sleep 0.2
click
sleep 0.8
glide_window 320 365
sleep 0.2
click
await_size 6 "${DW}x${DH}" || fail "Full Screen on the settings screen gave $SEEN_SIZE"
sleep 1.5
glide_root $(( L + 332 * K )) $(( T + 389 * K ))
sleep 0.3
click
await_size 6 "$WINDOW_SIZE" || fail "Windowed on the settings screen gave $SEEN_SIZE"
sleep 1.5
xdotool windowactivate --sync "$WID" 2>/dev/null || true
glide_window 580 459
sleep 0.3
click
sleep 1.5
menu=$(shot "fs-$TAG-after-windowed-exit")
convert "$menu" -sample "$(( 100 / WK ))%" "$WORK/menu-game.png"
[ "$(region_channel "$WORK/menu-game.png" b 255 220 110 24)" -gt 5 ] \
    || fail "the first click on Exit after switching to Windowed did not leave the settings screen"
quit_from_menu "Escape on the menu did not end the game"
echo "desktop full screen at $TAG (factor $K at $L, $T): request kept, pointer held in waves, Alt+Tab, Alt+F4, first click: ok"
