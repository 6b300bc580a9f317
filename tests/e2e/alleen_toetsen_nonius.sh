#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# The reading lesson's second part by keys alone: a pupil who set the whole
# millimetres last time points at the ten vernier lines with the cursor keys
# (Home, then Right once for every half on the vernier) and Enter, one wrong
# line first; the part's grade lands in the pupil file.
source "$(dirname "$0")/lib.sh"
start_x 640 480
{
  # Sam Smit, password KAAS, part 1 graded 9.
  printf '%-10s%-15s%-10s%-15s%-10s%-15s%-15s%-30s' "#2B" Sam "" Smit "#KAAS" "" "          9" ""
  head -c 92 /dev/zero
  for _ in $(seq 29); do record "" "*" ""; done
} > "$MAP/glijpeil.dat"

# A key n times in a row, quickly.
toetsen() { # n toets
  [ "$1" -gt 0 ] || return 0
  focus; xdotool key --repeat "$1" --delay 15 "$2"; sleep 0.3
}

start_programma
toets space Return Return          # the opening picture, class 2B, Sam Smit
typ kaas; toets Return
wacht_op_pixel lesmenu 590 110 "#E0E0E0"
toets Tab Return                   # from the green "Les 1"... to "Les 2 Aflezen"
sleep 0.5
xdotool search --onlyvisible --name '^Let op!!$' >/dev/null || { echo "FAIL: no resume question" >&2; exit 1; }
toets Tab space                    # Nee: on after part 1, at page 22
sleep 3                            # the ruler slides to 28,50 mm
toets Return Return                # Verder to page 24, the ruler slides
sleep 3
# The vernier values the ten pages ask for, as the lines are counted from the zero (halves between).
helften=(10 2 18 8 14 9 1 15 11 17)
for i in $(seq 0 9); do
  toets Tab Home                   # from Verder to the vernier: the cursor on its zero
  if [ "$i" = 0 ]; then
    toetsen 4 Right; toets Return  # a wrong line first
    sleep 0.5
    xdotool search --onlyvisible --name '^GLIJPEIL$' >/dev/null || { echo "FAIL: no message for a wrong line" >&2; exit 1; }
    foto fout_aangewezen
    toets Return Home
  fi
  toetsen "${helften[$i]}" Right
  [ "$i" = 0 ] && foto noniuscursor
  toets Return                     # the line: the next page, the ruler slides
  sleep 3
  xdotool search --onlyvisible --name '^GLIJPEIL$' >/dev/null && { echo "FAIL: line ${helften[$i]} of page $(( 24 + i )) refused" >&2; foto geweigerd; exit 1; }
  toets shift+Tab                  # back on Verder
done
foto deel2_cijfer
cijfer=$(inhoud "$MAP" 2B Sam Smit cijfer3)
[ "$cijfer" = 9 ] || { echo "FAIL: the grade of part 2 is '$cijfer'" >&2; exit 1; }
echo ok
