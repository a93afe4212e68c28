#!/usr/bin/env bash
# The best-ten table through a game played to its end. The table starts as the game keeps one: an
# earlier recorded game put in by the replay tool (which replays it to its score first). A game quit
# from the pause screen ends without the table. Then a game played to its end: wave 1 won by sweeping
# the field with the fire button held (the bonus screen, a press for the rest, one to go on), then the
# shooter stood in the spider's way until the last life is gone. The game-over screen asks for a name;
# the name typed shows on a bar in the table beside the earlier game; fire goes on to the menu; both
# games are in scores.bin. A damaged table is set aside, named on standard error, and the game starts.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# What the screen shows: gameover, bonus, playing or other (intro, transition, death).
screen_kind() {
    local left centre
    if [ "$(region_mean "$1" 0 0 640 340)" -gt 50 ]; then
        echo playing
        return
    fi
    left=$(region_max "$1" 20 15 120 25)
    centre=$(region_max "$1" 250 20 140 25)
    # The game-over screen: its white title and the name box or the table's line under the headings.
    if game_over_named "$1" || { [ "$centre" -gt 200 ] && [ "$(pixel "$1" 45 150)" = "200 200 200" ]; }; then
        echo gameover
    elif [ "$left" -gt 200 ] && [ "$centre" -lt 200 ]; then
        echo bonus
    else
        echo other
    fi
}

