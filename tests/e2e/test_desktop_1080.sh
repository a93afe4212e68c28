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
# game_shot taken again until the check "$3 ..." passes on the copy, within $1 seconds (SHOT: the copy).
await_game_shot() {
    local secs=$1 name=$2
    shift 2
    await "$secs" game_shot_passes "$name" "$@"
}
game_shot_passes() {
    local name=$1
    shift
    SHOT=$(game_shot "$name") || { SEEN="no screenshot"; return 1; }
    "$@" "$SHOT"
}
# The game's window shown at W x H ($1, $2), found again: a new display mode may bring a new window
# and the old one may still be on its way out.
window_at() { window_showing 1 && window_size_is "$WID" "$1" "$2"; }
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
await 5 window_size_is "$WID" 1280 960 || fail "the window is not 1280 x 960: $SEEN"
await 5 property_has "$WID" WM_NAME '"Scolopendra"' || fail "the title is not Scolopendra: $SEEN"
await 5 property_has "$WID" WM_CLASS '"scolopendra", "scolopendra"' || fail "no class scolopendra: $SEEN"
await 5 property_has "$WID" _NET_WM_ICON 'Icon (64 x 64)' || fail "no 64 x 64 icon on the window: $SEEN"
eval "$(xdotool getwindowgeometry --shell "$WID" | grep -E '^(X|Y)=')"
[ "$X" -ge 0 ] && [ "$Y" -gt 0 ] && [ $(( Y + 960 )) -le 1080 ] || fail "the window is not on the desktop at $X, $Y"

await_game_shot 40 desktop-menu-2x menu_showing || fail "no menu (title picture, items, black ground) at 2x: $SEEN"
sharp_2x "$SHOTS/desktop-menu-2x.png" || fail "the menu is not drawn in sharp 2 x 2 blocks"

# --- the settings screen in full screen, closed there --------------------------------------------
glide_game 290 292
sleep 0.2
click
sleep 0.8
glide_game 320 365
sleep 0.2
click
await 8 window_at 1920 1080 || fail "no full-screen window of the display's 1920 x 1080: $SEEN"
full="$SHOTS/desktop-full-screen.png"
fullgame="$SHOTS/desktop-full-screen-game.png"
# The settings screen at (320, 60) at 2x, with its title and Full Screen ticked.
full_settings() {
    local title tick
    rm -f "$full"
    import -window root "$full" 2>/dev/null || { SEEN="no screenshot"; return 1; }
    convert "$full" -crop 1280x960+320+60 +repage "$WORK/picture.png"
    convert "$WORK/picture.png" -sample 50% "$fullgame"
    title=$(region_mean "$fullgame" 10 10 160 40)
    tick=$(region_channel "$fullgame" g 265 352 24 24)
    SEEN="title mean $title, tick green $tick"
    [ "$title" -gt 40 ] && [ "$tick" -gt 30 ]
}
await 10 full_settings || fail "no \"Settings\" title with Full Screen ticked in full screen at 2x: $SEEN"
sharp_2x "$WORK/picture.png" || fail "full screen does not show the picture in sharp 2 x 2 blocks at (320, 60)"
for strip in "0 0 320 1080" "1600 0 320 1080" "320 0 1280 60" "320 1020 1280 60"; do
    [ "$(region_max "$full" $strip)" = 0 ] || fail "the border $strip around the full-screen picture is not black"
done
# Full screen has no frame to close: back to the window (Windowed at game (332, 389), on the
# screen at (320, 60) + 2x), then its close button, still on the settings screen.
eval "$(xdotool getmouselocation --shell | grep -E '^(X|Y)=')"
glide_steps "$X" "$Y" $(( 320 + 2 * 332 )) $(( 60 + 2 * 389 ))  # the full-screen window is at (0, 0)
sleep 0.3
click
await 8 window_at 1280 960 || fail "the window did not come back at 1280 x 960: $SEEN"
xdotool windowfocus "$WID" 2>/dev/null || true
close_and_check wm_close

# --- a wave at 2x: the shooter follows the hand; focus ------------------------------------------
start_game
await_game_shot 40 desktop-wave-menu menu_showing || fail "no menu for the wave at 2x: $SEEN"
glide_game 280 232
sleep 0.3
click
await_game_shot 20 desktop-wave-intro intro_showing || fail "PLAY did not show the wave intro at 2x: $SEEN"
press space
await_game_shot 30 desktop-wave-field field_showing || fail "no playfield with the shooter at 2x: $SEEN"
await_game_shot 10 desktop-wave-start shooter_at_start || fail "the life icon did not land on the shooter's place at 2x: $SEEN"
sleep 0.3

# Each game pixel is 2 x 2 screen pixels here.
FOLLOW_SCALE=2
FOLLOW_SHOT=await_game_shot
hand_move 0 -16
sleep 0.2
follow_leg free-left -240 0
follow_leg free-right 240 0
LAST_X=""
hand_move 0 80     # down against the bottom edge of the zone, then along it while pushing down
sleep 0.2
follow_leg edge-left -240 60
follow_leg edge-right 240 60
echo "the shooter follows the hand at 2x (game px moved / hand motion):$FOLLOWED"
# A life the wave took meanwhile (a slow machine gives its creatures time) shows the intro again,
# which goes on by itself: the wave's checks wait for play.
await_game_shot 30 desktop-wave-2x field_showing || fail "no playfield after the pointer legs: $SEEN"
wave=$SHOT
sharp_2x "$SHOTS/desktop-wave-2x.png" || fail "the wave is not drawn in sharp 2 x 2 blocks"
[ "$(region_channel "$wave" g 0 0 640 340)" -gt "$(region_channel "$wave" r 0 0 640 340)" ] \
    || fail "the playfield is not grass green at 2x"
[ "$(region_mean "$wave" 0 0 640 180)" -gt 40 ] || fail "the wave is dimmed: it paused while the pointer moved in the picture"

# Another window takes the focus: the wave pauses as on Escape.
xmessage -geometry +1500+200 "another window" &
OTHER_PID=$!
await_game_shot 8 desktop-focus-lost paused_showing "$wave" \
    || fail "the wave did not pause (dimmed, \"Paused\") when another window took the focus: $SEEN"
paused=$SHOT
# Back to the game (the pointer into its picture gives it the focus again) and fire resumes.
xdotool windowactivate "$WID" 2>/dev/null || true
glide_game 320 400
sleep 0.5
click
await_game_shot 5 desktop-focus-resumed resumed_showing "$paused" \
    || fail "fire did not resume the wave after the focus came back: $SEEN"
hand_move -60 0
hand_move 60 -20
sleep 0.5
still=$(game_shot desktop-focus-kept)
[ "$(region_mean "$still" 0 0 640 180)" -gt "$(region_mean "$paused" 0 0 640 180)" ] \
    || fail "the wave paused again while the pointer moved in the picture"
close_and_check wm_close

# --- the close button on the menu ----------------------------------------------------------------
start_game
await_game_shot 40 desktop-close-menu menu_showing || fail "no menu to close at 2x: $SEEN"
close_and_check alt_f4
echo "desktop at 1920 x 1080: window 1280 x 960, full screen 1920 x 1080, focus pause, close button: ok"
