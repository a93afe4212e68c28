#!/usr/bin/env bash
# On a 1920 x 1080 desktop with a window manager (openbox, focus following the pointer): the window
# is 1280 x 960 with the picture at 2x in sharp 2 x 2 blocks, named "Scolopendra", class
# "scolopendra", with the game's icon; the menu where 2x puts it; the shooter following small
# pointer steps at 2x, along the zone's edge too; no pause while the pointer moves in the picture,
# the pause when another window takes the focus; full screen filling the display at 2x, centred,
# black around; the close button (from the settings screen, the menu and a wave) ending the game
# with exit code 0 and settings.bin kept.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" 1920x1080

cat >"$WORK/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>yes</followMouse><focusDelay>0</focusDelay>
    <underMouse>yes</underMouse><raiseOnFocus>no</raiseOnFocus></focus>
  <placement><policy>Smart</policy></placement>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
</openbox_config>
EOF
start_wm "$WORK/rc.xml"
OTHER_PID=""
trap 'kill "$OTHER_PID" 2>/dev/null || true; e2e_cleanup' EXIT

# A screenshot ($1) and its game-sized copy ($1-game.png, one pixel per 2 x 2 block); prints the copy.
game_shot() {
    local big
    big=$(shot "$1")
    convert "$big" -sample 50% "$SHOTS/$1-game.png"
    echo "$SHOTS/$1-game.png"
}
# True when every 2 x 2 block of a screenshot is one colour: the picture is sharp and at 2x.
sharp_2x() {
    convert "$1" -sample 50% -sample 200% "$WORK/blocks.png"
    [ "$(compare -metric AE "$1" "$WORK/blocks.png" null: 2>&1 | cut -d' ' -f1)" = 0 ]
}
# Moves the pointer to game pixel (x, y) in small steps (window pixels are twice as many).
glide_game() { glide_to $(( $1 * 2 )) $(( $2 * 2 )); }
settings_bytes() { od -An -tu1 "$WORK/settings.bin" | tr -s ' '; }
# Closes the game's window as a desktop does ($1: a way to close it); exit code 0, settings.bin kept.
close_and_check() {
    local before
    before=$(settings_bytes)
    "$@"
    wait_exit 8
    [ "$GAME_RC" = 0 ] || fail "closing the window ($*) ended the game with $GAME_RC: $(cat "$WORK/game.log")"
    [ "$(settings_bytes)" = "$before" ] || fail "settings.bin changed on closing ($*): $(settings_bytes)"
}
alt_f4() { xdotool key --clearmodifiers alt+F4; }
wm_close() { wmctrl -i -c "$WID"; }

# --- the window --------------------------------------------------------------------------------
start_game
eval "$(xwininfo -id "$WID" | awk '/Width:/ { print "W=" $2 } /Height:/ { print "H=" $2 }')"
[ "$W" = 1280 ] && [ "$H" = 960 ] || fail "the window is $W x $H, not 1280 x 960"
xprop -id "$WID" WM_NAME | grep -q '"Scolopendra"' || fail "the title is not Scolopendra: $(xprop -id "$WID" WM_NAME)"
xprop -id "$WID" WM_CLASS | grep -q '"scolopendra", "scolopendra"' || fail "no class scolopendra: $(xprop -id "$WID" WM_CLASS)"
xprop -id "$WID" _NET_WM_ICON | grep -q 'Icon (64 x 64)' || fail "no 64 x 64 icon on the window"
eval "$(xdotool getwindowgeometry --shell "$WID" | grep -E '^(X|Y)=')"
[ "$X" -ge 0 ] && [ "$Y" -gt 0 ] && [ $(( Y + 960 )) -le 1080 ] || fail "the window is not on the desktop at $X, $Y"

sleep 5.5
menu=$(game_shot desktop-menu-2x)
sharp_2x "$SHOTS/desktop-menu-2x.png" || fail "the menu is not drawn in sharp 2 x 2 blocks"
[ "$(region_mean "$menu" 20 10 600 200)" -gt 10 ] || fail "no title picture at the top of the menu at 2x"
for y in 220 280 340 400; do
    [ "$(region_channel "$menu" b 255 "$y" 110 24)" -gt 5 ] || fail "no menu item at game y $y at 2x"
done
[ "$(region_mean "$menu" 0 300 200 150)" -lt 5 ] || fail "the menu background is not black at 2x"

