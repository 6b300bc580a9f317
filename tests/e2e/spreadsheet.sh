#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# The class overview's "Naar spreadsheet" in the real program, and the
# workbook read back by two real spreadsheet programs, Gnumeric's ssconvert
# and LibreOffice Calc (headless, with a profile of its own): a name with ";"
# and quotes, a name that is a formula, a real leading apostrophe ('t), a
# class that looks like a date (3-1) and names with accents arrive as the
# text they are; grades, misses and measured values as numbers, shown with a
# decimal comma by a Dutch spreadsheet; a lesson not done as empty cells. A
# second export asks first and then takes a new name. The CSV file is read by
# Gnumeric with Dutch settings (split on ";", not on the decimal commas) and
# by a strict CSV reader (every value as it is).
source "$(dirname "$0")/lib.sh"
if ! command -v ssconvert >/dev/null; then
  echo "SKIP: ssconvert (Debian package gnumeric) is not installed, so the file is not read back by a spreadsheet"
  exit 77
fi
if ! command -v soffice >/dev/null; then
  echo "SKIP: soffice (Debian package libreoffice-calc-nogui) is not installed, so the file is not read back by LibreOffice"
  exit 77
fi
start_x 640 480
AS="8 1000 1205 1500 1800 2000 2210 2400 2600 2800 3000"   # score 8, ten values
{
  leerling "#2B" 'Jan; "de"' van Vries ' 3 1     8' '          5' '' '' 7 0 "$AS" - - -
  leerling "#2B" '=1+1' '' Formule '  2  1   5' '          9' '          4' '' 0 0 - - - -
  leerling "#2B" "$(printf '\xc9va')" '' "$(printf 'M\xfcller-Zo\xeb')" '1 1      9' '' '' '' 0 0 - - - -
  leerling "#2B" Sam "'t" 'Smit;Jansen' '' '' '' '' 0 0 - - - -
  for _ in $(seq 26); do record "" "*" ""; done
  leerling "#3-1" '=SOM(1;2)' "'s" Bakker ' 2 1     7' '' '' '' 0 0 "$AS" - - -
  for _ in $(seq 29); do record "" "*" ""; done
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

# Gnumeric: cell by cell between "|" (no name here holds one), unquoted,
# each value as the spreadsheet holds it (numbers with a point, a date as its
# day number). Options for ssconvert may follow, as -S: a file per sheet.
gnumeric_lees() { # bestand uit [optie...]
  local in=$1 uit=$2 f IFS=$'\n'; shift 2
  ssconvert "$@" -T Gnumeric_stf:stf_assistant -O 'separator=| quoting-mode=never format=raw' "$in" "$uit" 2>/dev/null
  for f in ${uit//%s/*}; do tr -d '\r' <"$f" >"$f.lf" && mv "$f.lf" "$f"; done
}
# LibreOffice Calc with Dutch settings: cell by cell between "|", a text cell
# in quotes, a number bare and as the spreadsheet shows it (decimal comma).
# blad: 0 the first sheet, -1 every sheet (each as "<name>-<sheet>.csv").
libreoffice_lees() { # bestand uitmap blad [invoerfilter]
  mkdir -p "$2"
  LC_ALL=nl_NL.UTF-8 soffice -env:UserInstallation="file://$MAP/lo-profiel" --headless ${4:+--infilter="$4"} \
    --convert-to "csv:Text - txt - csv (StarCalc):124,34,76,1,,1043,true,false,true,false,false,$3" --outdir "$2" "$1" >/dev/null 2>&1
  local f
  for f in "$2"/*.csv; do tr -d '\r' <"$f" >"$f.lf" && mv "$f.lf" "$f"; done
}
# The cell of pupil row r (1 = the first pupil) in the column headed kop
# (a header in quotes too).
cel() { # bestand rij kop
  awk -F'|' -v r="$2" -v k="$3" 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == k || $i == "\"" k "\"") c = i } NR == r + 1 && c { print $c }' "$1"
}
verwacht_cel() { # bestand rij kop waarde
  local c
  c=$(cel "$1" "$2" "$3")
  [ "$c" = "$4" ] || { echo "FAIL: $(basename "$1"), row $2, \"$3\" reads \"$c\", expected \"$4\"" >&2; head -3 "$1" >&2; exit 1; }
}
verwacht_maat() { # bestand regels kolommen
  [ "$(wc -l <"$1")" = "$2" ] || { echo "FAIL: $(basename "$1"): $(wc -l <"$1") lines read back, expected $2" >&2; cat "$1" >&2; exit 1; }
  awk -F'|' -v n="$3" 'NF != n { exit 1 }' "$1" || { echo "FAIL: $(basename "$1"): not $3 columns on every line" >&2; exit 1; }
}

TERUG="$MAP/terug.txt"
gnumeric_lees "$BOEK" "$TERUG"
verwacht_maat "$TERUG" 5 174
verwacht_cel "$TERUG" 1 Klas 2B
verwacht_cel "$TERUG" 1 Voornaam 'Jan; "de"'
verwacht_cel "$TERUG" 1 Tussenvoegsel van
verwacht_cel "$TERUG" 2 Voornaam '=1+1'                # text, not the 2 a formula would give
verwacht_cel "$TERUG" 3 Voornaam 'Éva'
verwacht_cel "$TERUG" 3 Achternaam 'Müller-Zoë'
verwacht_cel "$TERUG" 4 Tussenvoegsel "'t"               # the apostrophe is the name's own
verwacht_cel "$TERUG" 4 Achternaam 'Smit;Jansen'
verwacht_cel "$TERUG" 1 'Les 1 Benamingen' 8
verwacht_cel "$TERUG" 1 'Les 2 Aflezen mm' 5
verwacht_cel "$TERUG" 1 'Les 5 Oefenen aflezen' 7
verwacht_cel "$TERUG" 1 'Les 1 missers Vaste Bek' 1
verwacht_cel "$TERUG" 1 'Les 1 missers Schuif' 3
verwacht_cel "$TERUG" 2 'Les 3 Aflezen nonius' 4
verwacht_cel "$TERUG" 1 'Meting 1 maat 3 gemeten' 15                # 15,00 read as a number
verwacht_cel "$TERUG" 1 'Meting 1 maat 2 gemeten' 12.05
verwacht_cel "$TERUG" 1 'Meting 1 maat 2 afwijking' 0.05
verwacht_cel "$TERUG" 1 'Meting 1 maat 6 afwijking' 0.1
verwacht_cel "$TERUG" 1 'Meting 1 maat 10 referentie' 30
for kop in 'Les 1 Benamingen' 'Les 2 Aflezen mm' 'Les 1 missers Nonius' 'Les 2 missers opgave 1' 'Meting 1 maat 1 gemeten' 'Meting 1 maat 1 afwijking'; do
  verwacht_cel "$TERUG" 4 "$kop" ''                    # Sam did nothing
done
verwacht_cel "$TERUG" 2 'Meting 1 maat 1 referentie' ''

# The same workbook in LibreOffice: the same cells, text as text (in quotes
# here), numbers as numbers with a decimal comma.
LO="$MAP/lo-2B/Resultaten - 2B.csv"
libreoffice_lees "$BOEK" "$MAP/lo-2B" 0
verwacht_maat "$LO" 5 174
verwacht_cel "$LO" 1 Klas '"2B"'
verwacht_cel "$LO" 1 Voornaam '"Jan; ""de"""'
verwacht_cel "$LO" 2 Voornaam '"=1+1"'
verwacht_cel "$LO" 3 Voornaam '"Éva"'
verwacht_cel "$LO" 3 Achternaam '"Müller-Zoë"'
verwacht_cel "$LO" 4 Tussenvoegsel "\"'t\""
verwacht_cel "$LO" 4 Achternaam '"Smit;Jansen"'
verwacht_cel "$LO" 1 'Les 1 Benamingen' 8
verwacht_cel "$LO" 1 'Les 1 missers Schuif' 3
verwacht_cel "$LO" 1 'Meting 1 maat 2 gemeten' 12,05
verwacht_cel "$LO" 1 'Meting 1 maat 3 gemeten' 15,00
verwacht_cel "$LO" 1 'Meting 1 maat 6 afwijking' 0,10
verwacht_cel "$LO" 1 'Meting 1 maat 10 referentie' 30,00
verwacht_cel "$LO" 2 'Meting 1 maat 1 referentie' ''
verwacht_cel "$LO" 4 'Les 1 Benamingen' ''

# Again: the file is there; the default answer keeps it and takes a new name.
klik 564 405
toets Return                       # "Klas 2B"
toets Return                       # "Werkboek (.xlsx)"
foto spreadsheet_bestaat
toets Return                       # "Nieuw bestand"
toets Return
verwacht_bestand "Resultaten - 2B (2).xlsx"
gnumeric_lees "$MAP/Resultaten - 2B (2).xlsx" "$TERUG.2"
cmp -s "$TERUG.2" "$TERUG" || { echo "FAIL: the second workbook reads differently" >&2; exit 1; }

# Every class: a sheet each; class 3-1 stays the text it is, never a date.
klik 564 405
toets Tab space                    # "Alle klassen"
toets Return                       # "Werkboek (.xlsx)"
toets Return
ALLE="$MAP/Resultaten - alle klassen.xlsx"
verwacht_bestand "Resultaten - alle klassen.xlsx"
gnumeric_lees "$ALLE" "$MAP/alle.%s.txt" -S
verwacht_maat "$MAP/alle.3-1.txt" 2 174
verwacht_cel "$MAP/alle.3-1.txt" 1 Klas 3-1
verwacht_cel "$MAP/alle.3-1.txt" 1 Voornaam '=SOM(1;2)'
verwacht_cel "$MAP/alle.3-1.txt" 1 Tussenvoegsel "'s"
verwacht_cel "$MAP/alle.3-1.txt" 1 'Les 1 Benamingen' 7
verwacht_cel "$MAP/alle.3-1.txt" 1 'Meting 1 maat 2 gemeten' 12.05
cmp -s "$MAP/alle.2B.txt" "$TERUG" || { echo "FAIL: sheet 2B of every class reads differently" >&2; exit 1; }
libreoffice_lees "$ALLE" "$MAP/lo-alle" -1
LO="$MAP/lo-alle/Resultaten - alle klassen-3-1.csv"
verwacht_maat "$LO" 2 174
verwacht_cel "$LO" 1 Klas '"3-1"'
verwacht_cel "$LO" 1 Voornaam '"=SOM(1;2)"'
verwacht_cel "$LO" 1 Tussenvoegsel "\"'s\""
verwacht_cel "$LO" 1 'Les 1 Benamingen' 7
verwacht_cel "$LO" 1 'Meting 1 maat 2 gemeten' 12,05
cmp -s "$MAP/lo-alle/Resultaten - alle klassen-2B.csv" "$MAP/lo-2B/Resultaten - 2B.csv" || { echo "FAIL: LibreOffice reads sheet 2B of every class differently" >&2; exit 1; }

# The CSV file, for an administration system.
klik 564 405
toets Return                       # "Klas 2B"
toets Tab space                    # "CSV-bestand"
toets Return
CSV="$MAP/Resultaten - 2B.csv"
verwacht_bestand "Resultaten - 2B.csv"
# A strict reader takes every value as it is written: ";" and quotes inside
# a name, a real apostrophe kept, and a name that starts as a formula with the
# apostrophe that keeps a spreadsheet from running it.
python3 - "$CSV" <<'PY' || exit 1
import csv, sys
with open(sys.argv[1], encoding="utf-8-sig", newline="") as f:
    rijen = list(csv.reader(f, delimiter=";", strict=True))
kop = rijen[0]
def cel(r, k):
    return rijen[r][kop.index(k)]
fout = []
if len(rijen) != 5 or any(len(r) != 174 for r in rijen):
    fout.append(f"{len(rijen)} lines, not all of 174 fields")
for r, k, w in [(1, "Voornaam", 'Jan; "de"'), (2, "Voornaam", "'=1+1"), (3, "Achternaam", "Müller-Zoë"),
                (4, "Tussenvoegsel", "'t"), (4, "Achternaam", "Smit;Jansen"), (1, "Meting 1 maat 2 gemeten", "12,05"),
                (1, "Les 1 Benamingen", "8"), (4, "Les 1 Benamingen", "")]:
    if not fout and cel(r, k) != w:
        fout.append(f'row {r}, "{k}" reads "{cel(r, k)}", expected "{w}"')
if fout:
    print("FAIL: strict CSV reader:", *fout, file=sys.stderr)
    sys.exit(1)
PY
# Gnumeric with Dutch settings guesses the separator: ";" beside the quotes,
# never the decimal commas. Its own file keeps what it read, for reading out
# as before. (It drops a leading apostrophe, the name's own "'t" too: the
# README says why the workbook is the file for a spreadsheet.)
NL=()
if locale -a 2>/dev/null | grep -qix 'nl_NL.utf-\?8'; then
  NL=(env LC_ALL=nl_NL.UTF-8)
elif command -v localedef >/dev/null && mkdir -p "$MAP/locale" \
     && { localedef -i nl_NL -f UTF-8 "$MAP/locale/nl_NL.UTF-8" 2>/dev/null || true; } && [ -d "$MAP/locale/nl_NL.UTF-8" ]; then
  NL=(env LOCPATH="$MAP/locale" LC_ALL=nl_NL.UTF-8)
fi
if [ ${#NL[@]} -gt 0 ]; then
  "${NL[@]}" ssconvert "$CSV" "$MAP/csv.gnumeric" 2>/dev/null
  gnumeric_lees "$MAP/csv.gnumeric" "$MAP/csv.txt"
  verwacht_maat "$MAP/csv.txt" 5 174
  verwacht_cel "$MAP/csv.txt" 1 Voornaam 'Jan; "de"'
  verwacht_cel "$MAP/csv.txt" 2 Voornaam '=1+1'
  verwacht_cel "$MAP/csv.txt" 4 Achternaam 'Smit;Jansen'
  verwacht_cel "$MAP/csv.txt" 1 'Les 1 Benamingen' 8
  verwacht_cel "$MAP/csv.txt" 1 'Meting 1 maat 2 gemeten' 12.05
  verwacht_cel "$MAP/csv.txt" 1 'Meting 1 maat 6 afwijking' 0.1
else
  echo "note: no Dutch locale (Debian package locales), so Gnumeric does not read the CSV file with Dutch settings"
fi
# LibreOffice with Dutch settings: ";" and the decimal comma; a real
# apostrophe kept, the protective one shown.
libreoffice_lees "$CSV" "$MAP/lo-csv" 0 'CSV:59,34,76,1,,1043'
LO="$MAP/lo-csv/Resultaten - 2B.csv"
verwacht_maat "$LO" 5 174
verwacht_cel "$LO" 1 Voornaam '"Jan; ""de"""'
verwacht_cel "$LO" 2 Voornaam "\"'=1+1\""
verwacht_cel "$LO" 4 Tussenvoegsel "\"'t\""
verwacht_cel "$LO" 4 Achternaam '"Smit;Jansen"'
verwacht_cel "$LO" 1 'Les 1 Benamingen' 8
verwacht_cel "$LO" 1 'Meting 1 maat 2 gemeten' 12,05
echo ok
