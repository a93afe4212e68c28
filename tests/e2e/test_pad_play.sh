#!/usr/bin/env bash
# The game played with a game pad alone (SDL's virtual joystick through the game's test pad), the
# pointer left outside the window and no key pressed: the d-pad chooses PLAY and the south button
# takes it; in a wave the stick moves the shooter, the south button and the right trigger fire,
# Start pauses and resumes; a pad pulled out during the wave is let go (the shooter stays put) and
# taken again when it comes back; the game is played to its end, the name typed with the d-pad and
# Start, the table shown, Back leaves it; the recorded game replays exactly to its score.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# The pad's command FIFO, held open for writing (read and write, so opening it never waits).
FIFO="$WORK/pad"
mkfifo "$FIFO"
exec 3<>"$FIFO"
export SCOLO_TEST_PAD="$FIFO"
pad() { printf '%s\n' "$@" >&3; }
# A button held for about 120 ms, as a thumb does, then a short rest.
tap() { pad "button $1 1"; sleep 0.12; pad "button $1 0"; sleep "${2:-0.25}"; }
stick() { pad "axis leftx $1"; }
# The shooter's centre x, waited for (up to 3 s) where the screen shows none (an explosion).
shooter_now() {
    local x
    for _ in $(seq 15); do
        x=$(shooter_x "$(shot "pad-$1")")
        [ "$x" != none ] && { echo "$x"; return; }
        sleep 0.2
    done
    echo none
}
# How many times the game's log says the pad was taken (or let go: $1 = "let go").
log_count() { grep -c "game pad ${1:-Virtual Controller taken}" "$WORK/game.log" || true; }
# A check for await: the log counts at least $1 of line $2.
logged() { SEEN="$(log_count "${2:-}") in the log"; [ "$(log_count "${2:-}")" -ge "$1" ]; }

xdotool mousemove 799 599  # the pointer outside the game's window, never moved again
start_game
await 5 logged 1 || fail "the game did not take the virtual pad: $(cat "$WORK/game.log")"
await_menu pad-menu
idle=$SHOT

# --- menu: the d-pad chooses PLAY, the south button takes it; the wave starts with a fire ---------
tap dpdown 0.3
await_shot 5 pad-menu-play differs_from "$idle" 255 214 130 36 || fail "the d-pad's down did not choose PLAY"
tap a 0.3
await_shot 10 pad-intro intro_showing || fail "the south button on PLAY did not show the wave intro: $SEEN"
tap a 0.3
await_shot 10 pad-wave field_showing || fail "the south button on the intro did not start a wave: $SEEN"
await_shot 10 pad-wave-start shooter_at_start || fail "the wave's shooter did not come to its start: $SEEN"

# --- the stick moves the shooter; the south button and the trigger fire ----------------------------
pad "axis lefty 32767"
sleep 0.6
pad "axis lefty 0"
stick -32768
sleep 1.5
stick 0
left=$(shooter_now left)
[ "$left" != none ] && [ "$left" -le 16 ] || fail "the stick held left did not bring the shooter to the left edge ($left)"
before=$(audio_size)
pad "button a 1"
sleep 2.5  # standing still: whatever stands in this column is shot away (a score the table keeps)
stick 32767
sleep 1.5
stick 0
pad "button a 0"
right=$(shooter_now right)
echo "the stick held right: $left to $right"
[ "$right" != none ] && [ "$right" -ge 600 ] || fail "the stick held right did not cross the zone ($left to $right)"
[ "$(audio_nonzero_since "$before")" -gt 10000 ] || fail "the south button held made no sound of firing"
pad "axis righttrigger 32767"
sleep 2.5
stick -20000
sleep 1.5
stick 0
pad "axis righttrigger -32768"
firing=$(shot pad-trigger)

