#!/usr/bin/env bash
# Full screen as a desktop does it, on a display of E2E_SIZE (1920 x 1080 unless set) with openbox:
# the window manager's own full-screen request (wmctrl, as its window menu does) shows the picture
# centred at the largest whole factor and is kept in settings.bin, and Alt+F4 ends the game there;
# started in full screen, the desktop taking it out gives the window back, kept too; the click after
# switching to Windowed on the settings screen counts. (In a wave, full screen and window:
# test_desktop_full_screen_wave.sh.)
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/full_screen_setup.sh"

# The menu's first item in the full-screen picture (the display in $SHOTS/$1.png). A look at the
# whole 3840 x 2160 display is slow on a loaded machine, and the menu left alone for 30 s gives
# way to the best scores: each look asks only this, and the sharpness is checked once after.
full_menu() {
    local menu
    menu=$(full_shot "$1")
    SEEN="menu blue $(region_channel "$menu" b 255 220 110 24)"
    [ "$(region_channel "$menu" b 255 220 110 24)" -gt 5 ]
}

# --- the window manager's full-screen request is the player's choice ------------------------------
start_game
await 10 size_is "$WINDOW_SIZE" || fail "the window is not $WINDOW_SIZE: $SEEN"
await_game_shot 40 "fs-$TAG-window-menu" menu_showing || fail "no menu in the window: $SEEN"
wmctrl -i -r "$WID" -b add,fullscreen
await 6 size_is "${DW}x${DH}" || fail "the window manager's full screen gave a window of $SEEN, not ${DW}x${DH}"
await 5 byte_is 0 || fail "the desktop's full screen was not kept in settings.bin (display byte $SEEN)"
await 10 full_menu "fs-$TAG-menu" || fail "the desktop's full screen shows no menu at ($L, $T): $SEEN"
sharp_and_centred "$SHOTS/fs-$TAG-menu.png" \
    || fail "the desktop's full screen does not show sharp ${K}x blocks centred at ($L, $T), black around"
# Alt+F4 ends it as in the window (a full-screen picture at 4x is the slowest to draw: on a loaded
# machine a frame may take longer than a key's short press).
xdotool windowactivate --sync "$WID" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
wait_exit 8
[ "$GAME_RC" = 0 ] || fail "Alt+F4 in full screen ended the game with $GAME_RC: $(cat "$WORK/game.log")"

# --- started in full screen; the desktop takes it out: the window, kept -------------------------
start_game
await 6 size_is "${DW}x${DH}" || fail "full screen from settings.bin is $SEEN, not ${DW}x${DH}"
await 40 full_menu "fs-$TAG-started-menu" || fail "no menu when started in full screen: $SEEN"
wmctrl -i -r "$WID" -b remove,fullscreen
await 6 size_is "$WINDOW_SIZE" || fail "out of the desktop's full screen the window is $SEEN, not $WINDOW_SIZE"
await 5 byte_is 1 || fail "the desktop's return to the window was not kept in settings.bin (display byte $SEEN)"
sleep 1
wmctrl -i -r "$WID" -e 0,200,40,-1,-1   # room on every side of the window
sleep 0.5

# --- the click after switching to Windowed counts -------------------------------------------------
xdotool windowactivate --sync "$WID" 2>/dev/null || true
glide_window 290 292
sleep 0.2
click
await_game_shot 10 "$E2E_NAME-settings" settings_showing || fail "SETTINGS did not open the settings screen: $SEEN"
glide_window 320 365
sleep 0.2
click
await 6 size_is "${DW}x${DH}" || fail "Full Screen on the settings screen gave $SEEN"
sleep 1.5
glide_root $(( L + 332 * K )) $(( T + 389 * K ))
sleep 0.3
click
await 6 size_is "$WINDOW_SIZE" || fail "Windowed on the settings screen gave $SEEN"
sleep 1.5
xdotool windowactivate --sync "$WID" 2>/dev/null || true
glide_window 580 459
sleep 0.3
click
await_game_shot 5 "fs-$TAG-after-windowed-exit" menu_showing || fail "the first click on Exit after switching to Windowed did not leave the settings screen: $SEEN"
quit_from_menu "Escape on the menu did not end the game"
echo "desktop full screen at $TAG (factor $K at $L, $T): the desktop's request kept both ways, first click: ok"
