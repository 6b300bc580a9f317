#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# A pupil signs in, opens lesson 1 from the menu, reads every page, tries the
# question-mark buttons, takes the naming test with one wrong click and gets a 9,
# which reaches the pupil file; the menu then shows lesson 1 as done.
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
les1_met_een_fout
resultaat=$(inhoud "$MAP" 2B Sam Smit resultaat1)
[ "$resultaat" = "1        9     " ] || { echo "FAIL: Les1Resultaat is '$resultaat'" >&2; exit 1; }
klik 68 456                        # Verder on the result ends the lesson
wacht_op_pixel menu 590 110 "#E0E0E0"
# "Les 1" now in grey (done), where it was green (to do).
kleuren() { convert "$E2E_UIT/$1.png" -crop "$(scherm 60)x$(scherm 20)+$(scherm 85)+$(scherm 114)" +repage -format %c histogram:info:; }
kleuren lesmenu | grep -q "#008000" || { echo "FAIL: Les 1 was not green before" >&2; exit 1; }
kleuren menu | grep -q "#808080" || { echo "FAIL: Les 1 is not grey after the lesson" >&2; exit 1; }
kleuren menu | grep -q "#008000" && { echo "FAIL: Les 1 still green after the lesson" >&2; exit 1; }
echo ok
