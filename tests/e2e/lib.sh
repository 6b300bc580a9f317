# SPDX-License-Identifier: EUPL-1.2
# Shared pieces of the end-to-end runs: a real X server (Xvfb, no window
# manager), the real program in a scratch program folder, xdotool for the
# mouse and keys, ImageMagick for screenshots and pixel probes.
# Positions given to klik/pixel are program pixels; they are scaled by the
# factor the program chose for the display (SCHAAL).
set -euo pipefail

E2E_PROGRAMMA=${E2E_PROGRAMMA:?path to glijpeil}
E2E_UIT=${E2E_UIT:-$(mktemp -d)}
SCHAAL=${SCHAAL:-1}
MAP=$(mktemp -d)
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
# The scratch program folder is the data folder of these runs, whatever this
# machine's /etc/glijpeil/glijpeil.conf says: an empty setting file.
export GLIJPEIL_CONF=/dev/null
XVFB_PID=
APP_PID=

stop_alles() {
  local rc=$?
  if [ $rc -ne 0 ] && [ -f "$MAP/uitvoer.log" ]; then echo "--- program output:" >&2; cat "$MAP/uitvoer.log" >&2; fi
  if [ -n "$APP_PID" ] && ! kill -0 "$APP_PID" 2>/dev/null; then echo "(the program had ended)" >&2; fi
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap stop_alles EXIT

start_x() { # breedte hoogte
  # Xvfb picks a free display itself and says which once it is ready; -noreset
  # keeps it from resetting (and refusing connections) when a client leaves.
  local fd_bestand
  fd_bestand=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp -noreset 3>"$fd_bestand" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    if [ -s "$fd_bestand" ]; then
      DISPLAY=":$(tr -d '\n' <"$fd_bestand")"
      export DISPLAY
      rm -f "$fd_bestand"
      return 0
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "Xvfb did not start" >&2; return 1
}

start_programma() {
  cp "$E2E_PROGRAMMA" "$MAP/glijpeil"
  (cd "$MAP" && exec ./glijpeil >"$MAP/uitvoer.log" 2>&1) &
  APP_PID=$!
  sleep 1.5
}

scherm() { echo $(( $1 * SCHAAL )); }

# No window manager gives the focus: give it to the topmost window (a message
# box when one is open, otherwise the program's window).
focus() {
  local w
  w=$(xdotool search --onlyvisible --maxdepth 1 --name '.*' 2>/dev/null | tail -1)
  [ -n "$w" ] && xdotool windowfocus --sync "$w" 2>/dev/null || true
}

klik() { # x y in program pixels
  xdotool mousemove "$(scherm "$1")" "$(scherm "$2")"
  sleep 0.1
  xdotool click 1
  sleep 0.5
}

toets() { for k in "$@"; do focus; xdotool key "$k"; sleep 0.3; done; }
typ() { focus; xdotool type --delay 40 "$*"; sleep 0.3; }

foto() { # naam
  import -display "$DISPLAY" -window root "$E2E_UIT/$1.png"
  echo "screenshot: $E2E_UIT/$1.png"
}

# The colour at program pixel (x, y) of the last screenshot, as #RRGGBB.
pixel() { # foto x y
  convert "$E2E_UIT/$1.png" -format "%[hex:p{$(scherm "$2")+$(( SCHAAL / 2 )),$(scherm "$3")+$(( SCHAAL / 2 ))}]" info: | cut -c1-6 | sed 's/^/#/'
}

verwacht_pixel() { # foto x y kleur
  local k
  k=$(pixel "$1" "$2" "$3")
  if [ "$k" != "$4" ]; then
    echo "FAIL: $1 at ($2,$3) is $k, expected $4" >&2
    exit 1
  fi
}

# Takes screenshots until program pixel (x, y) has the colour (at most 10 s).
wacht_op_pixel() { # foto x y kleur
  for _ in $(seq 40); do
    foto "$1" >/dev/null
    [ "$(pixel "$1" "$2" "$3")" = "$4" ] && { echo "screenshot: $E2E_UIT/$1.png"; return 0; }
    sleep 0.25
  done
  verwacht_pixel "$@"
}

verwacht_bestand() { # naam
  [ -f "$MAP/$1" ] || { echo "FAIL: $1 missing in program folder" >&2; ls -la "$MAP" >&2; exit 1; }
}

# What the pupil file in a folder holds, asked by class and pupil, read
# through the program's own records code (leerlinginhoud.cpp says what WAT
# can be): `inhoud "$MAP" 2B Sam Smit cijfer6`; `... cijfer5=8` sets a grade.
E2E_INHOUD=${E2E_INHOUD:-$(dirname "$E2E_PROGRAMMA")/tests/e2e/leerlinginhoud}
inhoud() { # map klas [voornaam achternaam wat]
  "$E2E_INHOUD" "$@"
}

# From the opening picture into the teacher module's main screen; the
# photograph taken on the way is named `foto`.
naar_leraarmodule() { # [foto]
  klik 300 300                     # the opening picture
  klik 408 460                     # Leerling BEHEER: the teacher's password
  typ wolkenlaan; toets Return
  eigen_wachtwoord_later
  wacht_op_pixel "${1:-hoofdscherm}" 200 200 "#C0C0C0"
}

# The module opened with the first password asks for the teacher's own:
# "Later" (Escape), the word why not, and, in a folder without classes, from
# the first class's name back to the main screen.
eigen_wachtwoord_later() {
  sleep 0.5
  toets Escape Return Escape
}

herstart_programma() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  wait "$APP_PID" 2>/dev/null || true
  (cd "$MAP" && exec ./glijpeil >>"$MAP/uitvoer.log" 2>&1) &
  APP_PID=$!
  sleep 1.5
}

