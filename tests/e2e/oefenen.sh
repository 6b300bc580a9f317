#!/usr/bin/env bash
# A pupil signs in for the first time (choosing a password), opens the lesson
# menu and the practice screen, tries the three modes and stops.
source "$(dirname "$0")/lib.sh"
start_x 640 480
klasblok 2B Sam:Smit > "$MAP/glijpeil.dat"
start_programma
klik 300 300
klik 80 145                        # class 2B
klik 80 145                        # Sam Smit
toets Return                       # the password instruction
typ kaas; toets Return
wacht_op_pixel lesmenu 590 110 "#E0E0E0"
foto lesmenu
klik 180 220                       # Les 3 Oefenen
wacht_op_pixel oefenen 300 300 "#FFFFFF"
foto oefenen
klik 570 436                       # Aflezen
foto aflezen
verwacht_pixel aflezen 520 376 "#FF0000"   # the result bar on light red
klik 570 460                       # Instellen
foto instellen
klik 432 460                       # Stop
wacht_op_pixel terug 590 110 "#E0E0E0"
[ "$(dd if="$MAP/glijpeil.dat" bs=1 skip=50 count=5 2>/dev/null)" = "#KAAS" ] || { echo "FAIL: password not stored" >&2; exit 1; }
echo ok
