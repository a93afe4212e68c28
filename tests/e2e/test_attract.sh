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

# The screen is no longer the menu of the screenshot $1 (the table has come).
changed_from() { SEEN="the screen as on $1"; region_differs "$1" "$2" 0 0 640 480; }

start_game
# The menu's idle time counts from its start, after the opening caption: it began after the last
# screenshot that still showed the caption was begun (or after the window appeared, when none did).
since=$(date +%s.%N)
seen=""
for _ in $(seq 150); do
    t=$(date +%s.%N)
    if caption_showing "$(shot attract-caption)"; then since=$t; seen=yes; elif [ -n "$seen" ]; then break; fi
    sleep 0.1
done
await_menu attract-menu
menu=$SHOT
left=$(awk -v a="$since" -v b="$(date +%s.%N)" 'BEGIN { d = a + 20 - b; print (d > 0 ? d : 0) }')
echo "the menu was seen $(awk -v l="$left" 'BEGIN { print 20 - l }') s after its earliest start"
sleep "$left"
still=$(shot attract-menu-still)
region_differs "$menu" "$still" 0 0 640 480 && fail "the menu changed before 30 idle seconds"
sleep 8
await_shot 10 attract-table changed_from "$menu" || fail "no table after 30 idle seconds"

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
await_shot 5 attract-replay-later differs_from "$replay" 0 0 640 440 || fail "the replay does not move"
[ "$(audio_nonzero_since "$before")" -gt 1000 ] || fail "the replay made no sound"

press a
await_shot 3 attract-back-to-menu menu_showing || fail "a key did not return to the menu (title, items, black ground): $SEEN"
await_menu attract-back-to-menu
back=$SHOT
kill -0 "$GAME_PID" || fail "the game ended on the key"

sleep 28
await_shot 10 attract-table-again changed_from "$back" || fail "the table did not come round again"
hand_move 20 10
await_shot 5 attract-menu-again menu_showing || fail "pointer motion did not return to the menu: $SEEN"

glide_to 280 232
sleep 0.3
click
await_shot 20 attract-next-game intro_showing || fail "PLAY after the replay did not start a game: $SEEN"
press space
await_shot 30 attract-next-game-field field_showing || fail "no playfield in the next game: $SEEN"
# The tiles that reveal the wave are gone once the life icon has landed on the shooter's place.
await_shot 10 attract-next-game-begun shooter_at_start || fail "the next game's life icon did not land: $SEEN"
field=$SHOT
[ "$(region_max "$field" 400 436 220 14)" -lt 150 ] || fail "the replay note stayed on the status bar of a real game"
leave_wave
quit_from_menu "the game did not end with code 0 after the attract mode"
echo "attract mode: table, replay, key back to the menu, round again, next game fresh: ok"
