#!/usr/bin/env bash
# A whole game played with the keyboard alone, the pointer left outside the window: Up and Return
# take PLAY, Space fires, the arrows bring the shooter into the chains' way until the last life is
# gone; the name typed with the keys enters the table, and the recorded game replays exactly to
# its score.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

xdotool mousemove 799 599  # the pointer outside the game's window, never moved again
start_game
await_shot 40 keys-menu menu_showing || fail "no menu after the start: $SEEN"
keys_start_wave

# --- the game to its end: shots from Space, then the chains left to reach the shooter -------------
# The score's digits on the status bar, as a checksum of their pixels.
score_look() { convert "$1" -crop 130x18+136+459 +repage rgb:- | md5sum; }
screen_kind() {
    if [ "$(region_mean "$1" 0 0 640 340)" -gt 50 ]; then echo playing; return; fi
    if game_over_named "$1"; then
        echo gameover
    else
        echo other
    fi
}
# Space held until the game has a score (a game without one has no place in the table): whatever
# stands in the shooter's column is shot away, and it moves along now and then.
# The score's look at 0, once two looks half a second apart agree (the tiles that reveal the wave,
# the status bar with it, are gone).
unscored=""
for _ in $(seq 20); do
    look=$(score_look "$(shot keys-unscored)")
    [ "$look" = "$unscored" ] && break
    unscored=$look
    sleep 0.5
done
xdotool keydown space
scored=no
for i in $(seq 60); do
    [ "$(score_look "$(shot keys-scoring)")" != "$unscored" ] && { scored=yes; break; }
    if [ $(( i % 8 )) = 0 ]; then hold Left 0.4; elif [ $(( i % 8 )) = 4 ]; then hold Right 0.4; else sleep 0.5; fi
done
xdotool keyup space
[ "$scored" = yes ] || fail "Space held for half a minute and more gave no score"
# Into the chains' way: along the bottom edge to and fro; between lives Space goes on.
to_and_fro() { hold Left 0.6; hold Right 0.6; }
go_on() { press space; sleep 0.5; }
play_until_over keys-game to_and_fro go_on
sleep 0.5
for k in shift+k e y s; do press "$k"; sleep 0.05; done
press Return
await_shot 5 keys-table table_first_row || fail "the game is not on the table's first row: $SEEN"
press Escape
await_shot 5 keys-menu-after menu_showing || fail "Escape did not leave the table for the menu: $SEEN"
quit_from_menu "the game did not end with code 0 after a keyboard game"
grep -q Keys "$WORK/scores.bin" || fail "the name typed is not in scores.bin"
"$GAME_SRC/../tools/replaygame" "$WORK/scores.bin" >"$WORK/replay.txt" 2>&1 || true
cat "$WORK/replay.txt"
grep -q "\[Keys\]: OK: replays to its stored score" "$WORK/replay.txt" || fail "the keyboard game does not replay exactly"
grep -q "stored score 0$" "$WORK/replay.txt" && fail "the game scored nothing: Space did not fire"
echo "keyboard game: a whole game played, named and replayed without the mouse: ok"
