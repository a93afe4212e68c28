#!/usr/bin/env bash
# A first start: the opening caption fades, the menu appears, hovering magnifies and dings,
# Escape quits with exit code 0, and settings.bin holds the defaults.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# PLAY magnified: the screenshot differs from the menu's where PLAY stands.
play_magnified() { SEEN="PLAY as on the menu"; region_differs "$menu" "$1" 255 208 130 48; }
ding_since() { SEEN="$(audio_nonzero_since "$1") bytes of sound"; [ "$(audio_nonzero_since "$1")" -gt 1000 ]; }

# The opening caption stands for about three seconds. Screenshots are taken back to back in the
# background from the window's first appearance and looked at in order, so on a loaded machine the
# time a look takes cannot skip past it.
FRAMES="$WORK/frames"
mkdir "$FRAMES"
start_game
(
    i=0
    while [ "$i" -lt 400 ]; do
        if import -window "$WID" "$FRAMES/taking.png" 2>/dev/null; then
            mv "$FRAMES/taking.png" "$FRAMES/$(printf %04d "$i").png"
            i=$(( i + 1 ))
        else
            sleep 0.05  # the window not yet shown
        fi
    done
) &
CAPTURE_PID=$!
trap 'kill "$CAPTURE_PID" 2>/dev/null || true; e2e_cleanup' EXIT
# Looks at the frames taken since the last look, in order: true once one shows the caption, or the
# menu has come (the caption missed); SEEN says what was seen last.
frame_seen=""
next_frames() {
    local f
    while :; do
        f="$FRAMES/$(printf %04d "$looked").png"
        [ -s "$f" ] || { SEEN="${frame_seen:-no frame yet}"; return 1; }
        looked=$(( looked + 1 ))
        if caption_showing "$f"; then cp "$f" "$SHOTS/startup-caption.png"; frame_seen=caption; return 0; fi
        frame_seen="frame $looked: $SEEN"
        if [ "$(region_mean "$f" 20 10 600 200)" -gt 10 ] && menu_showing "$f"; then
            frame_seen=menu
            SEEN="the menu came in frame $looked with no caption before it"
            return 0
        fi
    done
}
looked=0
await 30 next_frames || fail "no opening caption near (250, 240) on black: $SEEN"
kill "$CAPTURE_PID" 2>/dev/null || true
[ "$frame_seen" = caption ] || fail "no opening caption near (250, 240) on black: $SEEN"

await_shot 40 menu menu_showing || fail "no menu (title picture, four items, black ground): $SEEN"
await_menu menu
menu=$SHOT
for y in 220 280 340 400; do
    [ "$(region_channel "$menu" r 255 "$y" 110 24)" -lt "$(region_channel "$menu" b 255 "$y" 110 24)" ] \
        || fail "menu item at y $y is not cyan"
done

mouse_to 500 150
sleep 0.3
before=$(audio_size)
mouse_to 280 232
await_shot 5 menu-hover-play play_magnified || fail "PLAY is not magnified under the pointer"
await 5 ding_since "$before" || fail "no ding when PLAY is hovered: $SEEN"

press Escape
wait_exit 5
[ "$GAME_RC" = 0 ] || fail "Escape did not end the game with code 0 (got $GAME_RC): $(cat "$WORK/game.log")"
[ "$(od -An -tu1 "$WORK/settings.bin" | tr -s ' ')" = " 128 128 1" ] || fail "settings.bin is not 128 128 1"
echo "startup and menu: ok"
