#!/usr/bin/env bash
# Waves in the window and in the desktop's full screen on a 3840 x 2160 display.
E2E_SIZE=3840x2160 exec bash "$(dirname "$0")/test_desktop_full_screen_wave.sh" "$@"
