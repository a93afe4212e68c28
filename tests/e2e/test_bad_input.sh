#!/usr/bin/env bash
# Bad input: a missing picture or song names the file and exits with 1; no display gives a message
# and exit code 255 (-1), never a crash; a broken settings.bin still starts the game.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# Runs the game to its end; a message box it opens (xmessage under X) is read and closed.
run_expect_exit() {  # name, expected code, text expected in the output
    (cd "$WORK" && exec ./scolopendra) >"$WORK/out.log" 2>&1 &
    GAME_PID=$!
    wait_exit 20
    [ "$GAME_RC" = "$2" ] || fail "$1: exit code $GAME_RC, expected $2: $(cat "$WORK/out.log")"
    grep -q "$3" "$WORK/out.log" || fail "$1: the message does not name $3: $(cat "$WORK/out.log")"
}

for f in grass.pcx tahoma.pcx ding.wav mainMusic.xm; do
    mv "$WORK/$f" "$WORK/$f.away"
    run_expect_exit "missing $f" 1 "$f"
    mv "$WORK/$f.away" "$WORK/$f"
done

head -c 100 "$WORK/title.pcx" >"$WORK/title.short" && mv "$WORK/title.pcx" "$WORK/title.keep"
mv "$WORK/title.short" "$WORK/title.pcx"
run_expect_exit "short title.pcx" 1 "title.pcx"
mv "$WORK/title.keep" "$WORK/title.pcx"

(unset DISPLAY; run_expect_exit "no display" 255 "640 x 480")

printf '\x07' >"$WORK/settings.bin"
start_game
sleep 1
[ "$(od -An -tu1 "$WORK/settings.bin" | tr -s ' ')" = " 7 128 1" ] || fail "short settings.bin not completed"
press Escape
sleep 5
press Escape
wait_exit 8
[ "$GAME_RC" = 0 ] || fail "game with a short settings.bin did not quit cleanly ($GAME_RC)"
echo "bad input: ok"
