#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# A pupil who cannot use a mouse: not one click, only keys. Signs in, takes
# lesson 1 (the naming test on the drawing's buttons with the cursor keys,
# one wrong choice: a 9), takes measuring lesson 3 with the scroll bar set by
# keys (all ten right: a 10), and practises setting the instrument. Both
# grades land in the pupil file. Then a teacher, by keys too, changes a
# reference measurement and lets a pupil redo a lesson.
source "$(dirname "$0")/lib.sh"
start_x 640 480
{ record "#2B" Sam Smit "#KAAS"; leerling "" Tom "" Zee "1234567899" "11111111114" "          7" "" 0 0 - - - -
  for _ in $(seq 28); do record "" "*" ""; done; } > "$MAP/glijpeil.dat"
cp "$(dirname "$E2E_PROGRAMMA")"/METEN3.BMP "$MAP/"
REF=(2000 1600 3000 2000 2800 4000 3000 4000 4400 4800 2000 2100 2200 6100 4000 2000 10350 8050 1800 1750
     8000 4000 2000 3000 1200 800 5000 1000 1500 1900 5000 1000 6000 3600 2000 2600 800 700 5500 4000)
referentiebestand "${REF[@]}" > "$MAP/METEN.DAT"

# A key n times in a row, quickly (the scroll bar and the cursor take them as they come).
toetsen() { # n toets
  [ "$1" -gt 0 ] || return 0
  focus; xdotool key --repeat "$1" --delay 15 "$2"; sleep 0.3
}

start_programma
toets space                        # the opening picture goes on a key too
toets Return                       # the class with the focus rectangle: 2B
toets Return                       # its first pupil: Sam Smit
typ kaas; toets Return
wacht_op_pixel lesmenu 590 110 "#E0E0E0"

# Lesson 1: the menu has the keyboard on it, as the lesson to do next.
toets Return
wacht_op_pixel les1 570 250 "#80FF80"
for i in $(seq 22); do
  toets Return                     # Verder
  [ "$i" = 9 ] && sleep 2          # the slider slides in
done
foto oefenpagina
# The buttons as the cursor goes over them, row by row: parts 1 2 3 8, 4, 5 9, 6, 7.
declare -A plek=([1]=0 [2]=1 [3]=2 [8]=3 [4]=4 [5]=5 [9]=6 [6]=7 [7]=8)
kies() { # onderdeel: from Verder to the drawing, the cursor to the part, Enter, back to Verder
  toets Tab Home; toetsen "${plek[$1]}" Right; toets Return; toets shift+Tab
}
toets Tab Home; toetsen 2 Right     # practice: the cursor on the slider's button
foto cursor
toets Return shift+Tab             # chosen; back on Verder
foto gekozen
toets Return                       # the test begins
kies 1                             # wrong: Binnen bekken for Losse bek
for deel in 6 3 9 7 8 2 4 1 5; do
  kies $deel
  toets Return                     # Verder
done
foto les1_cijfer
resultaat=$(inhoud "$MAP" 2B Sam Smit resultaat1)
[ "$resultaat" = "1        9     " ] || { echo "FAIL: Les1Resultaat is '$resultaat'" >&2; exit 1; }
toets Return                       # Verder on the result ends the lesson
wacht_op_pixel menu 590 110 "#E0E0E0"

# Measuring lesson 3: from the green "Les 2" four Tabs on ("Les 3", "Meting 1", "Meting 2").
toets Tab Tab Tab Tab Return
sleep 1
foto meting3
toets Return Return                # two pages of text
for vraag in $(seq 10); do
  waarde=${REF[$(( 20 + vraag - 1 ))]}
  toets Tab Home                   # the scroll bar, right after Verder; 0,00 mm
  toetsen $(( waarde / 100 )) Prior
  toetsen $(( (waarde % 100) / 5 )) Right
  [ "$vraag" = 1 ] && foto maat1
  toets shift+Tab Return           # Verder
done
sleep 1
foto evaluatie
cijfer=$(inhoud "$MAP" 2B Sam Smit meetles3)
[ "$cijfer" = 10 ] || { echo "FAIL: grade of measuring lesson 3 is $cijfer" >&2; exit 1; }
[ "$(inhoud "$MAP" 2B Sam Smit meetles3.7)" = 5000 ] || { echo "FAIL: value 7 of measuring lesson 3" >&2; exit 1; }
toets Return Return Return Return  # the graph pages, the print page, the end
wacht_op_pixel terug 590 110 "#E0E0E0"

# Practice, one Tab on from the green "Les 2": the keyboard starts on the
# scroll bar; Escape leaves.
toets Tab Return
sleep 1
foto oefenen
toetsen 12 Prior
foto oefenen_gezet
toets Escape
wacht_op_pixel na_oefenen 590 110 "#E0E0E0"

# The teacher, from a new start (the pupil's session is not the teacher's).
herstart_programma
toets space
toets Tab Tab Tab Tab Return       # from the class list to "Leraarmodule"
typ wolkenlaan; toets Return
eigen_wachtwoord_later
wacht_op_pixel leraar 200 200 "#C0C0C0"
# "Referentie Maten", one Shift+Tab from "Leerling BEHEER": the keyboard is
# then on the table, the cursor on measurement 1.
toets shift+Tab Return
sleep 0.5
toets Right Right Return           # measurement 3 asks for its value
typ "31,05"; toets Return
sleep 0.5
foto referentie_gezet
toets Tab Tab Tab Return           # past "Meetles 1" and "Meetblad afdrukken" to S T O P P E N: written
sleep 0.5
# Measurement 3 of lesson 1 is the ninth line, times the key's code for it ('X', 88).
sed -n 9p "$MAP/METEN.DAT" | grep -q "^ $(( 3105 * 88 )) " || { echo "FAIL: reference not written: $(sed -n 9p "$MAP/METEN.DAT")" >&2; exit 1; }
# "Resultaten per KLAS", four Shift+Tabs back from S T O P P E N; class 2B.
toets shift+Tab shift+Tab shift+Tab shift+Tab Return Return
sleep 1
toets Home Down Right              # Tom Zee, lesson 2
foto overzicht_cursor
toets space                        # "Wis Gegevens?"
sleep 0.5
xdotool search --onlyvisible --name '^Wis Gegevens\?$' >/dev/null || { echo "FAIL: no question to redo the lesson" >&2; exit 1; }
toets Tab space                    # Ja
sleep 1
foto overzicht_overdoen
# Lesson 2 and the reading lesson after it went; lesson 1 stays.
for les in 1:9 2:0 3:0; do
  cijfer=$(inhoud "$MAP" 2B Tom Zee "cijfer${les%%:*}")
  [ "$cijfer" = "${les#*:}" ] || { echo "FAIL: lesson ${les%%:*} of Tom Zee has $cijfer" >&2; exit 1; }
done
echo ok
