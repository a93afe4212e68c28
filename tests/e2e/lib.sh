# End-to-end helpers: run the real game in its own Xvfb, drive it with X test input, read screenshots.
# Source this file; call e2e_setup GAME_DIR [WxH, the display's size: 800x600] first.
set -euo pipefail

e2e_setup() {
    GAME_SRC=$1
    local size=${2:-800x600}
    WORK=$(mktemp -d /tmp/scolo-e2e-XXXXXX)
    SHOTS=${E2E_SHOTS:-$GAME_SRC/../e2e-shots}
    mkdir -p "$SHOTS"
    # A copy of the game folder, so settings.bin and removed files never touch the build.
    find "$GAME_SRC" -maxdepth 1 -type f ! -name settings.bin -exec cp {} "$WORK"/ \;
    # The sanitized build runs the same tests on its own program, with the normal build's files.
    [ -z "${SCOLO_GAME_PROGRAM:-}" ] || cp "$SCOLO_GAME_PROGRAM" "$WORK/scolopendra"
    # A config folder of the test's own: a settings.bin in the user's ~/.config would be read first.
    export XDG_CONFIG_HOME="$WORK/config"
    # A free display of our own: another test run may take the same number at the same moment, so
    # the display counts only once it serves and its lock file names our own Xvfb.
    DISPLAY_NUM=""
    XVFB_PID=""
    for n in $(seq 91 160); do
        [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ] || continue
        Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
        XVFB_PID=$!
        for _ in $(seq 100); do
            kill -0 "$XVFB_PID" 2>/dev/null || break
            DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && break
            sleep 0.1
        done
        if [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$XVFB_PID" ]; then DISPLAY_NUM=$n; break; fi
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    done
    [ -n "$DISPLAY_NUM" ] || { echo "no free X display"; exit 1; }
    export DISPLAY=":$DISPLAY_NUM"
    export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/audio.raw"
    GAME_PID=""
    WM_PID=""
    trap e2e_cleanup EXIT
}

e2e_cleanup() {
    close_messages
    [ -n "${GAME_PID:-}" ] && kill "$GAME_PID" 2>/dev/null || true
    [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$WORK"
}

# Starts a window manager on the test's display, openbox (with the rc.xml $1 when given), and waits
# until it manages windows.
start_wm() {
    openbox ${1:+--config-file "$1"} >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    for _ in $(seq 100); do
        wmctrl -m 2>/dev/null | grep -qi openbox && return 0
        sleep 0.1
    done
    fail "openbox did not start: $(cat "$WORK/openbox.log")"
}

# On standard error, so the reason shows also when it ends a $(...) such as $(shot name).
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The LD_PRELOAD list that puts the library $1 into the game. A sanitized game's runtime must be
# the first library loaded, so for such a game it goes first in the list.
game_preload() {
    local runtime
    runtime=$(ldd "$WORK/scolopendra" 2>/dev/null | awk '$1 ~ /^libasan\./ { print $3 }')
    echo "${runtime:+$runtime }$1"
}

# Sets WID to the game's window once it appears, for up to 15 s, or to "" when the game ($GAME_PID)
# ends first or it does not appear.
await_window() {
    WID=""
    for _ in $(seq 150); do
        WID=$(xdotool search --name Scolopendra 2>/dev/null | head -n 1 || true)
        [ -n "$WID" ] && return 0
        kill -0 "$GAME_PID" 2>/dev/null || return 0
        sleep 0.1
    done
}

# Starts the game in the work folder; its output goes to $WORK/game.log.
# A start right after a killed game has now and then (about once in a hundred such starts) found no
# X display to open; that start is reported and made once more.
start_game() {
    local try
    WID=""
    for try in 1 2; do
        (cd "$WORK" && exec ./scolopendra) >"$WORK/game.log" 2>&1 &
        GAME_PID=$!
        await_window
        [ -n "$WID" ] && break
        grep -q "cannot open a 640 x 480 display" "$WORK/game.log" || break
        wait "$GAME_PID" 2>/dev/null || true
        echo "start $try found no display ($(cat "$WORK/game.log")); starting again" >&2
        sleep 0.5
    done
    [ -n "$WID" ] || fail "the game window did not appear: $(cat "$WORK/game.log")"
    xdotool windowfocus "$WID" 2>/dev/null || true
}

# Waits up to $1 seconds for the game to exit and sets GAME_RC to its exit code ("running" if it
# did not end). Only the shell that started the game can collect its code, so call it directly,
# never inside $(...). Message boxes the game opens meanwhile are closed (close_messages).
wait_exit() {
    GAME_RC=running
    for _ in $(seq $(( $1 * 10 ))); do
        close_messages
        if ! kill -0 "$GAME_PID" 2>/dev/null; then
            GAME_RC=0
            wait "$GAME_PID" || GAME_RC=$?
            GAME_PID=""
            return
        fi
        sleep 0.1
    done
}

# Closes the game's own message boxes: xmessage processes whose parent is the game, by their id.
close_messages() {
    [ -n "${GAME_PID:-}" ] || return 0
    local pid
    for pid in $(pgrep -P "$GAME_PID" -x xmessage 2>/dev/null || true); do
        kill "$pid" 2>/dev/null || true
    done
}

# Screenshot of the game window as $SHOTS/$1.png.
# A screenshot of an earlier run is removed first, so a failed capture can never be read instead.
shot() {
    rm -f "$SHOTS/$1.png"
    import -window "$WID" "$SHOTS/$1.png" 2>/dev/null || import -window root "$SHOTS/$1.png" 2>/dev/null || true
    [ -s "$SHOTS/$1.png" ] || fail "no screenshot $1 of window $WID"
    echo "$SHOTS/$1.png"
}

# "r g b" of pixel (x, y) of a screenshot.
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

# Mean brightness 0..255 of a w x h region at (x, y) of a screenshot.
region_mean() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace gray -format "%[fx:int(255*mean)]" info:
}

# Mean of one channel (r, g or b) over a region.
region_channel() {
    convert "$1" -crop "$5x$6+$3+$4" +repage -format "%[fx:int(255*mean.$2)]" info:
}

# True when two screenshots differ inside a region.
region_differs() {
    local d
    d=$(compare -metric AE -crop "$5x$6+$3+$4" "$1" "$2" null: 2>&1 || true)
    [ "${d%% *}" != "0" ]
}

mouse_to() { xdotool mousemove --window "$WID" "$1" "$2"; }

# Holds a mouse button or key for about 150 ms, as a person does.
click() { xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; }
press() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; }
# Starts the game, waits for the menu and clicks PLAY: the wave intro is showing afterwards.
start_and_press_play() {
    start_game
    sleep 5.5
    mouse_to 280 232
    sleep 0.3
    click
    sleep 1.6
}
# From a wave: Escape pauses it, Escape on the pause screen goes back to the menu.
leave_wave() { press Escape; sleep 0.6; press Escape; sleep 1.5; }
# Escape on the menu ends the game, which must end with exit code 0 ($1: the failure message).
quit_from_menu() {
    press Escape
    wait_exit 8
    [ "$GAME_RC" = 0 ] || fail "$1 (got $GAME_RC)"
}