# --- Start pauses, Start again resumes -----------------------------------------------------------
tap start 0
await_shot 5 pad-paused paused_showing "$firing" || fail "Start did not pause the wave: $SEEN"
paused=$SHOT
tap start 0
await_shot 5 pad-resumed resumed_showing "$paused" || fail "Start on the pause screen did not resume the wave: $SEEN"

# --- pulled out while the stick is held: let go, the shooter stays; plugged in: taken again -------
stick 32767
sleep 0.3
pad unplug
await 3 logged 1 "let go" || fail "the game did not let go of the pad pulled out"
sleep 0.3
out1=$(shooter_now out-1)
sleep 1
out2=$(shooter_now out-2)
echo "pulled out with the stick held: $out1 then $out2"
[ "$out1" = "$out2" ] || fail "the shooter moved from $out1 to $out2 with the pad pulled out"
pad plug
await 3 logged 2 || fail "the game did not take the pad plugged in again"
stick -32768
sleep 0.8
stick 0
back=$(shooter_now back)
echo "plugged in again, the stick held left: $out2 to $back"
[ "$back" != none ] && [ "$out2" != none ] && [ $(( out2 - back )) -ge 100 ] \
    || fail "the stick of the pad plugged in again did not move the shooter ($out2 to $back)"

# --- the game to its end: the chains come down onto a shooter going to and fro; between lives the
# pad is left alone (a press there could skip the name's entry) -----------------------------------
screen_kind() {
    if [ "$(region_mean "$1" 0 0 640 340)" -gt 50 ]; then echo playing; return; fi
    if game_over_named "$1"; then
        echo gameover
    elif [ "$(region_max "$1" 250 20 140 25)" -gt 200 ] && [ "$(region_mean "$1" 0 0 640 340)" -lt 50 ] \
        && [ "$(region_channel "$1" b 30 120 160 30)" -gt 24 ] && [ "$(region_channel "$1" r 30 120 160 30)" -lt 20 ]; then
        echo "table (no place among the best ten: nothing scored)"
    else
        echo other
    fi
}
to_and_fro() { stick -32768; sleep 0.6; stick 32767; sleep 0.6; stick 0; }
between_lives() {
    case $1 in table*) fail "the game ended in the $1";; esac
    sleep 0.5
}
play_until_over pad-game to_and_fro between_lives
sleep 0.5

# --- the name typed with the pad: up steps the letter, right goes on, Start finishes --------------
tap dpup 0.1                                   # A
for _ in $(seq 15); do tap dpup 0.1; done      # P
tap dpright 0.1
tap dpup 0.1                                   # P again at the next place
for _ in $(seq 15); do tap dpdown 0.1; done    # A
tap dpright 0.1
tap dpup 0.1                                   # A
for _ in 1 2 3; do tap dpup 0.1; done          # D
named=$(shot pad-name)
tap start 0
await_shot 5 pad-table table_first_row || fail "the game is not on the table's first row: $SEEN"
tap b 0
await_shot 5 pad-menu-after menu_showing || fail "the pad's east button did not leave the table for the menu: $SEEN"
tap back 0
wait_exit 8
[ "$GAME_RC" = 0 ] || fail "the pad's Back on the menu did not end the game with code 0 (got $GAME_RC)"
grep -q PAD "$WORK/scores.bin" || fail "the name typed with the pad is not in scores.bin"
"$GAME_SRC/../tools/replaygame" "$WORK/scores.bin" >"$WORK/replay.txt" 2>&1 || true
cat "$WORK/replay.txt"
grep -q "\[PAD\]: OK: replays to its stored score" "$WORK/replay.txt" || fail "the pad game does not replay exactly"
grep -q "stored score 0$" "$WORK/replay.txt" && fail "the game scored nothing: the pad did not fire"
grep "test pad: ignored" "$WORK/game.log" && fail "the game ignored some of the test's pad commands"
echo "pad play: menu, a wave, pause, pulled out and in, a whole game and its name with a pad alone: ok"
