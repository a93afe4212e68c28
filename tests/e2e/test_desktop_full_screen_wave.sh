#!/usr/bin/env bash
# Waves on a display of E2E_SIZE (1920 x 1080 unless set) with openbox, in the window and in the
# desktop's full screen: in the window a brisk sweep never leaves the picture during a wave and the
# pointer is free in the pause; in full screen a wave holds the pointer to the picture (pushed far
# past its left edge, the shooter follows the hand back at once), Alt+Tab leaves it with the wave
# paused and the pointer free, Alt+F4 ends the game.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/full_screen_setup.sh"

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

# --- a brisk hand in the window during a wave; the pointer free in the pause --------------------
start_game
await 10 size_is "$WINDOW_SIZE" || fail "the window is not $WINDOW_SIZE: $SEEN"
await_game_shot 40 "fsw-$TAG-window-menu" menu_showing || fail "no menu in the window: $SEEN"
wmctrl -i -r "$WID" -e 0,200,40,-1,-1   # room on every side of the window
sleep 0.5
xdotool windowactivate --sync "$WID" 2>/dev/null || true
glide_window 280 232
sleep 0.3
click
sleep 1.6
press space
sleep 5.5
WX=$(xwininfo -id "$WID" | awk '/Absolute upper-left X:/ { print $4 }')
before=$(game_shot "fsw-$TAG-window-before-sweep")
lowest=$(( WX + 10000 ))
for _ in 1 2 3; do
    brisk 60 -20 0
    px=$(pointer_x)
    [ "$px" -lt "$lowest" ] && lowest=$px
    brisk 30 20 0
done
[ "$lowest" -ge "$WX" ] || fail "a brisk sweep left the window during a wave: pointer at x $lowest, window at $WX"
wave=$(game_shot "fsw-$TAG-window-after-sweep")
paused_over "$wave" "$before" && fail "the wave paused during the brisk sweep"
press Escape
sleep 1
brisk 60 -20 0
[ "$(pointer_x)" -lt "$WX" ] || fail "the pointer is held in the pause (x $(pointer_x), window at $WX)"
echo "window $TAG: brisk sweeps stayed at x >= $lowest (window at $WX); free in the pause"
press Escape  # on the pause screen: back to the menu
await_game_shot 10 "fsw-$TAG-back-to-menu" menu_showing || fail "Escape on the pause screen did not go back to the menu: $SEEN"

# --- a wave in the desktop's full screen: the pointer stays in the picture ------------------------
wmctrl -i -r "$WID" -b add,fullscreen
await 6 size_is "${DW}x${DH}" || fail "the window manager's full screen gave a window of $SEEN, not ${DW}x${DH}"
sleep 1.5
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
edge=$(shooter_x "$(full_shot "fsw-$TAG-left-edge")")
[ "$edge" != none ] && [ "$edge" -lt 60 ] || fail "the shooter did not reach the picture's left edge: x $edge (pointer at $pushed)"
hand_move $(( 40 * K )) 0
sleep 0.3
back_shot=$(full_shot "fsw-$TAG-back")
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
paused=$(full_shot "fsw-$TAG-alt-tab")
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
echo "waves at $TAG (factor $K at $L, $T): brisk hand in the window, pointer held in full screen, Alt+Tab, Alt+F4: ok"
