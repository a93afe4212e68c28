# Shared by the tests on a 1920 x 1080 desktop: openbox with the focus following the pointer and
# Alt+F4 closing, the picture at 2x, and the ways a desktop closes a window. Source it after lib.sh.
e2e_setup "$1" 1920x1080
GAME_SCALE=2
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

