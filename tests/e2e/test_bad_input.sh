#!/usr/bin/env bash
# Bad input: a missing, cut or crafted picture, font, sound or song names the file and exits with 1
# (its message box closed by the test); no display gives a message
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

# Crafted files: a picture or font whose header claims 65535 x 65535 pixels (one byte a line and data
# enough for every line), and an effect claiming a rate of 1 Hz.
huge_pcx() {
    { printf '\x0a\x05\x01\x08\x00\x00\x00\x00\xfe\xff\xfe\xff'; head -c 53 /dev/zero
      printf '\x01\x01\x00'; head -c 60 /dev/zero; head -c 65535 /dev/zero | tr '\0' '\1'; } >"$1"
}
for f in font18.pcx font36.pcx cursor.pcx; do
    mv "$WORK/$f" "$WORK/$f.keep"
    huge_pcx "$WORK/$f"
    run_expect_exit "65535 x 65535 $f" 1 "$f"
    mv "$WORK/$f.keep" "$WORK/$f"
done
cp "$WORK/ding.wav" "$WORK/ding.keep"
printf '\x01\x00\x00\x00\x02\x00\x00\x00' | dd of="$WORK/ding.wav" bs=1 seek=24 conv=notrunc status=none
run_expect_exit "ding.wav at 1 Hz" 1 "ding.wav"
mv "$WORK/ding.keep" "$WORK/ding.wav"

(unset DISPLAY; run_expect_exit "no display" 255 "640 x 480")

printf '\x07' >"$WORK/settings.bin"
settings_completed() { SEEN=$(od -An -tu1 "$WORK/settings.bin" | tr -s ' '); [ "$SEEN" = " 7 128 1" ]; }
start_game
await 5 settings_completed || fail "short settings.bin not completed: $SEEN"
press Escape
await_shot 40 bad-input-menu menu_showing || fail "no menu with a short settings.bin: $SEEN"
press Escape
wait_exit 8
[ "$GAME_RC" = 0 ] || fail "game with a short settings.bin did not quit cleanly ($GAME_RC)"
echo "bad input: ok"
