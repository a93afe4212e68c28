#!/usr/bin/env bash
# Quit signals: SIGTERM (now and then SIGINT) at moments from start-up through the caption, the menu
# and the wave intro to play ends the game with exit code 0 within a few seconds, every time, and
# settings.bin is always absent or whole. SIGTERM_KILLS=N (default 9) and SIGTERM_SEED=S run a
# longer or repeatable sweep by hand.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

KILLS=${SIGTERM_KILLS:-9}
RANDOM=${SIGTERM_SEED:-$$}
# Waits until the game holds or catches SIGTERM (its first step): before that the program's own code
# has not run yet (the loader is still at work) and the signal's default action ends it.
wait_until_signals_handled() {
    local mask
    for _ in $(seq 600); do
        # Still the shell that starts the game, not yet the game itself.
        [ "$(readlink "/proc/$GAME_PID/exe" 2>/dev/null)" = "$WORK/scolopendra" ] || { sleep 0.005; continue; }
        for field in SigBlk SigCgt; do
            mask=$(awk -v f="$field:" '$1 == f {print $2}' "/proc/$GAME_PID/status" 2>/dev/null || true)
            [ -n "$mask" ] && (( 0x$mask & 0x4000 )) && return 0
        done
        sleep 0.005
    done
    fail "the game never took up SIGTERM"
}
ms_to_s() { printf '%d.%03d' $(( $1 / 1000 )) $(( $1 % 1000 )); }

# The game's way from the menu into play: PLAY, a wait in the intro, fire, a while with fire held.
# A step may find the game already gone; that is the point of the test.
drive_into_play() {
    sleep 5.5
    mouse_to 280 232 2>/dev/null || return 0
    sleep 0.3
    click 2>/dev/null || return 0
    sleep "$(ms_to_s $(( RANDOM % 3000 )))"
    press space 2>/dev/null || return 0
    sleep 1.2
    xdotool mousedown 1 2>/dev/null || return 0
}

phases=(start-up caption-or-menu intro-or-play)
declare -A counts
for i in $(seq "$KILLS"); do
    phase=$(( (i - 1) % 3 ))
    (( i % 2 )) && rm -f "$WORK/settings.bin"  # now and then the first start, which writes the file
    sig=TERM
    (( i % 4 == 0 )) && sig=INT
    case $phase in
    0)  (cd "$WORK" && exec ./scolopendra) >"$WORK/game.log" 2>&1 &
        GAME_PID=$!
        wait_until_signals_handled
        delay=$(( RANDOM % (RANDOM % 2 ? 150 : 1500) ))  # half of them in the library's own start-up
        sleep "$(ms_to_s "$delay")" ;;
    1)  start_game
        delay=$(( RANDOM % 6500 ))
        sleep "$(ms_to_s "$delay")" ;;
    2)  start_game
        delay=$(( RANDOM % 4000 ))
        drive_into_play
        sleep "$(ms_to_s "$delay")" ;;
    esac
    kill -s "$sig" "$GAME_PID" 2>/dev/null || fail "kill $i (${phases[$phase]}): the game had already ended"
    began=$(date +%s%N)
    wait_exit 10
    xdotool mouseup 1 2>/dev/null || true
    took=$(( ($(date +%s%N) - began) / 1000000 ))
    echo "kill $i: SIG$sig in ${phases[$phase]}, $(ms_to_s "$delay") s into it: exit code $GAME_RC after $(ms_to_s "$took") s"
    [ "$GAME_RC" = 0 ] || fail "SIG$sig in ${phases[$phase]} ended the game with $GAME_RC: $(cat "$WORK/game.log")"
    if [ -e "$WORK/settings.bin" ]; then
        [ "$(stat -c %s "$WORK/settings.bin")" = 3 ] || fail "settings.bin is not three bytes after kill $i"
    fi
    counts[$phase]=$(( ${counts[$phase]:-0} + 1 ))
done
echo "quit signals: $KILLS kills (start-up ${counts[0]:-0}, caption or menu ${counts[1]:-0}, intro or play ${counts[2]:-0}), every one exit code 0: ok"
