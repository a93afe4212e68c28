#!/usr/bin/env bash
# The shooter follows the hand: the pointer moved in small steps (at most 6 px, 20 ms apart) by
# 120 px left and back, on free ground and pushed along the bottom edge of the player's zone, moves
# the shooter seen on the screen at least 108 px each way.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

start_and_press_play
press space
sleep 5.5  # the wave is revealed and the life icon has flown to the shooter's place

# Measures one leg: moves by dx (and dy, a push against an edge), returns the shooter's travel.
SEEN=""
leg() {
    local name=$1 dx=$2 dy=$3 before after
    before=$(shooter_x "$(shot "follow-$name-from")")
    hand_move "$dx" "$dy"
    sleep 0.3
    after=$(shooter_x "$(shot "follow-$name-to")")
    [ "$before" != none ] && [ "$after" != none ] || fail "$name: no shooter on the screen ($before, $after)"
    local moved=$(( after - before ))
    SEEN="$SEEN $name:${moved#-}"
    echo "$name: pointer ${dx#-} px, shooter ${moved#-} px"
    [ $(( moved * dx )) -gt 0 ] && [ "${moved#-}" -ge $(( ${dx#-} * 9 / 10 )) ] \
        || fail "$name: the shooter moved $moved px for a hand motion of $dx px"
}

# Free ground: the middle of the zone below the lowest field row (no cell can stand there).
hand_move 0 -8
sleep 0.2
leg free-left -120 0
leg free-right 120 0
# The bottom edge: pushed down past it, then moved along it while still pushing down.
hand_move 0 40
sleep 0.2
leg edge-left -120 30
leg edge-right 120 30

leave_wave
quit_from_menu "the game did not end with code 0"
echo "the shooter follows the hand:$SEEN"