# Centre x of the spider on the field (the red of its eyes and body, nowhere else in wave 2), or none.
spider_x() {
    local box w x
    box=$("$LOOKS" "$1" box AC3232 0 0 640 440)
    w=${box%%x*}
    x=${box#*+}
    x=${x%%+*}
    if [ "$w" -lt 2 ] || [ "$w" -gt 40 ]; then echo none; else echo $(( x + w / 2 )); fi
}

# From the wave intro of a new game to the game-over screen (its screenshot in OVER).
play_to_game_over() {
    local phase=sweep held=no kind s last="" before sx px dx
    OVER=""
    sleep 4
    # Wave 1 won and three lives lost take some five minutes of play; eight are the deadline.
    local until=$(( SECONDS + 480 ))
    while [ "$SECONDS" -lt "$until" ]; do
        s=$(shot game)
        kind=$(screen_kind "$s")
        [ "$kind" = "$last" ] || echo "$SECONDS s: $kind"
        before=$last
        last=$kind
        if [ "$kind" = gameover ]; then OVER=$s; break; fi
        # The bonus screen waits for a press; a frame of the tiles that reveal a wave can look like
        # it for a moment, so it counts once two looks in a row show it.
        if [ "$kind" = bonus ] && [ "$before" = bonus ]; then
            # Wave 1 is won: a fresh press adds the rest of the bonus, the next one starts wave 2.
            xdotool mouseup 1
            held=no
            sleep 0.3; click; sleep 0.4; click
            phase=chase
            continue
        fi
        if [ "$kind" != playing ]; then
            # The wave intro after a lost life waits for the button to be let go.
            [ "$held" = no ] || xdotool mouseup 1
            held=no
            sleep 0.3
            continue
        fi
        if [ "$phase" = sweep ]; then
            [ "$held" = yes ] || xdotool mousedown 1
            held=yes
            hand_move 200 0; hand_move -400 0; hand_move 200 0
        else
            sx=$(spider_x "$s")
            px=$(shooter_x "$s")
            if [ "$sx" != none ] && [ "$px" != none ]; then
                dx=$(( sx - px ))
                [ "${dx#-}" -gt 4 ] && hand_move "$dx" 0
            fi
        fi
    done
    xdotool mouseup 1
    [ -n "$OVER" ] || fail "the game did not end (last screen: $kind)"
}

# Rows of the table on the game-over screen: which one stands on the bar, and whether a row holds text.
bar_row() {
    local r
    for r in 0 1 2 3 4 5 6 7 8 9; do
        [ "$(pixel "$1" 44 $(( 160 + r * 28 )))" = "63 63 116" ] && { echo "$r"; return; }
    done
    echo none
}
row_has_text() { [ "$(region_max "$1" 300 $(( 156 + $2 * 28 )) 100 20)" -gt 150 ]; }

# Checks of the game-over screen (each sets SEEN).
name_entry_showing() {
    local heading box
    heading=$(region_max "$1" 200 150 240 30)
    box=$(pixel "$1" 204 244)
    SEEN="heading brightest $heading, name box pixel $box"
    [ "$heading" -gt 60 ] && [ "$box" = "63 63 116" ]
}
name_shows() { SEEN="the name box as before typing"; region_differs "$naming" "$1" 205 245 230 25; }
# The table with the new entry on a bar in row $1 (or "0 1": either) and rows with text up to $2.
table_showing() {
    local rows=$1 last=$2 bar r
    bar=$(bar_row "$3")
    SEEN="bar in row $bar, rows with text:"
    for r in 0 1 2; do row_has_text "$3" "$r" && SEEN="$SEEN $r"; done
    [[ " $rows " == *" $bar "* ]] || return 1
    for r in $(seq 0 "$last"); do row_has_text "$3" "$r" || return 1; done
}

TOP=$(cd "$(dirname "$0")/../.." && pwd)
"$GAME_SRC/../tools/replaygame" --put "$WORK/scores.bin" "Earlier" "$TOP/tests/replay/fixtures/short-game.rec" \
    >"$WORK/put.log" 2>&1 || fail "the earlier game could not be put into a table: $(cat "$WORK/put.log")"
kept=$(md5sum <"$WORK/scores.bin")

# A game quit from the pause screen ends without the table.
start_and_press_play
press space
await_shot 30 scores-paused-field field_showing || fail "no playfield: $SEEN"
leave_wave  # waits for the menu
[ "$(md5sum <"$WORK/scores.bin")" = "$kept" ] || fail "scores.bin changed without a new entry"

# The next game, played to its end, goes into the table beside the earlier one.
glide_to 280 232
sleep 0.3
click
await_shot 20 scores-next-intro intro_showing || fail "PLAY did not start the next game: $SEEN"
play_to_game_over
cp "$OVER" "$SHOTS/scores-game-over.png"
await_shot 5 scores-name-entry name_entry_showing || fail "no heading over a name box: $SEEN"
naming=$SHOT
for k in shift+z e d space 4 2 exclam; do press "$k"; sleep 0.05; done
await_shot 5 scores-name-typed name_shows || fail "the typed name does not show"
press Return
await_shot 5 scores-table table_showing "0 1" 1 \
    || fail "the table does not show both games, the new one on a bar in the first two rows: $SEEN"
click  # fire goes on to the menu
await_shot 5 scores-back-to-menu-by-fire menu_showing || fail "fire did not go on to the menu: $SEEN"
quit_from_menu "the game did not end with code 0 after the table"
head -c 8 "$WORK/scores.bin" | grep -q SCOLOTOP || fail "scores.bin is not a score table"
grep -q "Zed 42" "$WORK/scores.bin" || fail "the name typed is not in scores.bin"
grep -q "Earlier" "$WORK/scores.bin" || fail "the earlier game is gone from scores.bin"
! grep -q "score table" "$WORK/game.log" || fail "the kept table was not trusted: $(cat "$WORK/game.log")"
ls "$WORK" | grep -q damaged && fail "the kept table was set aside"

# A damaged table is not trusted: set aside with its bytes, named on standard error, the game goes on.
head -c 300 /dev/urandom >"$WORK/scores.bin"
damaged=$(md5sum <"$WORK/scores.bin")
start_game
await_shot 40 scores-damaged-menu menu_showing || fail "no menu with a damaged table: $SEEN"
quit_from_menu "the game did not end with code 0 after a damaged table"
aside=$(ls "$WORK" | grep '^scores.bin.damaged-' || true)
[ -n "$aside" ] || fail "the damaged table was not set aside: $(ls "$WORK")"
[ "$(md5sum <"$WORK/$aside")" = "$damaged" ] || fail "the damaged table was not kept as it was"
grep -q "$aside" "$WORK/game.log" || fail "no message names $aside: $(cat "$WORK/game.log")"
echo "game over, name entry, table and the kept file: ok"
