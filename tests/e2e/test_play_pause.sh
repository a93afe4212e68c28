#!/usr/bin/env bash
# A scripted game: PLAY, the wave intro, the playfield revealed, firing with the held button,
# Escape to the dimmed pause screen, fire to resume, a fresh Escape back to the menu, Escape to quit.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

start_and_press_play
intro=$(shot play-intro)
[ "$(region_mean "$intro" 250 205 140 35)" -gt 60 ] || fail "no \"Level 1\" title on the intro"
[ "$(region_channel "$intro" b 250 250 140 25)" -gt 20 ] || fail "no wave title under \"Level 1\""

press space
sleep 5
mouse_to 330 420
sleep 0.3
field=$(shot play-field)
[ "$(region_channel "$field" g 0 0 640 340)" -gt "$(region_channel "$field" r 0 0 640 340)" ] \
    || fail "the playfield is not grass green"
[ "$(region_mean "$field" 20 452 600 1)" -gt 120 ] || fail "no status bar line at y 452"
[ "$(region_mean "$field" 40 456 220 20)" -gt 15 ] || fail "no score text in the status bar"

before=$(audio_size)
xdotool mousedown 1
sleep 2
firing=$(shot play-firing)
xdotool mouseup 1
[ "$(audio_nonzero_since "$before")" -gt 10000 ] || fail "firing made no sound"
region_differs "$field" "$firing" 0 0 640 440 || fail "nothing moved on the playfield"

press Escape
sleep 0.8
paused=$(shot play-paused)
[ "$(region_mean "$paused" 0 0 640 180)" -lt "$(( $(region_mean "$firing" 0 0 640 180) * 3 / 4 ))" ] \
    || fail "the pause screen is not dimmed"
[ "$(region_mean "$paused" 240 200 160 40)" -gt 60 ] || fail "no \"Paused\" title"

click
sleep 1
resumed=$(shot play-resumed)
[ "$(region_mean "$resumed" 0 0 640 180)" -gt "$(region_mean "$paused" 0 0 640 180)" ] \
    || fail "fire did not resume the wave"

leave_wave
menu=$(shot play-back-to-menu)
[ "$(region_mean "$menu" 20 10 600 200)" -gt 10 ] || fail "quitting the pause did not return to the menu"
[ "$(region_mean "$menu" 0 300 200 150)" -lt 5 ] || fail "the menu background is not black"

quit_from_menu "the game did not end with code 0"
echo "play, pause, resume and quit: ok"
