#!/usr/bin/env bash
# Benchmark, not a test: frames shown per second and CPU share of the game (and of the X server)
# in the opening caption, the main menu, a played wave and the pause screen. The game's share
# is split by thread: the main thread (what the game's loops cost), the X input thread
# ("scolo-input"), the sound output (SDL's audio thread) and the rest (Allegro's 1 ms timer). Runs the real game in its own Xvfb, reads the frame
# count the game prints when SCOLOPENDRA_FRAME_STATS is set ("frames N at T ms" on stderr, about
# once a second) and the CPU times in /proc/PID/stat. The machine may be shared: repeat the runs
# and look at the spread.
# The display is 800 x 600 (the game's window at 1x); SCREEN=1920x1080 gives a desktop where the
# window shows the picture at 2x (the pointer's steps are then scaled with it).
# Usage: [SCREEN=WxH] tools/measure-frames.sh [runs=3] [seconds per phase=10] [X display number, default: free]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
GAME_DIR=${GAME_DIR:-$ROOT/build/game}
RUNS=${1:-3}
SECS=${2:-10}
DNUM=${3:-}
SCREEN=${SCREEN:-800x600}
[ -x "$GAME_DIR/scolopendra" ] || { echo "build the game first (tools/build.sh)"; exit 1; }

WORK=$(mktemp -d /tmp/scolo-measure-XXXXXX)
XVFB_PID=""
GAME_PID=""
cleanup() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

if [ -z "$DNUM" ]; then
    for n in $(seq 161 220); do
        if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then DNUM=$n; break; fi
    done
fi
Xvfb ":$DNUM" -screen 0 "${SCREEN}x24" -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
export DISPLAY=":$DNUM" SDL_AUDIODRIVER=dummy SCOLOPENDRA_FRAME_STATS=1
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
find "$GAME_DIR" -maxdepth 1 -type f ! -name settings.bin -exec cp {} "$WORK"/ \;

clk=$(getconf CLK_TCK)
# utime + stime of a process ($1) or of one of its threads ($1/task/$2).
cpu_ticks() { awk '{ split($0, a, ") "); split(a[2], f, " "); print f[12] + f[13] }' "/proc/$1/stat"; }
now() { date +%s.%N; }
# CPU ticks of the game's X input thread and of its sound threads: "input sound".
thread_ticks() {
    local t comm input=0 sound=0
    for t in /proc/"$GAME_PID"/task/*; do
        comm=$(cat "$t/comm" 2>/dev/null) || continue
        case "$comm" in
            scolo-input) input=$((input + $(cpu_ticks "$GAME_PID/task/${t##*/}"))) ;;
            SDLAudio*) sound=$((sound + $(cpu_ticks "$GAME_PID/task/${t##*/}"))) ;;
        esac
    done
    echo "$input $sound"
}

# Measures the running phase for SECS seconds while "$@" runs (an input script, or sleep).
measure() {
    local off0 off1 g0 g1 m0 m1 x0 x1 t0 t1 i0 i1 s0 s1
    off0=$(stat -c %s "$WORK/err.log"); g0=$(cpu_ticks "$GAME_PID"); m0=$(cpu_ticks "$GAME_PID/task/$GAME_PID")
    read -r i0 s0 <<<"$(thread_ticks)"; x0=$(cpu_ticks "$XVFB_PID"); t0=$(now)
    "$@"
    off1=$(stat -c %s "$WORK/err.log"); g1=$(cpu_ticks "$GAME_PID"); m1=$(cpu_ticks "$GAME_PID/task/$GAME_PID")
    read -r i1 s1 <<<"$(thread_ticks)"; x1=$(cpu_ticks "$XVFB_PID"); t1=$(now)
    local fps
    fps=$(head -c "$off1" "$WORK/err.log" | tail -c +"$((off0 + 1))" | awk '/^frames/ {
        if (n == 0) { c0 = $2; m0 = $4 } c1 = $2; m1 = $4; n++ }
        END { if (n < 2 || m1 == m0) print "0.0"; else printf "%.1f", (c1 - c0) * 1000 / (m1 - m0) }')
    awk -v f="$fps" -v g=$((g1 - g0)) -v m=$((m1 - m0)) -v x=$((x1 - x0)) -v t0="$t0" -v t1="$t1" -v c="$clk" \
        -v i=$((i1 - i0)) -v s=$((s1 - s0)) \
        'BEGIN { w = (t1 - t0) * c; o = g - m - i - s
                 printf "%s %.1f %.1f %.1f %.1f %.1f %.1f", f, 100 * g / w, 100 * m / w, 100 * i / w,
                        100 * s / w, 100 * o / w, 100 * x / w }'
}

