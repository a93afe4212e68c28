# Shared by the full-screen tests: a display of E2E_SIZE (1920 x 1080 unless set) with openbox
# (Alt+F4 closes, Alt+Tab goes to the next window), the picture's place in full screen and helpers
# to look at it and to move the pointer on the whole display. Source it after lib.sh.
SIZE=${E2E_SIZE:-1920x1080}
e2e_setup "$1" "$SIZE"
DW=${SIZE%x*}
DH=${SIZE#*x}
# The full-screen factor and the picture's place on the display.
K=$(( DW / 640 < DH / 480 ? DW / 640 : DH / 480 ))
L=$(( (DW - 640 * K) / 2 ))
T=$(( (DH - 480 * K) / 2 ))
TAG=${DW}x${DH}
# The window shows the picture at that factor too (it fits with its frame on these displays).
GAME_SCALE=$K
WINDOW_SIZE="$(( 640 * K ))x$(( 480 * K ))"

cat >"$WORK/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
    <keybind key="A-Tab"><action name="NextWindow"><dialog>no</dialog><finalactions>
      <action name="Focus"/><action name="Raise"/><action name="Unshade"/></finalactions></action></keybind>
  </keyboard>
</openbox_config>
XML
start_wm "$WORK/rc.xml"
OTHER_PID=""
trap 'kill "$OTHER_PID" 2>/dev/null || true; e2e_cleanup' EXIT

display_byte() { od -An -tu1 -j2 -N1 "$WORK/settings.bin" | tr -d ' '; }
pointer_x() { xdotool getmouselocation --shell | awk -F= '/^X=/ { print $2 }'; }
# Checks for await (each sets SEEN): the game's window shows at $1 (WxH); settings.bin's display
# byte is $1.
size_is() { window_at "${1%x*}" "${1#*x}"; }
byte_is() { SEEN=$(display_byte 2>/dev/null) || true; [ "$SEEN" = "$1" ]; }
# The whole display as a screenshot ($1.png), and the picture cut out of it at game size ($1-game.png).
full_shot() {
    import -window root "$SHOTS/$1.png"
    convert "$SHOTS/$1.png" -crop "$(( 640 * K ))x$(( 480 * K ))+$L+$T" +repage -sample "$(( 100 / K ))%" \
        "$SHOTS/$1-game.png"
    echo "$SHOTS/$1-game.png"
}
# True when the picture in the full-screen shot $1 is sharp K x K blocks and black around.
sharp_and_centred() {
    convert "$1" -crop "$(( 640 * K ))x$(( 480 * K ))+$L+$T" +repage "$WORK/pic.png"
    convert "$WORK/pic.png" -sample "$(( 100 / K ))%" -sample "$(( 100 * K ))%" "$WORK/blocks.png"
    [ "$(compare -metric AE "$WORK/pic.png" "$WORK/blocks.png" null: 2>&1 | cut -d' ' -f1)" = 0 ] || return 1
    [ "$L" -eq 0 ] || [ "$(region_max "$1" 0 0 "$L" "$DH")" = 0 ] || return 1
    [ "$T" -eq 0 ] || [ "$(region_max "$1" 0 0 "$DW" "$T")" = 0 ] || return 1
}
# Moves the pointer as a hand does to screen pixel (x, y) of the display.
glide_root() {
    local X Y
    eval "$(xdotool getmouselocation --shell | grep -E '^(X|Y)=')"
    local cx=$X cy=$Y tx=$1 ty=$2 dx dy
    local -a steps=()
    while [ "$cx" != "$tx" ] || [ "$cy" != "$ty" ]; do
        dx=$((tx - cx)); dy=$((ty - cy))
        [ "$dx" -gt 12 ] && dx=12; [ "$dx" -lt -12 ] && dx=-12
        [ "$dy" -gt 12 ] && dy=12; [ "$dy" -lt -12 ] && dy=-12
        cx=$((cx + dx)); cy=$((cy + dy))
        steps+=(mousemove "$cx" "$cy" sleep 0.012)
    done
    [ ${#steps[@]} -eq 0 ] || xdotool "${steps[@]}"
}
# Moves the pointer as a hand does to game pixel (x, y) of the window's picture.
glide_window() {
    local ax ay
    ax=$(xwininfo -id "$WID" | awk '/Absolute upper-left X:/ { print $4 }')
    ay=$(xwininfo -id "$WID" | awk '/Absolute upper-left Y:/ { print $4 }')
    glide_root $(( ax + $1 * K )) $(( ay + $2 * K ))
}