# A pupil record as the pupil file holds it: the text fields, blank-padded,
# then the grades and measured values as zeros.
record() { # klasnaam voornaam achternaam [wachtwoord]
  printf '%-10s%-15s%-10s%-15s%-10s%-60s' "$1" "$2" "" "$3" "${4:-}" ""
  head -c 92 /dev/zero
}
# A class block: the pupils named, then empty slots up to 30.
klasblok() { # klasnaam voornaam:achternaam...
  local klas=$1 n=0; shift
  for leerling in "$@"; do record "#$klas" "${leerling%%:*}" "${leerling#*:}"; n=$((n + 1)); done
  while [ $n -lt 30 ]; do record "" "*" ""; n=$((n + 1)); done
}

# Lesson 1 from the lesson menu up to its grade page: every page (a
# screenshot of each), a question-mark button on the practice page, and the
# naming test with one wrong click, which gives a 9.
les1_met_een_fout() {
  klik 180 124                       # Les 1 Benamingen
  wacht_op_pixel pagina00 570 250 "#80FF80"
  for i in $(seq -w 1 22); do
    klik 68 456                      # Verder
    [ "$i" = 09 ] && sleep 2         # the slider slides in
    foto "pagina$i" >/dev/null
  done
  verwacht_pixel pagina22 117 40 "#C0C0C0"   # the question-mark buttons stand
  # The middle of each part's button, in the order the test asks them.
  local -A knop=([1]="117 34" [2]="223 34" [3]="330 34" [4]="277 133" [5]="277 160" [6]="277 187" [7]="277 213" [8]="543 34" [9]="543 160")
  klik ${knop[3]}                    # practice: the slider
  klik 68 456                        # the test begins
  klik ${knop[1]}                    # wrong: Binnen bekken for Losse bek
  local n=23 deel
  for deel in 6 3 9 7 8 2 4 1 5; do
    klik ${knop[$deel]}
    klik 68 456
    foto "pagina$((n + 1))" >/dev/null
    n=$((n + 1))
  done
}

# The reference file as the teacher module writes it: entry i of lesson t
# times the code of character i of the lesson's key. The 40 values in
# hundredths, lesson 1's ten first.
referentiebestand() { # waarden...
  local sleutels=('q7Xk@2Lm#9' 'Tz4!hR8wPe' 'b$N6yJ3uKd' 'W5%rCg1Vn&') waarden=("$@") i t sleutel code
  for i in $(seq 10); do
    for t in 1 2 3 4; do
      sleutel=${sleutels[$((t - 1))]}
      code=$(printf '%d' "'${sleutel:$((i - 1)):1}")
      printf ' %d \r\n' $(( ${waarden[$(( (t - 1) * 10 + i - 1 ))]} * code ))
    done
  done
}

# A 16-bit little-endian number as two bytes.
int16() { # getal
  printf "$(printf '\\x%02x\\x%02x' $(( $1 & 255 )) $(( ($1 >> 8) & 255 )))"
}

# A pupil record with results. Names are bytes as the file holds them
# (Windows-1252: printf '\xe9' for é); the lesson fields as in the file
# (nine or ten miss counters, then the grade); les5 and les6 grades; then the
# four measuring lessons as "score v1 ... v10" or "-" for not done.
leerling() { # klas voornaam tussenvoegsel achternaam les1 les2 les3 les4 les5 les6 meet1 meet2 meet3 meet4
  printf '%-10s%-15s%-10s%-15s%-10s%-15s%-15s%-15s%-15s' "$1" "$2" "$3" "$4" "" "$5" "$6" "$7" "$8"
  int16 "$9"; int16 "${10}"
  local m w
  for m in "${11}" "${12}" "${13}" "${14}"; do
    if [ "$m" = "-" ]; then head -c 22 /dev/zero; else for w in $m; do int16 "$w"; done; fi
  done
}
