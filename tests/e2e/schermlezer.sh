#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# The program as a screen reader follows it, over the desktop's accessibility
# bus (AT-SPI, read with pyatspi as Orca reads it), driven by keys alone: the
# sign-in screen's controls by name ("Stoppen", not "S T O P P E N"), the
# password box named and saying nothing of its contents, the lesson menu's
# state in words, the teacher's class overview as a table of cells in words,
# a lesson page's text and its change on Verder, and ten settings in
# practice made by keys from the measurement the reader hears.
if [ -z "${GLIJPEIL_EIGEN_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session (Debian package dbus) is not installed"; exit 77; }
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: the accessibility bus (Debian package at-spi2-core) is not installed"; exit 77; }
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: pyatspi (Debian package python3-pyatspi) is not installed"; exit 77; }
  export GLIJPEIL_EIGEN_BUS=1
  # A runtime folder of this run's own: the accessibility bus puts its socket
  # there, so that another run at the same time cannot take it away.
  XDG_RUNTIME_DIR=$(mktemp -d) || exit 1
  export XDG_RUNTIME_DIR
  dbus-run-session -- bash "$0" "$@"
  uitkomst=$?
  rm -rf "$XDG_RUNTIME_DIR"
  exit $uitkomst
fi
source "$(dirname "$0")/lib.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
start_x 640 480
{ record "#2B" Sam Smit "#KAAS"; leerling "" Tom "" Zee "1234567899" "11111111114" "          7" "" 0 0 - - - -
  for _ in $(seq 28); do record "" "*" ""; done; } > "$MAP/glijpeil.dat"

lees() { # naam: what the screen reader gets now, kept as naam.txt
  /usr/bin/python3 "$(dirname "$0")/schermlezer.py" > "$E2E_UIT/$1.txt"
  echo "read: $E2E_UIT/$1.txt"
}
heeft() { # naam regel (an extended regular expression)
  grep -Eq "$2" "$E2E_UIT/$1.txt" || { echo "FAIL: $1 has no line matching '$2'" >&2; cat "$E2E_UIT/$1.txt" >&2; exit 1; }
}
heeft_niet() { # naam regel
  if grep -Eq "$2" "$E2E_UIT/$1.txt"; then echo "FAIL: $1 has a line matching '$2'" >&2; grep -E "$2" "$E2E_UIT/$1.txt" >&2; exit 1; fi
}

start_programma
toets space                        # the opening picture goes on a key
sleep 1
lees aanmelden
heeft aanmelden '^(frame|window|filler)\|Glijpeil\|'
heeft aanmelden '^list\|Klassen\|'
heeft aanmelden '^list item\|2B *\|'
heeft aanmelden '^push button\|Stoppen\|'
heeft aanmelden '^push button\|Info\|'
heeft_niet aanmelden 'S T O P P E N'

# The teacher's class overview: a table whose cells say what they hold.
toets Tab Tab Tab Tab Return       # Leraarmodule
typ wolkenlaan; toets Return
eigen_wachtwoord_later
wacht_op_pixel leraar 200 200 "#C0C0C0"
toets shift+Tab shift+Tab Return   # from "Leerling BEHEER" to "Resultaten per KLAS"
toets Return                       # class 2B
sleep 1
lees overzicht
heeft overzicht '^table\|Resultaten per klas 2B\|'
heeft overzicht '^table cell\|Tom Zee\|'
heeft overzicht '^table cell\|Les 3: 7\|'
heeft overzicht '^table cell\|Les 2: 4, onvoldoende\|'
heeft overzicht '^table cell\|Les 5: niet gedaan\|'
foto overzicht
herstart_programma                 # the pupil's turn
toets space
sleep 1
toets Return Return                # class 2B, then Sam Smit
typ kaas
lees wachtwoord
heeft wachtwoord '^password text\|Wachtwoord\|\|\|'
heeft_niet wachtwoord '\*\*\*\*'
toets Return
wacht_op_pixel lesmenu 590 110 "#E0E0E0"
lees lesmenu
heeft lesmenu '^push button\|Les 1 +Benamingen\.\|nu doen\|'
heeft lesmenu '^push button\|Meting 1\|later doen\|'
toets Return                       # Les 1, the lesson to do now
wacht_op_pixel les1 570 250 "#80FF80"
lees pagina0
toets Return                       # Verder
sleep 1
lees pagina1
tekst0=$(grep -E '\|Tekst van de pagina\|' "$E2E_UIT/pagina0.txt" | cut -d'|' -f3)
tekst1=$(grep -E '\|Tekst van de pagina\|' "$E2E_UIT/pagina1.txt" | cut -d'|' -f3)
[ ${#tekst0} -gt 40 ] || { echo "FAIL: no page text on page 0: '$tekst0'" >&2; exit 1; }
[ ${#tekst1} -gt 40 ] && [ "$tekst1" != "$tekst0" ] || { echo "FAIL: the page text did not change on Verder: '$tekst1'" >&2; exit 1; }
heeft pagina1 '^push button\|Verder\|'
echo "page 0: $tekst0"
echo "page 1: $tekst1"
toets Escape                       # Escape asks the Stop question
sleep 0.5
xdotool search --onlyvisible --name '^De Glijpeiler\.$' >/dev/null || { echo "FAIL: Escape did not ask the Stop question" >&2; exit 1; }
toets Tab Return                   # OK (Enter alone keeps the lesson)

# Practice "Instellen" as a pupil who hears the measurement asked: ten
# settings by keys, all right, give a 10 on Escape.
toetsen() { # n toets
  [ "$1" -gt 0 ] || return 0
  focus; xdotool key --repeat "$1" --delay 15 "$2"; sleep 0.3
}
wacht_op_pixel menu 590 110 "#E0E0E0"
toets Tab Tab Return               # from the green "Les 1" to "Les 3 Oefenen"
sleep 1
lees oefenen
heeft oefenen '^slider\|Stand van de glijpeiler\|'
toets Tab Tab Down Down            # past "De maat is:" to the modes: Instellen
for vraag in $(seq 10); do
  lees "vraag$vraag"
  gevraagd=$(grep -Eo '^label\|[0-9]+,[0-9]{2}\|' "$E2E_UIT/vraag$vraag.txt" | head -1 | cut -d'|' -f2)
  [ -n "$gevraagd" ] || { echo "FAIL: no measurement asked (question $vraag)" >&2; cat "$E2E_UIT/vraag$vraag.txt" >&2; exit 1; }
  mm=${gevraagd%,*}; honderdsten=$((10#${gevraagd#*,}))
  if [ "$vraag" = 1 ]; then toets shift+Tab; else toets shift+Tab shift+Tab; fi   # the scroll bar
  toets Home; toetsen "$mm" Prior; toetsen $(( honderdsten / 5 )) Right
  # The reader hears the setting in millimetres, as asked.
  [ "$vraag" = 1 ] && { lees gezet1; heeft gezet1 "^slider\|Stand van de glijpeiler\|.*\|$mm\.$(printf %02d "$honderdsten")$"; }
  toets Tab Tab Return             # "Volgende maat" judges it and asks the next
done
foto oefenen_tien
toets Escape                       # Stop: the grade is kept
wacht_op_pixel na_oefenen 590 110 "#E0E0E0"
cijfer=$(inhoud "$MAP" 2B Sam Smit cijfer6)
[ "$cijfer" = 10 ] || { echo "FAIL: the practice grade for setting is $cijfer" >&2; exit 1; }
echo ok
