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

# Measures one leg: moves by dx (and dy, a push against an edge); the shooter seen on the screen
# must travel at least 90 % of dx the same way (waited for: a loaded machine draws late, but motion
# the game lost never arrives).
SEEN_ALL=""
moved_enough() {
    local after
    after=$(shooter_x "$1")
    SEEN="shooter at $after (from $before)"
    [ "$after" != none ] || return 1
    moved=$(( after - before ))
    LAST_X=$after
    [ $(( moved * dx )) -gt 0 ] && [ "${moved#-}" -ge $(( ${dx#-} * 9 / 10 )) ]
}
leg() {
    local name=$1 dy=$3
    dx=$2
    # Where the last leg's look left the shooter, or a fresh look (fewer looks: the wave goes on).
    if [ -n "${LAST_X:-}" ]; then
        before=$LAST_X
    else
        await_shot 5 "follow-$name-from" shooter_seen || fail "$name: no shooter on the screen"
        before=$(shooter_x "$SHOT")
    fi
    hand_move "$dx" "$dy"
    sleep 0.3
    await_shot 3 "follow-$name-to" moved_enough \
        || fail "$name: the shooter moved ${moved:-?} px for a hand motion of $dx px ($SEEN)"
    SEEN_ALL="$SEEN_ALL $name:${moved#-}"
    echo "$name: pointer ${dx#-} px, shooter ${moved#-} px"
}

# Free ground: the middle of the zone below the lowest field row (no cell can stand there).
hand_move 0 -8
sleep 0.2
leg free-left -120 0
leg free-right 120 0
# The bottom edge: pushed down past it, then moved along it while still pushing down.
LAST_X=""
hand_move 0 40
sleep 0.2
leg edge-left -120 30
leg edge-right 120 30

leave_wave
quit_from_menu "the game did not end with code 0"
echo "the shooter follows the hand:$SEEN_ALL"
