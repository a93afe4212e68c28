#!/usr/bin/env bash
# What a window manager sees when the game's window first asks to be shown: the title "Scolopendra"
# (WM_NAME and _NET_WM_NAME), the class "scolopendra" and the 64 x 64 icon, already there. A stand-in
# window manager (tools/firstmap) holds each window back while it reads them, so a window named a
# moment after it is shown is caught every time, not only when the moment is unlucky.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

"$GAME_SRC/../tools/firstmap" >"$WORK/maps.log" 2>"$WORK/firstmap.err" &
WM_PID=$!
manager_ready() { SEEN=$(cat "$WORK/maps.log" "$WORK/firstmap.err"); grep -q '^ready' "$WORK/maps.log"; }
await 5 manager_ready || fail "the stand-in window manager did not start: $SEEN"

start_game
first_map() {
    SEEN=$(grep -i "^map $(printf '0x%x' "$WID") " "$WORK/maps.log" | head -n 1)
    [ -n "$SEEN" ] || SEEN="no map request of window $WID: $(cat "$WORK/maps.log")"
    grep -q '^map' <<<"$SEEN"
}
await 15 first_map || fail "$SEEN"
echo "first shown with: $SEEN"
for want in 'WM_NAME="Scolopendra"' '_NET_WM_NAME="Scolopendra"' 'WM_CLASS="scolopendra","scolopendra"' \
            '_NET_WM_ICON=64x64'; do
    grep -qF " $want" <<<"$SEEN" || fail "the window was first shown without $want: $SEEN"
done

await_shot 40 window-identity-menu menu_showing || fail "no menu: $SEEN"
quit_from_menu "the game did not end with code 0"
echo "the window carries its title, class and icon when it is first shown: ok"
