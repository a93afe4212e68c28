#!/usr/bin/env bash
# The shooter follows the hand: the pointer moved in small steps (at most 6 px, 20 ms apart) by
# 120 px left and back, on free ground and pushed along the bottom edge of the player's zone, moves
# the shooter seen on the screen at least 108 px each way.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

start_and_press_play
press space
# The wave is revealed and the life icon has flown to the shooter's place.
await_shot 30 follow-field field_showing || fail "no playfield with the shooter on it: $SEEN"
await_shot 10 follow-start shooter_at_start || fail "the life icon did not land on the shooter's place: $SEEN"
sleep 0.3

# Free ground: the middle of the zone below the lowest field row (no cell can stand there).
hand_move 0 -8
sleep 0.2
follow_leg free-left -120 0
follow_leg free-right 120 0
# The bottom edge: pushed down past it, then moved along it while still pushing down.
LAST_X=""
hand_move 0 40
sleep 0.2
follow_leg edge-left -120 30
follow_leg edge-right 120 30

leave_wave
quit_from_menu "the game did not end with code 0"
echo "the shooter follows the hand (game px moved / hand motion):$FOLLOWED"
