#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# The class overview's "Naar spreadsheet" in the real program, and the
# workbook read back by a real spreadsheet program (Gnumeric's ssconvert;
# LibreOffice is far too big to install for a test): a name with ";" and
# quotes, a name that is a formula and names with accents arrive as the text
# they are; grades, misses and measured values as numbers with their
# decimals; a lesson not done as empty cells. A second export asks first and
# then takes a new name.
source "$(dirname "$0")/lib.sh"
if ! command -v ssconvert >/dev/null; then
  echo "SKIP: ssconvert (Debian package gnumeric) is not installed, so the file is not read back by a spreadsheet"
  exit 77
fi
start_x 640 480
AS="8 1000 1205 1500 1800 2000 2210 2400 2600 2800 3000"   # score 8, ten values
{
  leerling "#2B" 'Jan; "de"' van Vries ' 3 1     8' '          5' '' '' 7 0 "$AS" - - -
  leerling "#2B" '=1+1' '' Formule '  2  1   5' '          9' '          4' '' 0 0 - - - -
  leerling "#2B" "$(printf '\xc9va')" '' "$(printf 'M\xfcller-Zo\xeb')" '1 1      9' '' '' '' 0 0 - - - -
  leerling "#2B" Sam '' Smit '' '' '' '' 0 0 - - - -
  for _ in $(seq 26); do record "" "*" ""; done
} > "$MAP/glijpeil.dat"
referentiebestand 1000 1200 1500 1800 2000 2200 2400 2600 2800 3000 $(printf '0 %.0s' $(seq 30)) > "$MAP/METEN.DAT"

start_programma
naar_leraarmodule
klik 240 460                       # Resultaten per KLAS
klik 80 145                        # 2B
klik 564 405                       # Naar spreadsheet
foto spreadsheet_keuze
toets Return                       # "Klas 2B", the default
foto spreadsheet_soort
toets Return                       # "Werkboek (.xlsx)", the default
toets Return                       # where the file is
BOEK="$MAP/Resultaten - 2B.xlsx"
verwacht_bestand "Resultaten - 2B.xlsx"

TERUG="$MAP/terug.txt"
# Read back and written out cell by cell between "|" (no name here holds one),
# unquoted, each value as the spreadsheet holds it (numbers with a point).
ssconvert -T Gnumeric_stf:stf_assistant -O 'separator=| quoting-mode=never format=raw' "$BOEK" "$TERUG" 2>/dev/null
tr -d '\r' <"$TERUG" >"$TERUG.lf" && mv "$TERUG.lf" "$TERUG"
# The cell of pupil row r (1 = the first pupil) in the column headed kop.
cel() { awk -F'|' -v r="$1" -v k="$2" 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == k) c = i } NR == r + 1 && c { print $c }' "$TERUG"; }
verwacht_cel() { # rij kop waarde
  local c
  c=$(cel "$1" "$2")
  [ "$c" = "$3" ] || { echo "FAIL: row $1, \"$2\" reads \"$c\", expected \"$3\"" >&2; head -3 "$TERUG" >&2; exit 1; }
}
[ "$(wc -l <"$TERUG")" = 5 ] || { echo "FAIL: $(wc -l <"$TERUG") lines read back, expected 5" >&2; cat "$TERUG" >&2; exit 1; }
[ "$(head -1 "$TERUG" | awk -F'|' '{ print NF }')" = 174 ] || { echo "FAIL: not 174 columns" >&2; exit 1; }
verwacht_cel 1 Klas 2B
verwacht_cel 1 Voornaam 'Jan; "de"'
verwacht_cel 1 Tussenvoegsel van
verwacht_cel 2 Voornaam '=1+1'                # text, not the 2 a formula would give
verwacht_cel 3 Voornaam 'Éva'
verwacht_cel 3 Achternaam 'Müller-Zoë'
verwacht_cel 1 'Les 1 Benamingen' 8
verwacht_cel 1 'Les 2 Aflezen mm' 5
verwacht_cel 1 'Les 5 Oefenen aflezen' 7
verwacht_cel 1 'Les 1 missers Vaste Bek' 1
verwacht_cel 1 'Les 1 missers Schuif' 3
verwacht_cel 2 'Les 3 Aflezen nonius' 4
verwacht_cel 1 'Meting 1 maat 3 gemeten' 15                # 15,00 read as a number
verwacht_cel 1 'Meting 1 maat 2 gemeten' 12.05
verwacht_cel 1 'Meting 1 maat 2 afwijking' 0.05
verwacht_cel 1 'Meting 1 maat 6 afwijking' 0.1
verwacht_cel 1 'Meting 1 maat 10 referentie' 30
for kop in 'Les 1 Benamingen' 'Les 2 Aflezen mm' 'Les 1 missers Nonius' 'Les 2 missers opgave 1' 'Meting 1 maat 1 gemeten' 'Meting 1 maat 1 afwijking'; do
  verwacht_cel 4 "$kop" ''                    # Sam did nothing
done
verwacht_cel 2 'Meting 1 maat 1 referentie' ''

# Again: the file is there; the default answer keeps it and takes a new name.
klik 564 405
toets Return                       # "Klas 2B"
toets Return                       # "Werkboek (.xlsx)"
foto spreadsheet_bestaat
toets Return                       # "Nieuw bestand"
toets Return
verwacht_bestand "Resultaten - 2B (2).xlsx"
ssconvert -T Gnumeric_stf:stf_assistant -O 'separator=| quoting-mode=never format=raw' "$MAP/Resultaten - 2B (2).xlsx" "$TERUG.2" 2>/dev/null
tr -d '\r' <"$TERUG.2" | cmp -s - "$TERUG" || { echo "FAIL: the second workbook reads differently" >&2; exit 1; }
echo ok
