#!/usr/bin/env bash
# The desktop's full screen and the first click on a 3840 x 2160 display.
E2E_SIZE=3840x2160 exec bash "$(dirname "$0")/test_desktop_full_screen.sh" "$@"
