#!/usr/bin/env bash
# On a 1920 x 1080 desktop with a window manager (openbox, focus following the pointer): the window
# is 1280 x 960 with the picture at 2x in sharp 2 x 2 blocks, named "Scolopendra", class
# "scolopendra", with the game's icon; the menu where 2x puts it; full screen filling the display
# at 2x, centred, black around; the close button (from the settings screen and the menu) ending the
# game with exit code 0 and settings.bin kept. (A wave at 2x: test_desktop_1080_wave.sh.)
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop_1080_setup.sh"

# --- the window --------------------------------------------------------------------------------
start_game
await 5 window_at 1280 960 || fail "the window is not 1280 x 960: $SEEN"
await 5 property_has "$WID" WM_NAME '"Scolopendra"' || fail "the title is not Scolopendra: $SEEN"
await 5 property_has "$WID" WM_CLASS '"scolopendra", "scolopendra"' || fail "no class scolopendra: $SEEN"
await 5 property_has "$WID" _NET_WM_ICON 'Icon (64 x 64)' || fail "no 64 x 64 icon on the window: $SEEN"
eval "$(xdotool getwindowgeometry --shell "$WID" | grep -E '^(X|Y)=')"
[ "$X" -ge 0 ] && [ "$Y" -gt 0 ] && [ $(( Y + 960 )) -le 1080 ] || fail "the window is not on the desktop at $X, $Y"

await_game_shot 40 desktop-menu-2x menu_showing || fail "no menu (title picture, items, black ground) at 2x: $SEEN"
sharp_2x "$SHOTS/desktop-menu-2x.png" || fail "the menu is not drawn in sharp 2 x 2 blocks"

# --- the settings screen in full screen, closed there --------------------------------------------
glide_game 290 292
sleep 0.2
click
await_game_shot 10 "$E2E_NAME-settings" settings_showing || fail "SETTINGS did not open the settings screen: $SEEN"
glide_game 320 365
sleep 0.2
click
await 8 window_at 1920 1080 || fail "no full-screen window of the display's 1920 x 1080: $SEEN"
full="$SHOTS/desktop-full-screen.png"
fullgame="$SHOTS/desktop-full-screen-game.png"
# The settings screen at (320, 60) at 2x, with its title and Full Screen ticked.
full_settings() {
    local title tick
    rm -f "$full"
    import -window root "$full" 2>/dev/null || { SEEN="no screenshot"; return 1; }
    convert "$full" -crop 1280x960+320+60 +repage "$WORK/picture.png"
    convert "$WORK/picture.png" -sample 50% "$fullgame"
    title=$(region_mean "$fullgame" 10 10 160 40)
    tick=$(region_channel "$fullgame" g 265 352 24 24)
    SEEN="title mean $title, tick green $tick"
    [ "$title" -gt 40 ] && [ "$tick" -gt 30 ]
}
await 10 full_settings || fail "no \"Settings\" title with Full Screen ticked in full screen at 2x: $SEEN"
sharp_2x "$WORK/picture.png" || fail "full screen does not show the picture in sharp 2 x 2 blocks at (320, 60)"
for strip in "0 0 320 1080" "1600 0 320 1080" "320 0 1280 60" "320 1020 1280 60"; do
    [ "$(region_max "$full" $strip)" = 0 ] || fail "the border $strip around the full-screen picture is not black"
done
# Full screen has no frame to close: back to the window (Windowed at game (332, 389), on the
# screen at (320, 60) + 2x), then its close button, still on the settings screen.
eval "$(xdotool getmouselocation --shell | grep -E '^(X|Y)=')"
glide_steps "$X" "$Y" $(( 320 + 2 * 332 )) $(( 60 + 2 * 389 ))  # the full-screen window is at (0, 0)
sleep 0.3
click
await 8 window_at 1280 960 || fail "the window did not come back at 1280 x 960: $SEEN"
xdotool windowfocus "$WID" 2>/dev/null || true
close_and_check wm_close

# --- the close button on the menu ----------------------------------------------------------------
start_game
await_game_shot 40 desktop-close-menu menu_showing || fail "no menu to close at 2x: $SEEN"
close_and_check alt_f4
echo "desktop at 1920 x 1080: window 1280 x 960, full screen 1920 x 1080, close buttons: ok"
