#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# Closing the window from the desktop (the window manager's close, Alt+F4)
# ends nothing: on the class list it asks the stop question, in a lesson it is
# ignored. SIGTERM (a logout, a shutdown) runs the stop sequence without the
# question, and the pupil file stays exactly as it was stored.
source "$(dirname "$0")/lib.sh"
SLUITVERZOEK=${1:?path to the sluitverzoek helper}
start_x 640 480
klasblok 2B Sam:Smit > "$MAP/glijpeil.dat"
start_programma
venster=$(xdotool search --name '^Achtergrond$' | head -1)
[ -n "$venster" ] || { echo "FAIL: no window Achtergrond" >&2; exit 1; }
sluit() { "$SLUITVERZOEK" "$venster"; sleep 0.5; }
vraag_open() { [ -n "$(xdotool search --onlyvisible --name '^STOPPEN$' 2>/dev/null)" ]; }
loopt() { kill -0 "$APP_PID" 2>/dev/null || { echo "FAIL: the program ended: $1" >&2; exit 1; }; }

sluit                              # the opening picture: ignored
loopt "close request on the opening picture"
klik 300 300
sluit                              # the class list: the stop question
foto stopvraag
vraag_open || { echo "FAIL: no stop question on the class list" >&2; exit 1; }
toets Return                       # "Nee", the default
loopt "Nee in the stop question"

klik 80 145                        # class 2B
klik 80 145                        # Sam Smit
toets Return                       # the password instruction
typ kaas; toets Return
wacht_op_pixel lesmenu 590 110 "#E0E0E0"
klik 180 220                       # Les 3 Oefenen
wacht_op_pixel oefenen 300 300 "#FFFFFF"
sluit                              # in a lesson: ignored
foto na_sluiten
loopt "close request in a lesson"
vraag_open && { echo "FAIL: a stop question in a lesson" >&2; exit 1; }
verwacht_pixel na_sluiten 300 300 "#FFFFFF"   # still the practice screen

cp "$MAP/glijpeil.dat" "$MAP/voor.dat"
kill -TERM "$APP_PID"
rc=0
wait "$APP_PID" || rc=$?
APP_PID=
[ "$rc" = 0 ] || { echo "FAIL: SIGTERM ended the program with $rc" >&2; exit 1; }
cmp -s "$MAP/voor.dat" "$MAP/glijpeil.dat" || { echo "FAIL: the pupil file changed" >&2; exit 1; }
[ "$(inhoud "$MAP" 2B Sam Smit wachtwoord)" = "#KAAS     " ] || { echo "FAIL: password lost" >&2; exit 1; }

# SIGTERM while the opening picture waits.
herstart_programma
kill -TERM "$APP_PID"
rc=0
wait "$APP_PID" || rc=$?
APP_PID=
[ "$rc" = 0 ] || { echo "FAIL: SIGTERM on the opening picture ended the program with $rc" >&2; exit 1; }
echo ok
