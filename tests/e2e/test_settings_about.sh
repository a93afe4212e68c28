#!/usr/bin/env bash
# Settings and about screens as a player meets them: both volumes changed (with the ding heard at
# the hovered level) and written to settings.bin, the ticks where they were on the next start, the
# display switched and back, a refused full screen that leaves the window working, no display at all
# ending with a message, the same two at start-up when settings.bin asks for full screen; then the
# three about pages paged on release and back to the menu.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# Green of the tick at (265, y - 4) of a screenshot.
tick_at() { region_channel "$1" g 265 $(( $2 - 4 )) 24 24; }
has_tick() { [ "$(tick_at "$1" "$2")" -gt 30 ]; }
no_tick() { [ "$(tick_at "$1" "$2")" -lt 5 ]; }
hold_click() { xdotool mousedown 1; sleep 0.12; xdotool mouseup 1; }
# Clicks (x, y) as a hand does and moves the pointer out of the way.
click_away() { glide_to "$1" "$2"; sleep 0.2; hold_click; sleep 0.4; glide_to 400 30; }
# Checks (each sets SEEN): ticks at the rows given as y values ("-y": no tick there).
# The screenshot comes last, as await_shot gives it.
ticks_are() {
    local shot=${*: -1} y
    local -a rows=("${@:1:$#-1}")
    SEEN="tick greens:"
    for y in "${rows[@]}"; do SEEN="$SEEN ${y#-}=$(tick_at "$shot" "${y#-}")"; done
    for y in "${rows[@]}"; do
        if [ "${y#-}" = "$y" ]; then has_tick "$shot" "$y" || return 1; else no_tick "$shot" "${y#-}" || return 1; fi
    done
}
settings_ticks() { settings_showing "${*: -1}" && ticks_are "$@"; }
file_bytes_are() { SEEN=$(od -An -tu1 "$WORK/settings.bin" 2>&1 | tr -s ' '); [ "$SEEN" = " $1" ]; }
peak_over() { SEEN="peak $(audio_peak_since "$1")"; [ "$(audio_peak_since "$1")" -gt "$2" ]; }
same_as() { SEEN="differs from $1 in $2 $3 $4 $5"; ! region_differs "$1" "$6" "$2" "$3" "$4" "$5"; }

# The game started with a replacement of set_gfx_mode preloaded (only into the game itself).
start_game_preloaded() {
    local preload
    preload=$(game_preload "$1")
    mv "$WORK/scolopendra" "$WORK/scolopendra.bin"
    printf '#!/bin/sh\nLD_PRELOAD="%s" exec ./scolopendra.bin\n' "$preload" >"$WORK/scolopendra"
    chmod +x "$WORK/scolopendra"
    start_game
    sleep 1
    mv "$WORK/scolopendra.bin" "$WORK/scolopendra"
}

# The menu after the opening caption, then SETTINGS.
open_settings() {
    xdotool mousemove 320 240
    if [ -n "${1:-}" ]; then start_game_preloaded "$1"; else start_game; fi
    await_shot 40 settings-menu menu_showing || fail "no menu: $SEEN"
    glide_to 290 292
    sleep 0.2
    hold_click
    await_shot 5 settings-opening settings_showing || fail "SETTINGS did not open the settings screen: $SEEN"
}

# --- settings: both volumes, the preview heard, the file written ---------------------------------
open_settings
opened=$(shot settings-open)
[ "$(region_mean "$opened" 10 10 160 40)" -gt 40 ] || fail "no \"Settings\" title"
for y in 92 248 380; do has_tick "$opened" "$y" || fail "no tick on the default at y $y"; done
for y in 44 68 116 140 200 224 272 296 356; do no_tick "$opened" "$y" || fail "a tick at y $y"; done
[ "$(pixel "$opened" 266 93 | tr ' ' ,)" != "255,0,255" ] || fail "the tick is drawn with its magenta background"

# The ding previews the hovered volume: Soft (64) is much quieter than Maximum (255). Each option
# is reached from the side, so no other option dings on the way.
glide_to 450 77
sleep 0.6
start=$(audio_size)
glide_to 300 77
sleep 0.7
await 5 peak_over "$start" 100 || fail "no ding when music Soft is hovered: $SEEN"
sleep 0.3  # the whole ding
soft_peak=$(audio_peak_since "$start")
glide_to 450 77
glide_to 450 149
sleep 0.6
start=$(audio_size)
glide_to 300 149
sleep 0.7
await 5 peak_over "$start" $(( soft_peak * 2 )) || fail "the Maximum preview is not louder than Soft ($soft_peak): $SEEN"
max_peak=$(audio_peak_since "$start")
await_shot 5 settings-hover-maximum differs_from "$opened" 290 131 140 36 || fail "Maximum is not magnified under the pointer"
echo "ding peak at Soft: $soft_peak, at Maximum: $max_peak"
glide_to 450 149
glide_to 450 77
glide_to 300 77
sleep 0.2
hold_click  # music Soft
glide_to 300 281
sleep 0.2
hold_click  # effects Loud
glide_to 450 281
await_shot 5 settings-changed ticks_are 68 -92 272 || fail "the ticks did not move to music Soft and effects Loud: $SEEN"
press Escape
await_shot 5 settings-left menu_showing || fail "Escape did not go back to the menu: $SEEN"
await 5 file_bytes_are "64 192 1" || fail "settings.bin is not 64 192 1: $SEEN"
quit_from_menu "the game did not quit with code 0"

# --- the next start: the ticks where they were; the display switched and back --------------------
open_settings
again=$(shot settings-next-start)
has_tick "$again" 68 || fail "the next start does not show music Soft"
has_tick "$again" 272 || fail "the next start does not show effects Loud"
glide_to 320 365
sleep 0.2
hold_click
# Full screen may be granted (under Xvfb the picture is then centred on the 800 x 600 screen, in a
# window of the library's own) or refused (the window stays): either way the settings screen is
# drawn, and the tick says which mode is in use.
full="$SHOTS/settings-full-screen.png"
mode_ticked() {
    local fullscreen windowed
    kill -0 "$GAME_PID" || fail "the game ended on the switch to full screen"
    rm -f "$full"
    import -window root "$full" 2>/dev/null || { SEEN="no screenshot"; return 1; }
    fullscreen=$(region_channel "$full" g 345 412 24 24)
    windowed=$(region_channel "$full" g 265 376 24 24)
    SEEN="Full Screen tick green $fullscreen (centred on the screen), Windowed tick green $windowed"
    [ "$fullscreen" -gt 30 ] || [ "$windowed" -gt 30 ]
}
full_titled() {
    rm -f "$full"
    import -window root "$full" 2>/dev/null || { SEEN="no screenshot"; return 1; }
    SEEN="title mean $(region_mean "$full" 90 70 160 40)"
    [ "$(region_mean "$full" 90 70 160 40)" -gt 40 ]
}
await 8 mode_ticked || fail "neither mode is ticked after the switch: $SEEN"
if [ "$(region_channel "$full" g 345 412 24 24)" -gt 30 ]; then
    echo "full screen granted"
    await 5 full_titled || fail "no \"Settings\" title in full screen: $SEEN"
    # The game puts the pointer back on Full Screen, but the library's own centring of the pointer
    # may come later; so go from wherever the pointer is to Windowed's middle, (332, 389) in the
    # picture centred on the 800 x 600 screen, in small steps.
    sleep 0.5
    eval "$(xdotool getmouselocation --shell | grep -E '^(X|Y)=')"
    while [ "$X" != 412 ] || [ "$Y" != 449 ]; do
        dx=$(( 412 - X )); dy=$(( 449 - Y ))
        [ "$dx" -gt 6 ] && dx=6; [ "$dx" -lt -6 ] && dx=-6
        [ "$dy" -gt 6 ] && dy=6; [ "$dy" -lt -6 ] && dy=-6
        X=$(( X + dx )); Y=$(( Y + dy ))
        xdotool mousemove "$X" "$Y"
        sleep 0.015
    done
    sleep 0.2
    hold_click
    sleep 1.5
    kill -0 "$GAME_PID" || fail "the game ended on the switch back to the window"
    window_showing 4 || { import -window root "$SHOTS/settings-windowed-missed.png"; fail "the window did not come back after the click on Windowed"; }
else
    echo "full screen refused"
fi
refind_window
await_shot 5 settings-windowed-again settings_ticks 380 -356 || fail "Windowed is not ticked alone after switching back: $SEEN"
glide_to 580 459
sleep 0.2
hold_click
await_shot 5 settings-exit-menu menu_showing || fail "Exit did not go back to the menu: $SEEN"
await 5 file_bytes_are "64 192 1" || fail "Exit did not write 64 192 1: $SEEN"
quit_from_menu "the game did not quit with code 0 after the switches"

# --- a refused full screen: the library's display is gone until the window is set again ---------
cat >"$WORK/refuse.c" <<'CEOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <allegro.h>
/* Full screen fails as a real refusal does: the old display is shut first. With NO_WINDOW_AGAIN
   the window cannot be set again either, once the game has started. Every mode the game asks for
   is written to modes.log in its folder: W window, F<w>x<h> full screen at that size. */
int set_gfx_mode(int card, int w, int h, int vw, int vh)
{
    static int (*real)(int, int, int, int, int);
    static int windows;
    if (!real) real = (int (*)(int, int, int, int, int))dlsym(RTLD_NEXT, "set_gfx_mode");
    FILE* log = fopen("modes.log", "a");
    if (log) {
        if (card == GFX_AUTODETECT_FULLSCREEN) fprintf(log, "F%dx%d", w, h);
        else fputs(card == GFX_AUTODETECT_WINDOWED ? "W" : "?", log);
        fclose(log);
    }
    int refuse = card == GFX_AUTODETECT_FULLSCREEN;
#ifdef NO_WINDOW_AGAIN
    refuse = refuse || (card == GFX_AUTODETECT_WINDOWED && windows > 0);
#endif
    if (card == GFX_AUTODETECT_WINDOWED) windows++;
    if (!refuse) return real(card, w, h, vw, vh);
    real(GFX_TEXT, 0, 0, 0, 0);
    ustrzcpy(allegro_error, ALLEGRO_ERROR_SIZE, "mode refused by the test");
    return -1;
}
CEOF
gcc -shared -fPIC -o "$WORK/refuse.so" "$WORK/refuse.c" $(pkg-config --cflags --libs allegro) -ldl
gcc -shared -fPIC -DNO_WINDOW_AGAIN -o "$WORK/nodisplay.so" "$WORK/refuse.c" $(pkg-config --cflags --libs allegro) -ldl

open_settings "$WORK/refuse.so"
glide_to 320 365
sleep 0.2
hold_click
sleep 1.5
kill -0 "$GAME_PID" || fail "the game ended when full screen was refused: $(cat "$WORK/game.log")"
refind_window
glide_to 450 365
await_shot 5 settings-full-screen-refused settings_ticks 380 -356 68 \
    || fail "the settings screen with Windowed ticked alone is not drawn after the refusal: $SEEN"
press Escape
await_shot 5 settings-refused-menu menu_showing || fail "Escape did not go back to the menu: $SEEN"
await 5 file_bytes_are "64 192 1" || fail "a refused full screen was written: $SEEN"
quit_from_menu "the game did not quit with code 0 after a refused switch"

# Neither mode left: a message and exit code 255 (-1), never a crash.
open_settings "$WORK/nodisplay.so"
glide_to 320 365
sleep 0.2
hold_click
wait_exit 12  # closes the game's message box on the way
rc=$GAME_RC
[ "$rc" = 255 ] || fail "no display left: exit code $rc, expected 255: $(cat "$WORK/game.log")"
grep -q "640 x 480" "$WORK/game.log" || fail "no message about the display: $(cat "$WORK/game.log")"

# --- full screen asked for by settings.bin at start-up ------------------------------------------
# The window opens first, then full screen is asked for: at the display's own size (800 x 600 here),
# then at the picture's 640 x 480. Refused, the window is set again, the game runs on in it with the
# file's volumes, and settings.bin says windowed from now on.
printf '\100\300\000' >"$WORK/settings.bin"
rm -f "$WORK/modes.log"
xdotool mousemove 320 240
start_game_preloaded "$WORK/refuse.so"
modes_asked() { SEEN=$(cat "$WORK/modes.log" 2>&1); [ "$SEEN" = WF800x600F640x480W ]; }
await 10 modes_asked || fail "start-up asked for the modes $SEEN, not window, full screen at the display's size and at 640 x 480, window"
refind_window
await 5 file_bytes_are "64 192 1" || fail "settings.bin does not say windowed after the refusal: $SEEN"
await_shot 40 settings-start-up-menu menu_showing || fail "no menu after full screen was refused at start-up: $SEEN"
glide_to 290 292
sleep 0.2
hold_click
sleep 0.4
glide_to 450 30
await_shot 5 settings-start-up-full-screen-refused settings_ticks 380 -356 68 272 \
    || fail "Windowed alone ticked and the file's volumes (music Soft, effects Loud) kept after full screen was refused at start-up: $SEEN"
press Escape
await_shot 5 settings-start-up-left menu_showing || fail "Escape did not go back to the menu: $SEEN"
quit_from_menu "the game did not quit with code 0 after full screen was refused at start-up"

# Neither full screen nor the window again at start-up: a message and exit code 255 (-1).
printf '\100\300\000' >"$WORK/settings.bin"
rm -f "$WORK/modes.log"
(cd "$WORK" && LD_PRELOAD="$(game_preload "$WORK/nodisplay.so")" exec ./scolopendra) >"$WORK/game.log" 2>&1 &
GAME_PID=$!
wait_exit 12
rc=$GAME_RC
[ "$rc" = 255 ] || fail "no display left at start-up: exit code $rc, expected 255: $(cat "$WORK/game.log")"
[ "$(cat "$WORK/modes.log")" = WF800x600F640x480W ] || fail "start-up asked for the modes $(cat "$WORK/modes.log")"
grep -q "640 x 480" "$WORK/game.log" || fail "no message about the display at start-up: $(cat "$WORK/game.log")"
printf '\100\300\001' >"$WORK/settings.bin"  # the window again for the rest

# --- the about pages ----------------------------------------------------------------------------
# Checks of the pages (each sets SEEN).
page1_showing() {
    local title legs heading
    title=$(region_mean "$1" 10 10 380 40)
    legs=$(region_channel "$1" g 150 104 96 16)
    heading=$(region_channel "$1" b 10 100 130 20)
    SEEN="title mean $title, centipede green $legs, heading blue $heading"
    [ "$title" -gt 30 ] && [ "$legs" -gt 40 ] && [ "$heading" -gt 20 ]
}
page2_showing() {
    local toadstool mushroom
    toadstool=$(region_channel "$1" r 520 104 16 16)
    mushroom=$(region_mean "$1" 145 104 16 16)
    SEEN="toadstool red $toadstool, mushroom mean $mushroom"
    differs_from "$page1" 0 0 640 440 "$1" && [ "$toadstool" -gt 30 ] && [ "$mushroom" -gt 20 ]
}
page3_showing() {
    local you luck
    you=$(region_mean "$1" 70 205 24 16)
    luck=$(region_mean "$1" 200 345 240 45)
    SEEN="shooter mean $you, Good Luck mean $luck"
    differs_from "$page2" 0 0 640 440 "$1" && [ "$you" -gt 20 ] && [ "$luck" -gt 30 ]
}

xdotool mousemove 320 240
start_game
await_shot 40 about-menu menu_showing || fail "no menu: $SEEN"
glide_to 290 352
sleep 0.2
hold_click
sleep 0.4
glide_to 400 30
await_shot 5 about-page1 page1_showing || fail "no page 1 (title, centipede beside \"Scolopendra:\", cyan heading): $SEEN"
page1=$SHOT

# Next, held down: the page stays until the button is released.
glide_to 580 459
sleep 0.3
xdotool mousedown 1
sleep 0.5
await_shot 5 about-next-held differs_from "$page1" 560 440 90 40 || fail "Next is not magnified under the pointer"
held=$SHOT
region_differs "$page1" "$held" 10 10 380 40 && fail "the page changed while the button was held"
xdotool mouseup 1
sleep 0.4
glide_to 400 30
await_shot 5 about-page2 page2_showing || fail "Next did not page on release to page 2 (toadstool, mushroom): $SEEN"
page2=$SHOT

click_away 580 459
await_shot 5 about-page3 page3_showing || fail "Next did not reach page 3 (shooter beside \"You:\", \"Good Luck\"): $SEEN"

click_away 25 459
await_shot 5 about-back-to-page2 same_as "$page2" 0 0 640 440 || fail "Back on page 3 did not show page 2"
glide_to 25 459
sleep 0.2
hold_click
sleep 0.4
glide_to 25 459
hold_click  # Menu on page 1
await_shot 5 about-back-to-menu menu_showing || fail "Menu on page 1 did not return to the menu: $SEEN"

# Escape from page 2, then Menu on page 3.
glide_to 290 352
sleep 0.2
hold_click
sleep 0.6
glide_to 580 459
hold_click
sleep 0.4
press Escape
await_shot 5 about-escape menu_showing || fail "Escape on page 2 did not return to the menu: $SEEN"
glide_to 290 352
sleep 0.2
hold_click
sleep 0.6
glide_to 580 459
for _ in 1 2 3; do hold_click; sleep 0.4; done
await_shot 5 about-menu-from-page3 menu_showing || fail "Menu on page 3 did not return to the menu: $SEEN"
kill -0 "$GAME_PID" || fail "the game ended in the about pages"

# A game after the pages: the wave's own field and chains, not the cast.
glide_to 280 232
sleep 0.2
hold_click
await_shot 20 about-then-intro intro_showing || fail "PLAY after the about pages did not show the wave intro: $SEEN"
press space
glide_to 330 420
await_shot 30 about-then-play field_showing || fail "PLAY after the about pages did not show the playfield: $SEEN"
leave_wave
quit_from_menu "the game did not quit with code 0 after the about pages"
echo "settings and about: ok"