# The scale the game shows its picture at (the window's width over 640), set once it is open; the
# places below are game pixels, moved to the screen pixels that show them.
K=1
# A hand on the mouse: small steps, 15 ms apart, left and right across the player's zone.
sweep() {
    local end=$((SECONDS + SECS)) args=()
    for x in $(seq 200 6 440) $(seq 440 -6 200); do args+=(mousemove $((x * K)) $((400 * K)) sleep 0.015); done
    while [ $SECONDS -lt $end ]; do xdotool "${args[@]}"; done
}
walk_to() { # small steps from the current place to game pixel ($1, $2)
    eval "$(xdotool getmouselocation --shell)"
    local args=() tx=$(($1 * K)) ty=$(($2 * K)) s=$((6 * K))
    while [ "$X" != "$tx" ] || [ "$Y" != "$ty" ]; do
        X=$((X + ( tx > X ? (tx - X > s ? s : tx - X) : (tx - X < -s ? -s : tx - X) )))
        Y=$((Y + ( ty > Y ? (ty - Y > s ? s : ty - Y) : (ty - Y < -s ? -s : ty - Y) )))
        args+=(mousemove "$X" "$Y" sleep 0.015)
    done
    [ ${#args[@]} -eq 0 ] || xdotool "${args[@]}"
}
press() { xdotool keydown "$1"; sleep 0.12; xdotool keyup "$1"; }
click() { xdotool mousedown 1; sleep 0.12; xdotool mouseup 1; }
played_wave() { xdotool mousedown 1; sweep; xdotool mouseup 1; }

results=()
for run in $(seq "$RUNS"); do
    (cd "$WORK" && exec ./scolopendra) 2>"$WORK/err.log" >/dev/null &
    GAME_PID=$!
    WID=""
    for _ in $(seq 100); do
        WID=$(xdotool search --name Scolopendra 2>/dev/null | head -n 1 || true)
        [ -n "$WID" ] && break
        sleep 0.1
    done
    [ -n "$WID" ] || { echo "the game window did not appear"; exit 1; }
    xdotool windowfocus "$WID" 2>/dev/null || true
    eval "$(xdotool getwindowgeometry --shell "$WID" | grep WIDTH)"
    K=$(( WIDTH / 640 ))
    caption=$(measure sleep 3)                # the opening caption (about 4 s long)
    sleep 3
    walk_to 500 150
    menu=$(measure sleep "$SECS")
    walk_to 280 232; click; sleep 1.5         # PLAY, then the wave intro
    press space; sleep 3                      # tile transition and the lives animation
    walk_to 200 400
    wave=$(measure played_wave)
    press Escape; sleep 0.5
    pause=$(measure sleep 3)
    press Escape; sleep 1; press Escape
    for _ in $(seq 50); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
    kill "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=""
    echo "run $run ($SCREEN, picture at ${K}x): frames shown per second; CPU share of one core: the game (all threads) split into"
    echo "  its main thread, X input, sound and the rest (Allegro's timer); the X server"
    for phase in caption menu wave pause; do
        read -r f c m i s o x <<<"${!phase}"
        printf "  %-8s %5s fps  game %4s%% = main %4s%% + input %4s%% + sound %4s%% + rest %4s%%  X %4s%%\n" \
            "$phase" "$f" "$c" "$m" "$i" "$s" "$o" "$x"
    done
    results+=("$caption $menu $wave $pause")
done

printf "%s\n" "${results[@]}" | awk '
    { for (i = 1; i <= NF; i++) { v[i, NR] = $i } }
    END {
        split("caption menu wave pause", phase, " ")
        k = split("fps game% main% input% sound% rest% X%", kind, " ")
        print "over " NR " runs:"
        for (i = 1; i <= 4 * k; i++) {
            name = phase[int((i - 1) / k) + 1] " " kind[(i - 1) % k + 1]
            lo = hi = v[i, 1]; s = 0
            for (r = 1; r <= NR; r++) { x = v[i, r]; s += x; if (x < lo) lo = x; if (x > hi) hi = x }
            printf "  %-12s mean %7.1f  min %7.1f  max %7.1f\n", name, s / NR, lo, hi
        }
    }'
