#!/usr/bin/env bash
# The game played with the keyboard alone, the pointer left outside the window: the arrows choose
# the menu's, the settings screen's and the about pages' items (the chosen one magnified), Return
# takes them and Escape goes back; in a wave the held arrows move the shooter across its zone in
# about a second and a tap a few pixels. (A whole game with the keys: test_keyboard_game.sh.)
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# One xdotool run holds the key for just that long (a second run would add its start-up time).
hold() { xdotool keydown "$1" sleep "$2" keyup "$1"; sleep 0.1; }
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
# True when the item in the box (x, y, w, h) is magnified in screenshot $1 compared with $2.
shown_chosen() { region_differs "$1" "$2" "$3" "$4" "$5" "$6"; }

xdotool mousemove 799 599  # the pointer outside the game's window, never moved again
start_game
sleep 5.5
idle=$(shot keys-menu)

# --- menu: the arrows choose, the chosen item is shown as the pointer's ---------------------------
press Down
sleep 0.3
chosen=$(shot keys-menu-play)
shown_chosen "$idle" "$chosen" 255 214 130 36 || fail "Down did not choose PLAY"
press Down
sleep 0.3
chosen=$(shot keys-menu-settings)
shown_chosen "$idle" "$chosen" 255 274 200 36 || fail "a second Down did not choose SETTINGS"

# --- settings: the first Down chooses the music's Off, the next Soft; Return takes it; Escape goes
# back and writes it -------------------------------------------------------------------------------
press Return
sleep 0.8
settings=$(shot keys-settings)
[ "$(region_mean "$settings" 10 10 160 40)" -gt 40 ] || fail "Return on SETTINGS did not open the settings"
press Down
sleep 0.3
press Down
sleep 0.3
press Return
sleep 0.4
taken=$(shot keys-settings-taken)
[ "$(region_channel "$taken" g 265 64 24 24)" -gt 30 ] || fail "Return did not take the music's Soft"
press Escape
sleep 0.8
[ "$(od -An -tu1 -N1 "$WORK/settings.bin" | tr -d ' ')" = 64 ] \
    || fail "settings.bin does not hold the music's Soft: $(od -An -tu1 "$WORK/settings.bin")"
back=$(shot keys-menu-again)
[ "$(region_mean "$back" 20 10 600 200)" -gt 10 ] || fail "Escape did not go back to the menu"

# --- about pages: Down three times to ABOUT, Return, Right to Next, Return pages on, Escape back ---
for _ in 1 2 3; do press Down; sleep 0.3; done
press Return
sleep 0.8
page1=$(shot keys-about-1)
press Right
sleep 0.3
press Return
sleep 0.6
page2=$(shot keys-about-2)
region_differs "$page1" "$page2" 0 0 640 420 || fail "Right and Return did not page on"
press Escape
sleep 0.8
menu=$(shot keys-menu-after-about)
[ "$(region_mean "$menu" 0 300 200 150)" -lt 5 ] || fail "Escape did not leave the about pages for the menu"

# --- a wave: Up to PLAY, Return; held arrows cross the zone, a tap moves a few pixels --------------
press Up  # from no item: PLAY
sleep 0.3
press Return
sleep 1.6
press space
sleep 5.5
hold Down 0.8          # onto the bottom edge, below every field row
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
quit_from_menu "the game did not end with code 0 after the keyboard's screens and wave"
echo "keyboard play: menu, settings, about and a wave without the mouse: ok"