# Bytes of sound output not silent since byte offset $1 of the disk audio file.
audio_size() { stat -c %s "$WORK/audio.raw" 2>/dev/null || echo 0; }
audio_nonzero_since() {
    tail -c +"$(( $1 + 1 ))" "$WORK/audio.raw" | tr -d '\000' | wc -c
}


# Brightest value 0..255 in a region.
region_max() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace gray -format "%[fx:int(255*maxima)]" info:
}

# Moves the pointer by (dx, dy) as a hand does: steps of 2 to 6 px along the longer axis, 20 ms apart,
# each relative to wherever the pointer is then (the game may have put it somewhere else).
hand_move() {
    local dx=$1 dy=$2 sizes=(3 5 6 4 2 6 5) i=0 done=0 px=0 py=0 nx ny len total
    local ax=${dx#-} ay=${dy#-}
    total=$(( ax > ay ? ax : ay ))
    while [ "$done" -lt "$total" ]; do
        len=${sizes[$(( i % ${#sizes[@]} ))]}
        [ $(( done + len )) -gt "$total" ] && len=$(( total - done ))
        done=$(( done + len ))
        nx=$(( dx * done / total ))
        ny=$(( dy * done / total ))
        xdotool mousemove_relative -- $(( nx - px )) $(( ny - py ))
        px=$nx
        py=$ny
        i=$(( i + 1 ))
        sleep 0.02
    done
}

# Centre x of the shooter in a screenshot (its light blue glass, found only in the player's zone
# rows, above the status bar); "none" when it is not there.
shooter_x() {
    local box w x
    box=$(convert "$1" -crop 640x92+0+360 +repage -fill black +opaque "#5FCDE4" \
        -fill white -opaque "#5FCDE4" -format "%@" info:)
    w=${box%%x*}
    x=${box#*+}
    x=${x%%+*}
    if [ "$w" -lt 4 ] || [ "$w" -gt 24 ]; then echo none; else echo $(( x + w / 2 )); fi
}

# Moves the pointer as a hand does to (x, y) in the game window: steps of at most 6 px, 15 ms apart.
glide_to() {
    local tx=$1 ty=$2 X Y ox oy
    eval "$(xdotool getwindowgeometry --shell "$WID" | grep -E '^(X|Y)=')"
    ox=$X oy=$Y
    eval "$(xdotool getmouselocation --shell | grep -E '^(X|Y)=')"
    glide_steps $((X - ox)) $((Y - oy)) "$tx" "$ty"
}

glide_steps() {  # from x, from y, to x, to y; one xdotool run for the whole way
    local cx=$1 cy=$2 tx=$3 ty=$4 dx dy
    local -a steps=()
    while [ "$cx" != "$tx" ] || [ "$cy" != "$ty" ]; do
        dx=$((tx - cx)); dy=$((ty - cy))
        [ "$dx" -gt 6 ] && dx=6; [ "$dx" -lt -6 ] && dx=-6
        [ "$dy" -gt 6 ] && dy=6; [ "$dy" -lt -6 ] && dy=-6
        cx=$((cx + dx)); cy=$((cy + dy))
        steps+=(mousemove --window "$WID" "$cx" "$cy" sleep 0.012)
    done
    [ ${#steps[@]} -eq 0 ] || xdotool "${steps[@]}"
}

# Finds the game window again (a new display mode may bring a new window) and gives it the focus.
# Waits (up to 5 s) for a window of that name that is mapped and viewable: the old one may still be
# on its way out.
refind_window() {
    window_showing 5 || fail "the game window is gone: $(cat "$WORK/game.log")"
    xdotool windowfocus "$WID" 2>/dev/null || true
}

# True (with WID set) once a window of the game's name is mapped and viewable, within $1 seconds.
window_showing() {
    local w
    for _ in $(seq $(( $1 * 10 ))); do
        for w in $(xdotool search --name Scolopendra 2>/dev/null || true); do
            if xwininfo -id "$w" 2>/dev/null | grep -q "IsViewable"; then
                WID=$w
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# Loudest sample (0..32767) of the sound output since byte offset $1 (16-bit stereo at 44100 Hz).
audio_peak_since() {
    tail -c +"$(( $1 / 4 * 4 + 1 ))" "$WORK/audio.raw" \
        | sox -t raw -r 44100 -e signed -b 16 -c 2 - -n stat 2>&1 \
        | awk '/^Maximum amplitude/ { print int($3 * 32767) }'
}
