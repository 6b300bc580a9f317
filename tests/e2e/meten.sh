#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# A pupil takes measuring lesson 3 ("Meting 3") from the lesson menu: the
# workpiece picture the build put next to the program, ten values entered with
# the scroll bar (arrows and clicks beside the thumb), the evaluation, the
# graph, and the printout, which without a printer becomes a PDF in the
# program folder. The grade and the values land in the pupil file; the menu
# then treats the lesson as done.
# E2E_LESSEN="1 2 3 4" takes those lessons in turn, with a screenshot of
# every page (for looking at them, not run by ctest).
source "$(dirname "$0")/lib.sh"
LESSEN=${E2E_LESSEN:-3}
start_x 640 480
cp "$(dirname "$E2E_PROGRAMMA")"/METEN3.BMP "$(dirname "$E2E_PROGRAMMA")"/METEN4.BMP "$MAP/"
{ record "#2B" Sam Smit "#KAAS"; for _ in $(seq 29); do record "" "*" ""; done; } > "$MAP/glijpeil.dat"

# The teacher's reference measurements.
REF1=(2000 1600 3000 2000 2800 4000 3000 4000 4400 4800)
REF2=(2000 2100 2200 6100 4000 2000 10350 8050 1800 1750)
REF3=(8000 4000 2000 3000 1200 800 5000 1000 1500 1900)
REF4=(5000 1000 6000 3600 2000 2600 800 700 5500 4000)
referentie() { local n="REF$1[$(( $2 - 1 ))]"; echo "${!n}"; }
referentiebestand "${REF1[@]}" "${REF2[@]}" "${REF3[@]}" "${REF4[@]}" > "$MAP/METEN.DAT"

start_programma
klik 300 300
klik 80 145                        # class 2B
klik 80 145                        # Sam Smit
typ kaas; toets Return
wacht_op_pixel lesmenu 590 110 "#E0E0E0"

VERDER=(68 456)
STAND=0                            # the scroll bar's value in hundredths; it keeps it between pages
# Clicks beside the thumb move 5,00 mm, the arrows 0,05 mm. Below 10 mm the
# thumb stands where a click left of it would land: the arrows do the rest.
zet() { # hundredths
  local stappen=$(( ($1 - STAND) / 5 )) groot klein
  groot=$(( stappen / 100 ))
  if [ $stappen -lt 0 ]; then
    groot=$(( -((STAND - ($1 > 1000 ? $1 : 1000)) / 500) )); [ $groot -gt 0 ] && groot=0
  fi
  klein=$(( stappen - 100 * groot ))
  xdotool mousemove 612 384; [ $groot -gt 0 ] && xdotool click --repeat $groot --delay 60 1
  xdotool mousemove 531 384; [ $groot -lt 0 ] && xdotool click --repeat $(( -groot )) --delay 60 1
  xdotool mousemove 625 384; [ $klein -gt 0 ] && xdotool click --repeat $klein --delay 25 1
  xdotool mousemove 518 384; [ $klein -lt 0 ] && xdotool click --repeat $(( -klein )) --delay 25 1
  STAND=$1
  sleep 0.4
}
# What the pupil measures: right, a little off, or far off.
AFWIJKING=(0 10 -15 30 -60 0 100 -5 0 -200)
verder() { klik "${VERDER[@]}"; }

for les in $LESSEN; do
  klik $(( les <= 2 ? 108 : 255 )) $(( les % 2 == 1 ? 268 : 316 ))   # Meting <les>
  sleep 1
  eerste=$(( les == 1 ? 6 : 2 ))
  for p in $(seq 0 $(( eerste + 13 ))); do
    if [ "$les" = 1 ] && [ "$p" = 2 ]; then zet 500; fi
    if [ "$les" = 1 ] && [ "$p" = 4 ]; then zet 3585; fi
    if [ "$p" -ge "$eerste" ] && [ "$p" -lt $(( eerste + 10 )) ]; then
      k=$(( p - eerste + 1 ))
      zet $(( $(referentie "$les" "$k") + ${AFWIJKING[$((k - 1))]} ))
    fi
    [ -n "${E2E_LESSEN:-}" ] && foto "les${les}_pagina$(printf '%02d' "$p")" >/dev/null
    [ "$p" -lt $(( eerste + 13 )) ] && verder
  done
  wacht_op_pixel "les${les}_grafiek" 125 60 "#FFE0C0"
  klik 436 340                     # Druk Af
  sleep 1
  foto "les${les}_geprint" >/dev/null
  toets Return                     # "Er is geen printer geïnstalleerd. ..."
  verder                           # the lesson ends; the menu is in front
  wacht_op_pixel "les${les}_menu" 590 110 "#E0E0E0"
  [ -n "${E2E_LESSEN:-}" ] && cp "$MAP"/Meetles*.pdf "$E2E_UIT/" 2>/dev/null
done

for les in $LESSEN; do
  pdf="$MAP/Meetles $les - 2B - Sam Smit.pdf"
  [ "$(head -c 5 "$pdf")" = "%PDF-" ] || { echo "FAIL: no printout of lesson $les" >&2; ls -la "$MAP" >&2; exit 1; }
  # Values 1, 2, 6, 8 and 9 within 0,10 mm: grade 5.
  cijfer=$(inhoud "$MAP" 2B Sam Smit "meetles$les")
  [ "$cijfer" = 5 ] || { echo "FAIL: grade of lesson $les is $cijfer" >&2; exit 1; }
  [ "$(inhoud "$MAP" 2B Sam Smit "meetles$les.7")" = $(( $(referentie "$les" 7) + 100 )) ] || { echo "FAIL: value 7 of lesson $les" >&2; exit 1; }
  # The printout's table of the ten values: value 3 lay 0,15 mm under its reference.
  if command -v pdftotext >/dev/null; then
    r3=$(referentie "$les" 3)
    regel=$(printf '3 %d,%02d %d,%02d -0,15 buiten de tolerantie' $(( (r3 - 15) / 100 )) $(( (r3 - 15) % 100 )) $(( r3 / 100 )) $(( r3 % 100 )))
    pdftotext -layout "$pdf" - | tr -s ' ' | grep -qF "$regel" || { echo "FAIL: printout of lesson $les lacks \"$regel\"" >&2; pdftotext -layout "$pdf" - >&2; exit 1; }
  else
    echo "SKIP: pdftotext (Debian package poppler-utils) is not installed: the printout's text is not read"
  fi
done
echo ok
