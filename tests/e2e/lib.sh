# End-to-end helpers: run the real game in its own Xvfb, drive it with X test input, read screenshots.
# Source this file; call e2e_setup GAME_DIR [WxH, the display's size: 800x600] first.
set -euo pipefail

# Every deadline below is what a quiet machine needs, times this: a loaded machine (the tests run
# side by side, a compiler beside them) may be several times slower. A deadline only waits for what
# should appear, so a longer one makes no check weaker.
E2E_PATIENCE=${E2E_PATIENCE:-3}

e2e_setup() {
    GAME_SRC=$1
    local size=${2:-800x600}
    WORK=$(mktemp -d /tmp/scolo-e2e-XXXXXX)
    SHOTS=${E2E_SHOTS:-$GAME_SRC/../e2e-shots}
    # The normal build's quick reader of screenshots (tools/looks), for both builds' tests.
    LOOKS=$GAME_SRC/../tools/looks
    [ -x "$LOOKS" ] || { echo "no $LOOKS: build the normal build first (tools/build.sh)"; exit 1; }
    # Tests run side by side: screenshots the helpers take carry the test's name.
    E2E_NAME=$(basename "$0" .sh)
    E2E_NAME=${E2E_NAME#test_}
    mkdir -p "$SHOTS"
    # A copy of the game folder, so settings.bin and removed files never touch the build.
    find "$GAME_SRC" -maxdepth 1 -type f ! -name settings.bin -exec cp {} "$WORK"/ \;
    # The sanitized build runs the same tests on its own program, with the normal build's files.
    [ -z "${SCOLO_GAME_PROGRAM:-}" ] || cp "$SCOLO_GAME_PROGRAM" "$WORK/scolopendra"
    # A config folder of the test's own: a settings.bin in the user's ~/.config would be read first.
    export XDG_CONFIG_HOME="$WORK/config"
    DISPLAY_SIZE=$size
    start_display
    export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/audio.raw"
    GAME_PID=""
    WM_PID=""
    trap e2e_cleanup EXIT
}

# Starts an Xvfb of the test's own at DISPLAY_SIZE and points DISPLAY at it (XVFB_PID): also again
# after the test ended the last one.
start_display() {
    # A free display of our own: another test run may take the same number at the same moment, so
    # the display counts only once it serves and its lock file names our own Xvfb.
    DISPLAY_NUM=""
    XVFB_PID=""
    for n in $(seq 91 160); do
        [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ] || continue
        # -noreset: by default an X server resets when its last client leaves, and a client that
        # connects while it does is refused (openbox, or the game started again after a killed one,
        # then "cannot open the display": 5 in 40 openbox starts on a loaded machine at 3840 x 2160,
        # none in 80 with -noreset).
        Xvfb ":$n" -screen 0 "${DISPLAY_SIZE}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
        XVFB_PID=$!
        # Xvfb writes its lock file before it serves: a loaded machine may take many seconds more.
        local serves=no
        for _ in $(seq 300); do
            kill -0 "$XVFB_PID" 2>/dev/null || break
            DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && { serves=yes; break; }
            sleep 0.1
        done
        # Ours, and still serving a moment later (a server that was going away when it answered,
        # or an Xvfb that could not take the display after all, is not).
        if [ "$serves" = yes ] && [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$XVFB_PID" ] &&
            sleep 0.3 && kill -0 "$XVFB_PID" 2>/dev/null && DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
            DISPLAY_NUM=$n
            break
        fi
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    done
    [ -n "$DISPLAY_NUM" ] || { echo "no free X display"; exit 1; }
    export DISPLAY=":$DISPLAY_NUM"
}

e2e_cleanup() {
    close_messages
    # The game goes before its display does: a game still drawing when its X server vanishes may
    # never end. Given 5 s to end on its own, it is then killed.
    if [ -n "${GAME_PID:-}" ] && kill "$GAME_PID" 2>/dev/null; then
        local state
        for _ in $(seq 50); do
            state=$(ps -o stat= -p "$GAME_PID" 2>/dev/null) || break
            [[ "$state" == Z* ]] && break  # ended, not yet collected
            sleep 0.1
        done
        kill -KILL "$GAME_PID" 2>/dev/null || true
    fi
    [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$WORK"
}

# Starts a window manager on the test's display, openbox (with the rc.xml $1 when given), and waits
# until it manages windows.
start_wm() {
    local named=no
    openbox ${1:+--config-file "$1"} >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    for _ in $(seq $(( 100 * E2E_PATIENCE ))); do
        wmctrl -m 2>/dev/null | grep -qi openbox && { named=yes; break; }
        kill -0 "$WM_PID" 2>/dev/null || break
        sleep 0.1
    done
    [ "$named" = yes ] || fail "openbox did not start on $DISPLAY: $(cat "$WORK/openbox.log"); $(display_state)"
    wm_settled || fail "openbox does not manage windows: $SEEN; $(cat "$WORK/openbox.log")"
}

# Openbox names itself on the display before it has finished starting. A request that reaches it
# meanwhile (a window to show, a new size) is read then but handled only at openbox's next event:
# the game's first window stayed unmapped at 320 x 200 until a root property changed (4 of 42
# starts with six tests at once and a compiler beside them). So a window of our own is shown and
# closed first: once openbox has managed it and let it go again it is past its start, and the
# game's requests find it waiting for them. A root property set while we wait for that window
# wakes openbox should its request wait in the same way.
wm_settled() {
    local probe shown=yes
    xmessage -name scolo-wm-probe "window manager check" >/dev/null 2>&1 &
    probe=$!
    await 10 wm_shows_probe || shown=no
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    [ "$shown" = yes ] && await 10 wm_has_no_clients
}
wm_shows_probe() {
    xprop -root -f _SCOLO_WAKE 8s -set _SCOLO_WAKE x
    SEEN="the window manager's check window not shown"
    [ -n "$(xdotool search --onlyvisible --classname scolo-wm-probe 2>/dev/null)" ]
}
wm_has_no_clients() {
    SEEN=$(xprop -root _NET_CLIENT_LIST 2>&1)
    [[ "$SEEN" != *0x* ]]
}

# What the test's display is doing, for a failure message.
display_state() {
    local xvfb=gone answers=no
    kill -0 "$XVFB_PID" 2>/dev/null && xvfb="running (pid $XVFB_PID)"
    xdpyinfo >/dev/null 2>&1 && answers=yes
    echo "its Xvfb is $xvfb, answers: $answers, files: $(ls -l /tmp/.X11-unix/X$DISPLAY_NUM /tmp/.X$DISPLAY_NUM-lock 2>&1 | tr '\n' ' ')"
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

# Sets WID to the game's window once it appears, for up to 15 s (times the patience), or to ""
# when the game ($GAME_PID) ends first or it does not appear.
await_window() {
    WID=""
    for _ in $(seq $(( 150 * E2E_PATIENCE ))); do
        WID=$(xdotool search --name Scolopendra 2>/dev/null | head -n 1 || true)
        [ -n "$WID" ] && return 0
        kill -0 "$GAME_PID" 2>/dev/null || return 0
        sleep 0.1
    done
}

# Starts the game in the work folder; its output goes to $WORK/game.log.
start_game() {
    (cd "$WORK" && exec ./scolopendra) >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    await_window
    [ -n "$WID" ] || fail "the game window did not appear: $(cat "$WORK/game.log")"
    xdotool windowfocus "$WID" 2>/dev/null || true
}

# Waits up to $1 seconds (times the patience) for the game to exit and sets GAME_RC to its exit
# code ("running" if it did not end). Only the shell that started the game can collect its code,
# so call it directly, never inside $(...). Message boxes the game opens meanwhile are closed
# (close_messages).
wait_exit() {
    GAME_RC=running
    for _ in $(seq $(( $1 * 10 * E2E_PATIENCE ))); do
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
pixel() { "$LOOKS" "$1" pixel "$2" "$3"; }

# Mean brightness 0..255 of a w x h region at (x, y) of a screenshot.
region_mean() { "$LOOKS" "$1" mean "$2" "$3" "$4" "$5"; }

# Mean of one channel (r, g or b) over a region.
region_channel() { "$LOOKS" "$1" channel "$2" "$3" "$4" "$5" "$6"; }

# True when two screenshots differ inside a region.
region_differs() { "$LOOKS" differs "$1" "$2" "$3" "$4" "$5" "$6"; }

mouse_to() { xdotool mousemove --window "$WID" "$1" "$2"; }

# Holds a mouse button or key for about 150 ms, as a person does.
click() { xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; }
press() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; }
# Holds key $1 for $2 seconds, in one xdotool run (a second run would add its start-up time).
hold() { xdotool keydown "$1" sleep "$2" keyup "$1"; sleep 0.1; }
# Starts the game, waits for the menu and clicks PLAY; waits for the wave intro.
start_and_press_play() {
    start_game
    await_shot 40 "$E2E_NAME-menu" menu_showing || fail "no menu after the start: $SEEN"
    mouse_to 280 232
    sleep 0.3
    click
    await_shot 20 "$E2E_NAME-intro" intro_showing || fail "PLAY did not show the wave intro: $SEEN"
}

# From the menu, with the keys alone: Up (from no item) chooses PLAY, Return takes it, Space leaves
# the wave intro; once the life icon has landed the shooter is held down onto the bottom edge,
# below every field row.
keys_start_wave() {
    press Up
    sleep 0.3
    press Return
    await_shot 20 keys-intro intro_showing || fail "Up and Return did not take PLAY: $SEEN"
    press space
    await_shot 30 keys-field field_showing || fail "Space did not leave the wave intro: $SEEN"
    await_shot 10 keys-wave-start shooter_at_start || fail "the wave's shooter did not come to its start: $SEEN"
    hold Down 0.8
}

# The game played on to its game-over screen, whose screenshot OVER then names. Each look (a
# screenshot named $1) is sorted by the test's own screen_kind; "$2" is run after a look that
# shows play and "$3 KIND" after any other. Each new kind of screen is told with its time.
play_until_over() {
    local s kind last=""
    OVER=""
    for _ in $(seq 400); do
        s=$(shot "$1")
        kind=$(screen_kind "$s")
        [ "$kind" = "$last" ] || echo "$SECONDS s: $kind"
        last=$kind
        if [ "$kind" = gameover ]; then OVER=$s; break; fi
        if [ "$kind" = playing ]; then "$2"; else "$3" "$kind"; fi
    done
    [ -n "$OVER" ] || fail "the game did not end (last screen: $kind)"
    cp "$OVER" "$SHOTS/$1-over.png"
}

# Waits up to $1 seconds (whole seconds, times the patience) until the command "$2 ..." succeeds,
# trying it every 0.2 s. Checks set SEEN to what they saw, so that a failure can say what was seen
# last.
await() {
    local end=$(( $(date +%s) + $1 * E2E_PATIENCE ))
    shift
    SEEN=""
    while :; do
        "$@" && return 0
        [ "$(date +%s)" -lt "$end" ] || return 1
        sleep 0.2
    done
}

# A screenshot named $2 taken again until the check "$3 ..." (given its path last) passes, within
# $1 seconds; SHOT is the last screenshot taken.
await_shot() {
    local secs=$1
    shift
    await "$secs" taken_passes shot "$@"
}
# The same where the picture is scaled up: GAME_SCALE x GAME_SCALE screen pixels make one game
# pixel. game_shot takes screenshot $1 and prints its game-sized copy ($1-game.png), which is what
# the check is given and what SHOT names.
GAME_SCALE=1
await_game_shot() {
    local secs=$1
    shift
    await "$secs" taken_passes game_shot "$@"
}
game_shot() {
    local big
    big=$(shot "$1")
    convert "$big" -sample "$(( 100 / GAME_SCALE ))%" "$SHOTS/$1-game.png"
    echo "$SHOTS/$1-game.png"
}
# Takes a screenshot with $1 (shot or game_shot), named $2, and runs the check "$3 ..." on it.
taken_passes() {
    local take=$1 name=$2
    shift 2
    SHOT=$("$take" "$name") || { SEEN="no screenshot"; return 1; }
    "$@" "$SHOT"
}
# A check for await_shot: the screenshot differs from $1 in the box (x, y, w, h).
differs_from() { SEEN="as $1 in $2 $3 $4 $5"; region_differs "$1" "$6" "$2" "$3" "$4" "$5"; }

# The menu, waited for (up to $2 seconds) until it has faded in and stands still: two screenshots
# 0.3 s apart are the same. SHOT (named $1) is then a menu to compare later screens with.
await_menu() {
    local name=$1 secs=${2:-40}
    await_shot "$secs" "$name" menu_showing || fail "no menu: $SEEN"
    await 5 menu_still "$name" || fail "the menu does not stand still: $SEEN"
}
menu_still() {
    local before
    before=$SHOT
    cp "$before" "$WORK/still-before.png"
    sleep 0.3
    SHOT=$(shot "$1") || { SEEN="no screenshot"; return 1; }
    SEEN="the menu changed within 0.3 s"
    ! region_differs "$WORK/still-before.png" "$SHOT" 0 0 640 480
}

# Checks of what a screenshot (the game's 640 x 480 picture) shows; each sets SEEN.
# The menu: the title picture at the top, the four cyan items, black below them on the left.
menu_showing() {
    local top bg y blue items=""
    top=$(region_mean "$1" 20 10 600 200)
    bg=$(region_mean "$1" 0 300 200 150)
    for y in 220 280 340 400; do items="$items $(region_channel "$1" b 255 "$y" 110 24)"; done
    SEEN="title mean $top, background mean $bg, item blues$items"
    [ "$top" -gt 10 ] && [ "$bg" -lt 5 ] || return 1
    for blue in $items; do [ "$blue" -gt 5 ] || return 1; done
}
# The opening caption: light text near (250, 240) on black.
caption_showing() {
    local text black
    text=$(region_max "$1" 240 190 230 60)
    black=$(region_mean "$1" 0 0 640 200)
    SEEN="caption brightest $text, mean above it $black"
    [ "$text" -gt 60 ] && [ "$black" -lt 3 ]
}
# The settings screen: its "Settings" title and the "Play Area" heading.
settings_showing() {
    local title heading
    title=$(region_mean "$1" 10 10 160 40)
    heading=$(region_channel "$1" b 150 362 100 22)
    SEEN="title mean $title, Play Area heading blue $heading"
    [ "$title" -gt 40 ] && [ "$heading" -gt 20 ]
}
# The game-over screen asking for a name: its white title and the name's box.
game_over_named() { [ "$(region_max "$1" 250 20 140 25)" -gt 200 ] && [ "$(pixel "$1" 204 244)" = "63 63 116" ]; }
# The table of the best ten with the game just named on its first row.
table_first_row() { SEEN="pixel $(pixel "$1" 44 160) at the first row"; [ "$SEEN" = "pixel 63 63 116 at the first row" ]; }
# The wave intro: its "Level" title in the middle.
intro_showing() {
    local title
    title=$(region_mean "$1" 250 205 140 35)
    SEEN="intro title mean $title"
    [ "$title" -gt 60 ]
}
# A wave being played: the grass green field, the status bar line and the shooter in its zone.
field_showing() {
    local g r line at
    g=$(region_channel "$1" g 0 0 640 340)
    r=$(region_channel "$1" r 0 0 640 340)
    line=$(region_mean "$1" 20 452 600 1)
    at=$(shooter_x "$1")
    SEEN="field green $g red $r, status line $line, shooter at $at"
    [ "$g" -gt "$r" ] && [ "$line" -gt 120 ] && [ "$at" != none ]
}
# The shooter is on the screen.
shooter_seen() { SEEN="shooter at $(shooter_x "$1")"; [ "$(shooter_x "$1")" != none ]; }
# The lives animation is over: its icon rises at game x 339 and lands on the shooter's start place
# (x 320, seen as the middle of its coloured pixels, 330), where the wave begins with the shooter.
shooter_at_start() {
    local x
    x=$(shooter_x "$1")
    SEEN="shooter or life icon at $x"
    [ "$x" != none ] && [ "$x" -ge 326 ] && [ "$x" -le 334 ]
}
# The pause screen over a wave whose unpaused screenshot is $1: dimmed, with its "Paused" title.
paused_showing() {
    local before after title
    before=$(region_mean "$1" 0 0 640 180)
    after=$(region_mean "$2" 0 0 640 180)
    title=$(region_mean "$2" 240 200 160 40)
    SEEN="field mean $after (unpaused $before), title mean $title"
    [ "$after" -lt $(( before * 3 / 4 )) ] && [ "$title" -gt 60 ]
}
# The field brighter than on the pause screenshot $1: the wave goes on.
resumed_showing() {
    local paused now
    paused=$(region_mean "$1" 0 0 640 180)
    now=$(region_mean "$2" 0 0 640 180)
    SEEN="field mean $now (paused $paused)"
    [ "$now" -gt "$paused" ]
}
# Pointer-following legs: the shooter seen on the screen must travel at least 90 % of the hand's
# motion the same way (waited for: a loaded machine draws late, but motion the game lost never
# arrives). FOLLOW_SCALE screen pixels make one game pixel; FOLLOW_SHOT takes the screenshots
# (await_shot, or a test's own for a scaled picture); FOLLOWED sums up the legs.
FOLLOW_SCALE=1
FOLLOW_SHOT=await_shot
FOLLOWED=""
LAST_X=""
moved_enough() {
    local after
    after=$(shooter_x "$1")
    SEEN="shooter at $after (from $before)"
    [ "$after" != none ] || return 1
    moved=$(( after - before ))
    LAST_X=$after
    [ $(( moved * dx )) -gt 0 ] && [ "${moved#-}" -ge $(( want * 9 / 10 )) ]
}
# One leg named $1: the hand moves by $2, $3 screen pixels in small steps.
follow_leg() {
    local name=$1 dy=$3
    dx=$2
    want=$(( ${dx#-} / FOLLOW_SCALE ))
    # Where the last leg's look left the shooter, or a fresh look (fewer looks: the wave goes on).
    if [ -n "$LAST_X" ]; then
        before=$LAST_X
    else
        $FOLLOW_SHOT 5 "$E2E_NAME-follow-$name-from" shooter_seen || fail "$name: no shooter on the screen"
        before=$(shooter_x "$SHOT")
    fi
    hand_move "$dx" "$dy"
    sleep 0.3
    $FOLLOW_SHOT 3 "$E2E_NAME-follow-$name-to" moved_enough \
        || fail "$name: the shooter moved ${moved:-?} game px for a hand motion of $dx screen px ($SEEN)"
    FOLLOWED="$FOLLOWED $name:${moved#-}/$want"
    echo "$name: hand ${dx#-} screen px, shooter ${moved#-} game px"
}
# Window checks, by window id; each sets SEEN.
# The window's size is $2 x $3.
window_size_is() {
    local size
    size=$(xwininfo -id "$1" 2>/dev/null | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
    SEEN="size $size"
    [ "$size" = "$2x$3" ]
}
# The game's window shown at W x H ($1, $2), found again: the game's first window may give way to
# another when its display mode is set, and the old one may still be on its way out.
window_at() {
    window_showing 1 || { SEEN="no viewable window; $(windows_seen)"; return 1; }
    window_size_is "$WID" "$1" "$2"
}
# What a failed window check saw: each window of the game's name, mapped or not, and whether the
# game still runs.
windows_seen() {
    local w found="" game="the game runs"
    for w in $(xdotool search --name Scolopendra 2>/dev/null || true); do
        found="$found $w:$(xwininfo -id "$w" 2>/dev/null | awk '/Map State:/ { m = $3 } /Width:/ { w = $2 } /Height:/ { h = $2 } END { print m "," w "x" h }')"
    done
    kill -0 "${GAME_PID:-0}" 2>/dev/null || game="the game has ended: $(tail -c 300 "$WORK/game.log" 2>/dev/null)"
    echo "windows named Scolopendra:${found:- none}; $game"
}
# The window's property $2, as xprop prints it, holds the text $3.
property_has() {
    SEEN=$(xprop -id "$1" "$2" 2>&1 | head -c 200)
    grep -qF -- "$3" <<<"$SEEN"
}
# The file $1 exists and is not empty.
file_written() {
    SEEN=$(ls -l "$1" 2>&1)
    [ -s "$1" ]
}
# Escape in a wave shows the pause screen (screenshot $1, in SHOT), dimmed from the wave's
# screenshot $2. A wave's first seconds may still be the lives animation, which reads no key: an
# Escape lost there is pressed once more, only after the wave has shown no pause for 5 s.
pause_wave() {
    press Escape
    if ! await_shot 5 "$1" paused_showing "$2"; then
        press Escape
        await_shot 5 "$1" paused_showing "$2" || fail "Escape in a wave did not pause it: $SEEN"
    fi
}
# From a wave: Escape pauses it, Escape on the pause screen goes back to the menu (waited for).
leave_wave() {
    pause_wave "$E2E_NAME-leaving-paused" "$(shot "$E2E_NAME-leaving")"
    press Escape
    await_shot 10 "$E2E_NAME-back-to-menu" menu_showing || fail "Escape twice in a wave did not go back to the menu: $SEEN"
}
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
region_max() { "$LOOKS" "$1" max "$2" "$3" "$4" "$5"; }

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
    box=$("$LOOKS" "$1" box 5FCDE4 0 360 640 92)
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
# Waits (up to 5 s, times the patience) for a window of that name that is mapped and viewable: the
# old one may still be on its way out.
refind_window() {
    window_showing 5 || fail "the game window is gone: $(cat "$WORK/game.log")"
    xdotool windowfocus "$WID" 2>/dev/null || true
}

# True (with WID set) once a window of the game's name is mapped and viewable, within $1 seconds
# (times the patience).
window_showing() {
    local w
    for _ in $(seq $(( $1 * 10 * E2E_PATIENCE ))); do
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
