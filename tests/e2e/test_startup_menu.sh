#!/usr/bin/env bash
# A first start: the opening caption fades, the menu appears, hovering magnifies and dings,
# Escape quits with exit code 0, and settings.bin holds the defaults.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

start_game
sleep 0.8
caption=$(shot startup-caption)
[ "$(region_max "$caption" 240 190 230 60)" -gt 60 ] || fail "no opening caption near (250, 240)"
[ "$(region_mean "$caption" 0 0 640 200)" -lt 3 ] || fail "the caption screen is not black"

sleep 4.5
menu=$(shot menu)
[ "$(region_mean "$menu" 20 10 600 200)" -gt 10 ] || fail "no title picture at the top of the menu"
for y in 220 280 340 400; do
    [ "$(region_channel "$menu" b 255 "$y" 110 24)" -gt 5 ] || fail "no menu item at y $y"
    [ "$(region_channel "$menu" r 255 "$y" 110 24)" -lt "$(region_channel "$menu" b 255 "$y" 110 24)" ] \
        || fail "menu item at y $y is not cyan"
done

mouse_to 500 150
sleep 0.3
before=$(audio_size)
mouse_to 280 232
sleep 0.6
hover=$(shot menu-hover-play)
region_differs "$menu" "$hover" 255 208 130 48 || fail "PLAY is not magnified under the pointer"
[ "$(audio_nonzero_since "$before")" -gt 1000 ] || fail "no ding when PLAY is hovered"

press Escape
wait_exit 5
[ "$GAME_RC" = 0 ] || fail "Escape did not end the game with code 0 (got $GAME_RC): $(cat "$WORK/game.log")"
[ "$(od -An -tu1 "$WORK/settings.bin" | tr -s ' ')" = " 128 128 1" ] || fail "settings.bin is not 128 128 1"
echo "startup and menu: ok"
