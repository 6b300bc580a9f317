#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# The teacher's printouts in the real program, without a printer (so PDFs in
# the program folder), read back as text: the class overview with who needs
# help below the grid, and the sheet of each measuring lesson from the
# reference screen (the drawn shaft of lessons 1 and 2, the workpiece picture
# of lesson 3, and lesson 4 without its picture). The second page of the
# overview on the screen, by mouse and by keyboard, and the warning for
# references left at 0 on leaving. Each page also as a picture in the
# screenshots folder, to look at.
source "$(dirname "$0")/lib.sh"
if ! command -v pdftotext >/dev/null || ! command -v pdftoppm >/dev/null; then
  echo "SKIP: pdftotext and pdftoppm (Debian package poppler-utils) are not installed, so the printouts are not read"
  exit 77
fi
start_x 640 480
cp "$(dirname "$E2E_PROGRAMMA")"/METEN3.BMP "$MAP/"
{
  leerling "#2B" Ada '' Zee '  3 1    8' '          5' '' '' 7 0 - - - -
  leerling "#2B" Bram de Boer '1 2 2    5' '          9' '          4' '' 0 0 - - - -
  leerling "#2B" Cor '' Dam '' '' '' '' 0 0 - - - -
  for _ in $(seq 27); do record "" "*" ""; done
} > "$MAP/glijpeil.dat"

# The text of a PDF, blanks squeezed; it must hold every line given.
verwacht_tekst() { # pdf regel...
  local pdf=$1 tekst; shift
  [ "$(head -c 5 "$pdf" 2>/dev/null)" = "%PDF-" ] || { echo "FAIL: no PDF $pdf" >&2; ls -la "$MAP" >&2; exit 1; }
  tekst=$(pdftotext -layout "$pdf" - | tr -s ' ')
  for regel in "$@"; do
    grep -qF -- "$regel" <<<"$tekst" || { echo "FAIL: $(basename "$pdf") lacks \"$regel\"" >&2; echo "$tekst" >&2; exit 1; }
  done
  cp "$pdf" "$E2E_UIT/"
  pdftoppm -png -r 60 "$pdf" "$E2E_UIT/$(basename "$pdf" .pdf | tr ' ' '_')"
  echo "pages: $E2E_UIT/$(basename "$pdf" .pdf | tr ' ' '_')-*.png"
}

start_programma
naar_leraarmodule
klik 240 460                       # Resultaten per KLAS
klik 80 145                        # 2B
foto overzicht_cijfers
klik 564 215                       # Wie heeft hulp nodig?
foto overzicht_hulp
verwacht_pixel overzicht_hulp 224 12 "#C0C0C0"   # no grid line where the grid's column 1 stood
klik 564 428                       # Afdrukken Printer
toets Return                       # where the PDF is
PDF=$(ls "$MAP"/Klasoverzicht*.pdf | head -1)
verwacht_tekst "$PDF" "Wie heeft hulp nodig?" \
  "Gemiddelde 6,5 7,0 4,0 - 7,0 - - - - -" \
  "Gedaan door (van 3) 2 2 1 0 1 0 0 0 0 0" \
  "Les 1, het vaakst gemist: Millimeter verdeling (5 keer)" \
  "Lager dan een 6 (cijfer per les):" "Ada Zee 5" "Bram de Boer 5 4"
# Back to the grid with the keyboard: from the printer button up the right column.
toets shift+Tab shift+Tab space
foto overzicht_terug
verwacht_pixel overzicht_terug 224 12 "#000000"  # the grid's line at 3360 units

klik 564 460                       # S T O P P E N
klik 408 428                       # Referentie Maten
for les in 1 2 3 4; do
  klik 60 $(( 255 + 24 * (les - 1) ))   # " Meetles <les>"
  klik 564 428                     # Meetblad afdrukken
  foto "meetblad_$les" >/dev/null
  toets Return                     # where the PDF is
done
verwacht_tekst "$MAP/Meetblad meetles 1.pdf" "Meetblad meetles 1" "Maat Naam Gemeten maat (mm)" "1 Maat 1 (diameter)" "10 Maat 10 (diameter)"
verwacht_tekst "$MAP/Meetblad meetles 2.pdf" "Meetblad meetles 2" "1 Maat 1 (lengte)" "10 Maat 10 (lengte)"
verwacht_tekst "$MAP/Meetblad meetles 3.pdf" "Meetblad meetles 3" "\"Referentie Maten\", \"Meetles 3\"" "7 Maat 7"
verwacht_tekst "$MAP/Meetblad meetles 4.pdf" "Meetblad meetles 4" "METEN4.BMP staat niet in de programmamap." "10 Maat 10"

# One reference of lesson 3 typed: leaving warns that the other nine are 0.
klik 60 303                        # " Meetles 3"
klik 210 200                       # measurement 3
typ "14,2"; toets Return
klik 564 460                       # S T O P P E N
sleep 0.5
xdotool search --onlyvisible --name '^Referentie maten$' >/dev/null || { echo "FAIL: no warning on leaving" >&2; exit 1; }
foto referenties_waarschuwing
toets Return
wacht_op_pixel hoofdscherm_terug 200 200 "#C0C0C0"
echo ok
