#!/usr/bin/env bash
# The display going away under the game (its X server ended, as when a desktop session or a remote
# connection dies), in the menu and in a wave, alone and right after a SIGTERM (as a logout sends
# both): the game ends on its own with no crash, exit code 1 (0 when the quit signal came first),
# says why in one line when the display went first, and leaves settings.bin as it was.
# DISPLAY_LOSSES=N (default 1) runs N rounds of the four by hand; each says how long the game took.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

ROUNDS=${DISPLAY_LOSSES:-1}
SAID="the display has gone"

# Ends the test's X server, by its id, and forgets it and the window manager it took along.
end_display() {
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
    wait "$WM_PID" 2>/dev/null || true
    WM_PID=""
}

settings_sum() {
    local file=$WORK/config/scolopendra/settings.bin
    if [ -f "$file" ]; then md5sum <"$file"; else echo none; fi
}

# The game in the menu, or in a wave: PLAY, and fire once the intro shows.
bring_to() {
    start_game
    await_shot 40 "$E2E_NAME-menu" menu_showing || fail "no menu: $SEEN"
    [ "$1" = wave ] || return 0
    mouse_to 280 232
    sleep 0.3
    click
    await_shot 20 "$E2E_NAME-intro" intro_showing || fail "PLAY did not show the wave intro: $SEEN"
    press space
    await_shot 20 "$E2E_NAME-wave" field_showing || fail "no wave after the intro: $SEEN"
}

first=yes
for round in $(seq "$ROUNDS"); do
    for where in menu wave; do
        for how in alone sigterm; do
            [ "$first" = yes ] || start_display
            first=no
            start_wm
            bring_to "$where"
            settings_before=$(settings_sum)
            started=$(date +%s%N)
            [ "$how" = sigterm ] && kill -TERM "$GAME_PID"
            end_display
            wait_exit 5
            took=$(( ($(date +%s%N) - started) / 1000000 ))
            want=1
            [ "$how" = sigterm ] && want=0
            if [ "$GAME_RC" = running ]; then
                threads=$(ps -L -o comm=,stat=,wchan= -p "$GAME_PID" 2>/dev/null | tr '\n' ';' || true)
                fail "$where, $how: the game did not end without its display (threads: $threads): $(cat "$WORK/game.log")"
            fi
            [ "$GAME_RC" = "$want" ] || fail "$where, $how: exit code $GAME_RC, not $want: $(cat "$WORK/game.log")"
            if grep -qiE 'segmentation|core dumped|Sanitizer' "$WORK/game.log"; then
                fail "$where, $how: $(cat "$WORK/game.log")"
            fi
            if [ "$how" = alone ] && ! grep -q "$SAID" "$WORK/game.log"; then
                fail "$where, $how: the game did not say the display had gone: $(cat "$WORK/game.log")"
            fi
            [ "$(grep -c "$SAID" "$WORK/game.log")" -le 1 ] || fail "$where, $how: said more than once"
            settings_after=$(settings_sum)
            [ "$settings_after" = "$settings_before" ] || fail "$where, $how: settings.bin changed"
            echo "round $round, $where, $how: exit code $GAME_RC after $took ms"
        done
    done
done
echo "PASS: the game ends cleanly whenever its display goes"
