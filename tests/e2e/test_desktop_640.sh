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

settings_bytes() { od -An -tu1 "$WORK/settings.bin" | tr -s ' '; }

start_game
await 5 window_at 640 480 || fail "the window is not 640 x 480: $SEEN"
await_shot 40 desktop-small-menu menu_showing || fail "no menu at its 1x place: $SEEN"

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
await_game_shot 10 "$E2E_NAME-settings" settings_showing || fail "SETTINGS did not open the settings screen: $SEEN"
glide_to 320 365     # Full Screen
sleep 0.2
click
window_showing 5 || fail "no window after the switch to full screen"
await 5 window_at 640 480 || fail "full screen is not the display's 640 x 480: $SEEN"
full="$SHOTS/desktop-small-full-screen.png"
# The settings screen filling the display, Full Screen ticked.
full_settings() {
    local title tick
    rm -f "$full"
    import -window root "$full" 2>/dev/null || { SEEN="no screenshot"; return 1; }
    title=$(region_mean "$full" 10 10 160 40)
    tick=$(region_channel "$full" g 265 352 24 24)
    SEEN="title mean $title, tick green $tick"
    [ "$title" -gt 40 ] && [ "$tick" -gt 30 ]
}
await 10 full_settings || fail "no \"Settings\" title with Full Screen ticked filling the 640 x 480 display: $SEEN"

# Back to the window, Escape writes the settings, then the close button on the menu.
glide_to 332 389
sleep 0.2
click
# Back in a window (found again): the settings screen with Full Screen no longer ticked.
windowed_settings() {
    local tick
    window_showing 1 || { SEEN="no window"; return 1; }
    taken_passes shot desktop-small-windowed settings_showing || return 1
    tick=$(region_channel "$SHOT" g 265 352 24 24)
    SEEN="$SEEN, Full Screen tick green $tick"
    [ "$tick" -le 30 ]
}
await 10 windowed_settings || fail "Windowed did not bring back the settings screen in a window: $SEEN"
refind_window
press Escape         # leaves the settings screen, writing the file
settings_written() { SEEN=$(settings_bytes 2>&1); [ "$SEEN" = " 128 128 1" ]; }
await 5 settings_written || fail "settings.bin is not 128 128 1 after the switches: $SEEN"
before=$(settings_bytes)
wmctrl -i -c "$WID"
wait_exit 8
[ "$GAME_RC" = 0 ] || fail "the close button ended the game with $GAME_RC: $(cat "$WORK/game.log")"
[ "$(settings_bytes)" = "$before" ] || fail "settings.bin changed on closing: $(settings_bytes)"
echo "desktop at 640 x 480: window 640 x 480, full screen 640 x 480, close button: ok"
