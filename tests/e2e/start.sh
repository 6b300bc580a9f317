#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# The program starts into the emulated 640 x 480 mode: on a 1280 x 960 display
# the stage is scaled by 2 and the 641 x 479 sign-in screen fills it, its last
# column falling off the right edge and the display's last rows black. The
# opening picture waits for the mouse; a new folder has no pupils: the screen
# says what comes first, with the teacher's button and the stop button;
# stopping asks first.
source "$(dirname "$0")/lib.sh"
SCHAAL=2
start_x 1280 960
start_programma
wacht_op_pixel opening 5 5 "#102161"
verwacht_pixel opening 320 479 "#000000"

klik 300 300
wacht_op_pixel leeg 45 104 "#C0C0FF"      # "Er zijn nog geen klassen."
verwacht_pixel leeg 500 240 "#C0C0C0"
verwacht_pixel leeg 639 478 "#C0C0C0"
verwacht_bestand glijpeil.dat
verwacht_bestand GLIJPEIL.INI
verwacht_bestand METEN.DAT
[ "$(head -c 4 "$MAP/GLIJPEIL.INI")" = " 50 " ] || { echo "FAIL: settings file" >&2; exit 1; }

klik 560 460          # S T O P P E N
toets Tab space       # "Ja" (the default is "Nee")
sleep 1
if kill -0 "$APP_PID" 2>/dev/null; then echo "FAIL: program still running after Ja" >&2; exit 1; fi
APP_PID=
echo "ok"
