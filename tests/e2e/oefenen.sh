#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# A pupil signs in for the first time (choosing a password), opens the lesson
# menu and the practice screen, tries the three modes, gets a setting wrong
# and stops.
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
# A wrong setting (the instrument still stands where "Aflezen" left it): the
# box stands below the instrument, over the text area, and the instrument
# shows the setting with the vernier line in line with the ruler marked red.
klik 72 460                        # Volgende maat
foto instellen_fout
BOX=$(xdotool search --onlyvisible --name '^GLIJPEIL$' | tail -1)
[ -n "$BOX" ] || { echo "FAIL: no box after a wrong setting" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$BOX")"
[ "$Y" -ge "$(scherm 170)" ] || { echo "FAIL: the box stands at y $Y, over the instrument" >&2; exit 1; }
RIJ=$(convert "$E2E_UIT/instellen_fout.png" -crop "$(scherm 400)x1+$(scherm 165)+$(scherm 158)" txt:-)
grep -qi "#FF0000" <<<"$RIJ" || { echo "FAIL: no line marked on the vernier while the box is up" >&2; exit 1; }
toets Return
klik 432 460                       # Stop
wacht_op_pixel terug 590 110 "#E0E0E0"
[ "$(inhoud "$MAP" 2B Sam Smit wachtwoord)" = "#KAAS     " ] || { echo "FAIL: password not stored" >&2; exit 1; }
echo ok
