#!/usr/bin/env bash
# The program starts into the emulated 640 x 480 mode: on a 1280 x 960 display
# the stage is scaled by 2 and the 641 x 479 sign-in screen fills it, its last
# column falling off the right edge and the display's last rows black.
source "$(dirname "$0")/lib.sh"
SCHAAL=2
start_x 1280 960
start_programma
foto start
verwacht_pixel start 320 240 "#C0C0C0"
verwacht_pixel start 639 0 "#C0C0C0"
verwacht_pixel start 639 478 "#C0C0C0"
verwacht_pixel start 320 479 "#000000"
kill -0 "$APP_PID"
echo "ok"
