#!/usr/bin/env bash
# Attract mode: the menu left alone for 30 seconds shows the table of the best scores, about 10
# seconds later the best recorded game replays on screen with its sounds and "Replay: ATTRACT's game"
# on the status bar; a key returns to the menu at once, the menu left alone again shows the table
# again, and the next real game starts afresh at wave 1 with score 0.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

FIXTURE="$(cd "$(dirname "$0")/../replay/fixtures" && pwd)/short-game.rec"
"$GAME_SRC/../tools/replaygame" --put "$WORK/scores.bin" ATTRACT "$FIXTURE" >/dev/null \
    || fail "could not put the recorded game into a table"

start_game
sleep 5.5
menu=$(shot attract-menu)
sleep 20
still=$(shot attract-menu-still)
region_differs "$menu" "$still" 0 0 640 480 && fail "the menu changed before 30 idle seconds"
sleep 12
table=$(shot attract-table)
region_differs "$menu" "$table" 0 0 640 480 || fail "no table after 30 idle seconds"

# The replay begins about 10 s later with the wave intro; wait for its playfield with the note.
before=$(audio_size)
sleep 12
replay=""
for _ in $(seq 25); do
    replay=$(shot attract-replay)
    if [ "$(region_channel "$replay" g 0 0 640 340)" -gt "$(region_channel "$replay" r 0 0 640 340)" ] \
        && [ "$(region_max "$replay" 400 436 220 14)" -gt 150 ]; then break; fi
    replay=""
    sleep 1
done
[ -n "$replay" ] || fail "no replay on a playfield with its note on the status bar"
sleep 0.5
replay2=$(shot attract-replay-later)
region_differs "$replay" "$replay2" 0 0 640 440 || fail "the replay does not move"
[ "$(audio_nonzero_since "$before")" -gt 1000 ] || fail "the replay made no sound"

press a
sleep 1
back=$(shot attract-back-to-menu)
[ "$(region_mean "$back" 20 10 600 200)" -gt 10 ] || fail "a key did not return to the menu"
[ "$(region_mean "$back" 0 300 200 150)" -lt 5 ] || fail "the menu background is not black after the replay"
kill -0 "$GAME_PID" || fail "the game ended on the key"

sleep 32
again=$(shot attract-table-again)
region_differs "$back" "$again" 0 0 640 480 || fail "the table did not come round again"
hand_move 20 10
sleep 1
menu2=$(shot attract-menu-again)
[ "$(region_mean "$menu2" 0 300 200 150)" -lt 5 ] || fail "pointer motion did not return to the menu"

glide_to 280 232
sleep 0.3
click
sleep 1.6
intro=$(shot attract-next-game)
[ "$(region_mean "$intro" 250 205 140 35)" -gt 60 ] || fail "PLAY after the replay did not start a game"
press space
sleep 5
field=$(shot attract-next-game-field)
[ "$(region_max "$field" 400 436 220 14)" -lt 150 ] || fail "the replay note stayed on the status bar of a real game"
leave_wave
quit_from_menu "the game did not end with code 0 after the attract mode"
echo "attract mode: table, replay, key back to the menu, round again, next game fresh: ok"
