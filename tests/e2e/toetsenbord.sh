#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# The sign-in and the teacher module with the keyboard only, as a pupil or a
# teacher without a mouse uses them: Enter chooses the entry with the focus
# rectangle, the arrows select from the first entry on, Enter moves on through
# the name boxes, Enter on a focused button presses it, on the screens and in
# the message boxes.
source "$(dirname "$0")/lib.sh"
start_x 640 480
{ klasblok 1A Jan:Jansen Piet:Pook; klasblok 2B Kim:Kok; } > "$MAP/glijpeil.dat"
start_programma
klik 300 300                       # the opening picture; the class list has the focus
foto klassen
toets Return                       # the class with the focus rectangle, the first: 1A
foto namen
toets Down Down Return             # the first Down selects Jan, the second Piet Pook
toets Return                       # the password instruction: OK
typ kaas; toets Return
wacht_op_pixel lesmenu 590 110 "#E0E0E0"
[ "$(inhoud "$MAP" 1A Piet Pook wachtwoord)" = "#KAAS     " ] || { echo "FAIL: Piet's password not stored" >&2; exit 1; }
[ "$(inhoud "$MAP" 1A Jan Jansen wachtwoord)" = "          " ] || { echo "FAIL: Jan got a password" >&2; exit 1; }

herstart_programma
naar_leraarmodule
klik 80 428                        # Klas TOEVOEGEN
typ 3C; toets Return               # the focus goes to the first name
typ Ada; toets Return Return       # on to the tussenvoegsel, then the surname
typ Zee; toets Return              # on to "Toevoegen"
foto toevoegen
toets Return                       # presses "Toevoegen"
typ Bo; toets Return Return; typ Zee; toets Return Return
foto tweede
klik 308 284                       # Stoppen
leerlingen=$(inhoud "$MAP" 3C)
[ "$leerlingen" = "$(printf 'Ada Zee\nBo Zee')" ] || { echo "FAIL: class 3C holds $leerlingen, not Ada and Bo" >&2; exit 1; }

klik 564 460                       # back to the sign-in screen
klik 564 460                       # S T O P P E N: "Wil je stoppen met dit programma ?"
toets Tab Return                   # Enter on the focused "Ja" (the default is "Nee")
sleep 1
if kill -0 "$APP_PID" 2>/dev/null; then echo "FAIL: program still running after Ja" >&2; exit 1; fi
APP_PID=
echo ok
