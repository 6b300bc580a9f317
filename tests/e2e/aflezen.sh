#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# A pupil who set the ten whole millimetres last time opens the reading
# lesson, goes on after that part, points at vernier lines (a double-click on
# the right one, then a wrong one) and stops (Enter on the question keeps the
# lesson); nothing of the unfinished part is stored.
source "$(dirname "$0")/lib.sh"
start_x 640 480
{
  # Sam Smit, password KAAS, part 1 graded 9.
  printf '%-10s%-15s%-10s%-15s%-10s%-15s%-15s%-30s' "#2B" Sam "" Smit "#KAAS" "" "          9" ""
  head -c 92 /dev/zero
  for _ in $(seq 29); do record "" "*" ""; done
} > "$MAP/glijpeil.dat"
cp "$MAP/glijpeil.dat" "$MAP/voor.dat"
start_programma
klik 300 300                       # the opening picture
klik 80 145                        # class 2B
klik 80 145                        # Sam Smit
typ kaas; toets Return
wacht_op_pixel lesmenu 590 110 "#E0E0E0"
klik 180 172                       # Les 2 Aflezen: "Je hebt al 1 deel van de les gedaan."
xdotool search --onlyvisible --name '^Let op!!$' >/dev/null || { echo "FAIL: no resume question" >&2; exit 1; }
toets Tab space                    # Nee: on at page 22
wacht_op_pixel pagina22 300 100 "#C0C0C0"    # the ruler is shown
sleep 2.5                          # and slides to 28,50 mm; the buttons wait meanwhile
foto pagina22
klik 68 456                        # Verder: page 23
klik 68 456                        # Verder: page 24, the ruler slides
sleep 2.5
# The vernier 5, double-clicked: the second click was meant for page 24 and
# is dropped, not judged against page 25.
xdotool mousemove "$(scherm 361)" "$(scherm 144)"
sleep 0.1
xdotool click --repeat 2 --delay 100 1
sleep 2.5
xdotool search --onlyvisible --name '^GLIJPEIL$' >/dev/null && { echo "FAIL: the second click was judged on page 25" >&2; exit 1; }
foto pagina25
klik 323 144                       # the vernier 4 on page 25: a wrong line
xdotool search --onlyvisible --name '^GLIJPEIL$' >/dev/null || { echo "FAIL: no message for a wrong line" >&2; exit 1; }
foto fout
toets Return
klik 436 456                       # Stop
toets Return                       # "Weet je zeker dat je wilt stoppen": Enter is Annuleren
sleep 0.5
xdotool search --onlyvisible --name '^De Glijpeiler\.$' >/dev/null && { echo "FAIL: the stop question is still open" >&2; exit 1; }
foto nogInDeLes
verwacht_pixel nogInDeLes 300 420 "#FFFFFF"   # still the lesson's text area
klik 436 456                       # Stop
toets Tab space                    # OK
wacht_op_pixel terug 590 110 "#E0E0E0"
cmp -s "$MAP/glijpeil.dat" "$MAP/voor.dat" || { echo "FAIL: the pupil file changed" >&2; exit 1; }
echo ok