# --- the settings screen in full screen, closed there --------------------------------------------
glide_game 290 292
sleep 0.2
click
sleep 0.8
glide_game 320 365
sleep 0.2
click
sleep 2
window_showing 5 || fail "no window after the switch to full screen"
eval "$(xwininfo -id "$WID" | awk '/Width:/ { print "W=" $2 } /Height:/ { print "H=" $2 }')"
[ "$W" = 1920 ] && [ "$H" = 1080 ] || fail "full screen is $W x $H, not the display's 1920 x 1080"
full="$SHOTS/desktop-full-screen.png"
import -window root "$full"
convert "$full" -crop 1280x960+320+60 +repage "$WORK/picture.png"
sharp_2x "$WORK/picture.png" || fail "full screen does not show the picture in sharp 2 x 2 blocks at (320, 60)"
convert "$WORK/picture.png" -sample 50% "$SHOTS/desktop-full-screen-game.png"
fullgame="$SHOTS/desktop-full-screen-game.png"
[ "$(region_mean "$fullgame" 10 10 160 40)" -gt 40 ] || fail "no \"Settings\" title in full screen at 2x"
[ "$(region_channel "$fullgame" g 265 352 24 24)" -gt 30 ] || fail "Full Screen is not ticked in full screen"
for strip in "0 0 320 1080" "1600 0 320 1080" "320 0 1280 60" "320 1020 1280 60"; do
    [ "$(region_max "$full" $strip)" = 0 ] || fail "the border $strip around the full-screen picture is not black"
done
# Full screen has no frame to close: back to the window (Windowed at game (332, 389), on the
# screen at (320, 60) + 2x), then its close button, still on the settings screen.
eval "$(xdotool getmouselocation --shell | grep -E '^(X|Y)=')"
glide_steps "$X" "$Y" $(( 320 + 2 * 332 )) $(( 60 + 2 * 389 ))  # the full-screen window is at (0, 0)
sleep 0.3
click
sleep 2
refind_window
eval "$(xwininfo -id "$WID" | awk '/Width:/ { print "W=" $2 } /Height:/ { print "H=" $2 }')"
[ "$W" = 1280 ] && [ "$H" = 960 ] || fail "the window came back as $W x $H, not 1280 x 960"
close_and_check wm_close

# --- a wave at 2x: the shooter follows the hand; focus ------------------------------------------
start_game
sleep 5.5
glide_game 280 232
sleep 0.3
click
sleep 1.6
press space
sleep 5.5

SEEN=""
leg() {  # moves by dx, dy screen pixels; the shooter must follow 90 % of the motion (dx / 2 game pixels)
    local name=$1 dx=$2 dy=$3 before after moved want
    before=$(shooter_x "$(game_shot "desktop-follow-$name-from")")
    hand_move "$dx" "$dy"
    sleep 0.3
    after=$(shooter_x "$(game_shot "desktop-follow-$name-to")")
    [ "$before" != none ] && [ "$after" != none ] || fail "$name: no shooter on the screen ($before, $after)"
    moved=$(( after - before ))
    want=$(( ${dx#-} / 2 ))
    SEEN="$SEEN $name:${moved#-}/$want"
    [ $(( moved * dx )) -gt 0 ] && [ "${moved#-}" -ge $(( want * 9 / 10 )) ] \
        || fail "$name: the shooter moved $moved game px for a hand motion of $dx screen px at 2x"
}
hand_move 0 -16
sleep 0.2
leg free-left -240 0
leg free-right 240 0
hand_move 0 80     # down against the bottom edge of the zone, then along it while pushing down
sleep 0.2
leg edge-left -240 60
leg edge-right 240 60
echo "the shooter follows the hand at 2x (game px moved / hand motion):$SEEN"
wave=$(game_shot desktop-wave-2x)
sharp_2x "$SHOTS/desktop-wave-2x.png" || fail "the wave is not drawn in sharp 2 x 2 blocks"
[ "$(region_channel "$wave" g 0 0 640 340)" -gt "$(region_channel "$wave" r 0 0 640 340)" ] \
    || fail "the playfield is not grass green at 2x"
[ "$(region_mean "$wave" 0 0 640 180)" -gt 40 ] || fail "the wave is dimmed: it paused while the pointer moved in the picture"

# Another window takes the focus: the wave pauses as on Escape.
xmessage -geometry +1500+200 "another window" &
OTHER_PID=$!
sleep 1.5
paused=$(game_shot desktop-focus-lost)
[ "$(region_mean "$paused" 0 0 640 180)" -lt "$(( $(region_mean "$wave" 0 0 640 180) * 3 / 4 ))" ] \
    || fail "the wave did not pause when another window took the focus"
[ "$(region_mean "$paused" 240 200 160 40)" -gt 60 ] || fail "no \"Paused\" title after the focus was lost"
# Back to the game (the pointer into its picture gives it the focus again) and fire resumes.
xdotool windowactivate "$WID" 2>/dev/null || true
glide_game 320 400
sleep 0.5
click
sleep 1
resumed=$(game_shot desktop-focus-resumed)
[ "$(region_mean "$resumed" 0 0 640 180)" -gt "$(region_mean "$paused" 0 0 640 180)" ] \
    || fail "fire did not resume the wave after the focus came back"
hand_move -60 0
hand_move 60 -20
sleep 0.5
still=$(game_shot desktop-focus-kept)
[ "$(region_mean "$still" 0 0 640 180)" -gt "$(region_mean "$paused" 0 0 640 180)" ] \
    || fail "the wave paused again while the pointer moved in the picture"
close_and_check wm_close

# --- the close button on the menu ----------------------------------------------------------------
start_game
sleep 5.5
close_and_check alt_f4
echo "desktop at 1920 x 1080: window 1280 x 960, full screen 1920 x 1080, focus pause, close button: ok"
