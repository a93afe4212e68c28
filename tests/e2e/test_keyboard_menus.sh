#!/usr/bin/env bash
# The menus with the keyboard alone, the pointer left outside the window: the arrows choose the
# menu's, the settings screen's and the about pages' items (the chosen one magnified), Return takes
# them, Escape (and on the settings screen Space) goes back, writing the settings. Keys tapped while
# the game stands still count. (A wave with the keys: test_keyboard_play.sh.)
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# Checks for await (each sets SEEN): the music's Soft is ticked; settings.bin holds it; an about
# page shows ("Menu" and "Next" at its foot, where the menu is black).
soft_ticked() { SEEN="tick green $(region_channel "$1" g 265 64 24 24)"; [ "$(region_channel "$1" g 265 64 24 24)" -gt 30 ]; }
about_showing() {
    SEEN="foot brightest $(region_max "$1" 8 448 50 20) and $(region_max "$1" 560 448 45 20)"
    [ "$(region_max "$1" 8 448 50 20)" -gt 150 ] && [ "$(region_max "$1" 560 448 45 20)" -gt 150 ]
}
music_soft_kept() { SEEN="settings.bin: $(od -An -tu1 "$WORK/settings.bin" 2>&1)"; [ "$(od -An -tu1 -N1 "$WORK/settings.bin" 2>/dev/null | tr -d ' ')" = 64 ]; }

# A key tapped while the game stands still (stopped, as a long stall stops it): press and release
# both come before the game looks again, and the game must still take the key, once.
stalled_press() {
    kill -STOP "$GAME_PID"
    press "$1"
    sleep 0.2
    kill -CONT "$GAME_PID"
}

xdotool mousemove 799 599  # the pointer outside the game's window, never moved again
start_game
await_menu keymenus-menu
idle=$SHOT

# --- menu: the arrows choose, the chosen item is shown as the pointer's ---------------------------
press Down
await_shot 3 keymenus-menu-play differs_from "$idle" 255 214 130 36 || fail "Down did not choose PLAY: $SEEN"
stalled_press Down
await_shot 3 keymenus-menu-settings differs_from "$idle" 255 274 200 36 || fail "a second Down, tapped while the game stood still, did not choose SETTINGS: $SEEN"

# --- settings: the first Down chooses the music's Off, the next Soft; Return takes it; Space, tapped
# while the game stood still, goes back and writes it ----------------------------------------------
stalled_press Return
await_shot 5 keymenus-settings settings_showing || fail "Return on SETTINGS, tapped while the game stood still, did not open the settings: $SEEN"
press Down
sleep 0.3
press Down
sleep 0.3
press Return
await_shot 3 keymenus-settings-taken soft_ticked || fail "Return did not take the music's Soft: $SEEN"
stalled_press space
await 3 music_soft_kept || fail "settings.bin does not hold the music's Soft: $SEEN"
await_shot 5 keymenus-menu-again menu_showing || fail "Space, tapped while the game stood still, did not go back to the menu: $SEEN"

# --- about pages: Down three times to ABOUT, Return, Right to Next, Return pages on, Escape back ---
for _ in 1 2 3; do press Down; sleep 0.3; done
press Return
await_shot 5 keymenus-about-1 about_showing || fail "Return on ABOUT did not open the about pages: $SEEN"
sleep 0.5  # the page stands still before it is compared with the next
page1=$(shot keymenus-about-1)
press Right
sleep 0.3
press Return
await_shot 3 keymenus-about-2 differs_from "$page1" 0 0 640 420 || fail "Right and Return did not page on: $SEEN"
press Escape
await_shot 5 keymenus-menu-after-about menu_showing || fail "Escape did not leave the about pages for the menu: $SEEN"
quit_from_menu "the game did not end with code 0 after the keyboard's screens"
echo "keyboard menus: menu, settings and about without the mouse: ok"
