#!/usr/bin/env bash
# A wave on a 1920 x 1080 desktop with a window manager (openbox, focus following the pointer): the
# shooter following small pointer steps at 2x, along the zone's edge too; no pause while the pointer
# moves in the picture, the pause when another window takes the focus; the close button in a wave
# ending the game with exit code 0 and settings.bin kept.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop_1080_setup.sh"

# --- a wave at 2x: the shooter follows the hand; focus ------------------------------------------
start_game
await_game_shot 40 desktop-wave-menu menu_showing || fail "no menu for the wave at 2x: $SEEN"
glide_game 280 232
sleep 0.3
click
await_game_shot 20 desktop-wave-intro intro_showing || fail "PLAY did not show the wave intro at 2x: $SEEN"
press space
await_game_shot 30 desktop-wave-field field_showing || fail "no playfield with the shooter at 2x: $SEEN"
await_game_shot 10 desktop-wave-start shooter_at_start || fail "the life icon did not land on the shooter's place at 2x: $SEEN"
sleep 0.3

# Each game pixel is 2 x 2 screen pixels here.
FOLLOW_SCALE=2
FOLLOW_SHOT=await_game_shot
hand_move 0 -16
sleep 0.2
follow_leg free-left -240 0
follow_leg free-right 240 0
LAST_X=""
hand_move 0 80     # down against the bottom edge of the zone, then along it while pushing down
sleep 0.2
follow_leg edge-left -240 60
follow_leg edge-right 240 60
echo "the shooter follows the hand at 2x (game px moved / hand motion):$FOLLOWED"
# A life the wave took meanwhile (a slow machine gives its creatures time) shows the intro again,
# which goes on by itself: the wave's checks wait for play.
await_game_shot 30 desktop-wave-2x field_showing || fail "no playfield after the pointer legs: $SEEN"
wave=$SHOT
sharp_2x "$SHOTS/desktop-wave-2x.png" || fail "the wave is not drawn in sharp 2 x 2 blocks"
[ "$(region_channel "$wave" g 0 0 640 340)" -gt "$(region_channel "$wave" r 0 0 640 340)" ] \
    || fail "the playfield is not grass green at 2x"
[ "$(region_mean "$wave" 0 0 640 180)" -gt 40 ] || fail "the wave is dimmed: it paused while the pointer moved in the picture"

# Another window takes the focus: the wave pauses as on Escape.
xmessage -geometry +1500+200 "another window" &
OTHER_PID=$!
await_game_shot 8 desktop-focus-lost paused_showing "$wave" \
    || fail "the wave did not pause (dimmed, \"Paused\") when another window took the focus: $SEEN"
paused=$SHOT
# Back to the game (the pointer into its picture gives it the focus again) and fire resumes.
xdotool windowactivate "$WID" 2>/dev/null || true
glide_game 320 400
sleep 0.5
click
await_game_shot 5 desktop-focus-resumed resumed_showing "$paused" \
    || fail "fire did not resume the wave after the focus came back: $SEEN"
hand_move -60 0
hand_move 60 -20
sleep 0.5
still=$(game_shot desktop-focus-kept)
[ "$(region_mean "$still" 0 0 640 180)" -gt "$(region_mean "$paused" 0 0 640 180)" ] \
    || fail "the wave paused again while the pointer moved in the picture"
close_and_check wm_close
echo "a wave at 1920 x 1080: the shooter follows at 2x, focus pause, close button: ok"
