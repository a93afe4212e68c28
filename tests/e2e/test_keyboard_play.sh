#!/usr/bin/env bash
# A wave played with the keyboard alone, the pointer left outside the window: Up and Return take
# PLAY, and the held arrows move the shooter across its zone in about a second and a tap a few
# pixels. (The menus with the keys: test_keyboard_menus.sh; a whole game: test_keyboard_game.sh.)
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# The shooter's centre x, waited for (up to 3 s) where the screen shows none (an explosion).
shooter_now() {
    local x
    for _ in $(seq 15); do
        x=$(shooter_x "$(shot "keys-$1")")
        [ "$x" != none ] && { echo "$x"; return; }
        sleep 0.2
    done
    echo none
}

xdotool mousemove 799 599  # the pointer outside the game's window, never moved again
start_game
await_menu keys-menu

# --- a wave: Up to PLAY, Return; held arrows cross the zone, a tap moves a few pixels --------------
keys_start_wave
hold Left 1.5
left=$(shooter_now left)
[ "$left" != none ] && [ "$left" -le 16 ] || fail "a held Left did not bring the shooter to the left edge ($left)"
hold Right 0.45
part=$(shooter_now part)
hold Right 0.8
right=$(shooter_now right)
echo "held Right from $left: $part after 0.45 s, $right after 1.25 s"
[ "$part" != none ] && [ $(( part - left )) -ge 40 ] && [ $(( part - left )) -le 400 ] \
    || fail "0.45 s of Right moved the shooter from $left to $part (a ramp to full speed expected)"
[ "$right" != none ] && [ "$right" -ge 624 ] || fail "1.25 s of Right did not cross the zone ($left to $right)"
hold Left 0.1  # a quick tap
tap=$(shooter_now tap)
echo "a tap of Left: $right to $tap"
[ "$tap" != none ] && [ $(( right - tap )) -ge 1 ] && [ $(( right - tap )) -le 8 ] \
    || fail "a tap of Left moved the shooter from $right to $tap"

leave_wave
quit_from_menu "the game did not end with code 0 after the keyboard's wave"
echo "keyboard play: a wave without the mouse: ok"
