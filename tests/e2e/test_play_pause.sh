#!/usr/bin/env bash
# A scripted game: PLAY, the wave intro, the playfield revealed, firing with the held button,
# Escape to the dimmed pause screen, fire to resume, a fresh Escape back to the menu, Escape to quit.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# The intro's "Level 1" title with the wave's title under it.
intro_titled() {
    local blue
    intro_showing "$1" || return 1
    blue=$(region_channel "$1" b 250 250 140 25)
    SEEN="$SEEN, wave title blue $blue"
    [ "$blue" -gt 20 ]
}
start_and_press_play
await_shot 5 play-intro intro_titled || fail "no wave title under \"Level 1\" on the intro: $SEEN"

press space
mouse_to 330 420
await_shot 30 play-field field_showing || fail "no grass green playfield with its status bar and shooter: $SEEN"
field=$SHOT
[ "$(region_mean "$field" 40 456 220 20)" -gt 15 ] || fail "no score text in the status bar"

# Firing: sound, and something on the field moves.
fire_heard() { SEEN="$(audio_nonzero_since "$before") bytes of sound"; [ "$(audio_nonzero_since "$before")" -gt 10000 ]; }
field_moved() { SEEN="the field as before"; region_differs "$field" "$1" 0 0 640 440; }
before=$(audio_size)
xdotool mousedown 1
sleep 1
await 5 fire_heard || { xdotool mouseup 1; fail "firing made no sound: $SEEN"; }
await_shot 5 play-firing field_moved || { xdotool mouseup 1; fail "nothing moved on the playfield"; }
firing=$SHOT
xdotool mouseup 1

pause_wave play-paused "$firing"
paused=$SHOT

click
await_shot 5 play-resumed resumed_showing "$paused" || fail "fire did not resume the wave: $SEEN"

leave_wave

quit_from_menu "the game did not end with code 0"
echo "play, pause, resume and quit: ok"
