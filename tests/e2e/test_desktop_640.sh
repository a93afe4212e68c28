#!/usr/bin/env bash
# On a 640 x 480 desktop with a window manager (openbox, focus on click): the window stays
# 640 x 480 with the menu at its 1x place; full screen fills the display at 1x; the window's close
# button ends the game with exit code 0 and settings.bin kept; losing the focus on the menu changes
# nothing.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" 640x480
start_wm
OTHER_PID=""
trap 'kill "$OTHER_PID" 2>/dev/null || true; e2e_cleanup' EXIT

size_of() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
settings_bytes() { od -An -tu1 "$WORK/settings.bin" | tr -s ' '; }

start_game
[ "$(size_of "$WID")" = 640x480 ] || fail "the window is $(size_of "$WID"), not 640 x 480"
sleep 5.5
menu=$(shot desktop-small-menu)
[ "$(region_mean "$menu" 20 10 600 200)" -gt 10 ] || fail "no title picture at the top of the menu"
for y in 220 280 340 400; do
    [ "$(region_channel "$menu" b 255 "$y" 110 24)" -gt 5 ] || fail "no menu item at y $y"
done

# Another window takes the focus on the menu: the menu goes on (no pause screen there).
xmessage -geometry +400+10 "another window" &
OTHER_PID=$!
sleep 1.2
kill "$OTHER_PID" 2>/dev/null || true
wait "$OTHER_PID" 2>/dev/null || true
OTHER_PID=""
xdotool windowactivate "$WID" 2>/dev/null || true
sleep 0.5
glide_to 290 292     # SETTINGS: the menu still answers the pointer
sleep 0.2
click
sleep 0.8
glide_to 320 365     # Full Screen
sleep 0.2
click
sleep 2
window_showing 5 || fail "no window after the switch to full screen"
[ "$(size_of "$WID")" = 640x480 ] || fail "full screen is $(size_of "$WID"), not the display's 640 x 480"
full="$SHOTS/desktop-small-full-screen.png"
import -window root "$full"
[ "$(region_mean "$full" 10 10 160 40)" -gt 40 ] || fail "no \"Settings\" title filling the 640 x 480 display"
[ "$(region_channel "$full" g 265 352 24 24)" -gt 30 ] || fail "Full Screen is not ticked"

# Back to the window, Escape writes the settings, then the close button on the menu.
glide_to 332 389
sleep 0.2
click
sleep 2
refind_window
press Escape         # leaves the settings screen, writing the file
sleep 0.8
before=$(settings_bytes)
[ "$before" = " 128 128 1" ] || fail "settings.bin is not 128 128 1 after the switches: $before"
wmctrl -i -c "$WID"
wait_exit 8
[ "$GAME_RC" = 0 ] || fail "the close button ended the game with $GAME_RC: $(cat "$WORK/game.log")"
[ "$(settings_bytes)" = "$before" ] || fail "settings.bin changed on closing: $(settings_bytes)"
echo "desktop at 640 x 480: window 640 x 480, full screen 640 x 480, close button: ok"
