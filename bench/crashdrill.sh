#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# Crash drill: a workstation that dies in the middle of writing must never
# leave a damaged data file or a lock that stops the others.
#
#     bench/crashdrill.sh [ROUNDS] [FOLDER]      (default 200 rounds, a scratch folder)
#
# Each round starts bench_schrijver on the same folder, kills it with SIGKILL
# after a random 3 to 200 ms, and lets the checker read what it left: every
# pupil record whole and in its place, the settings and reference files
# exactly the old or the new version, the lock taken over without a question.
# Prints the counts; exits 1 when anything was damaged. BOUW names the build
# folder (default build/ beside this script's folder).
set -euo pipefail

hier=$(cd "$(dirname "$0")" && pwd)
bouw=${BOUW:-$hier/../build}
schrijver=$bouw/bench/bench_schrijver
[ -x "$schrijver" ] || { echo "no $schrijver: build the benchmarks first (cmake -S . -B build -DGLIJPEIL_BENCH=ON && cmake --build build)" >&2; exit 2; }

rondes=${1:-200}
werk=$(mktemp -d)
map=${2:-$werk/map}
mkdir -p "$map"
log=$werk/schrijver.log
: >"$werk/controle.log"
: >"$werk/achtergelaten.log"
trap 'rm -rf "$werk"' EXIT

gemengd=0; halve_klassen=0; dubbel=0; kwijt=0; terug=0; klaswijzigingen=0
gescheurd=0; slechte_staart=0; slechte_inst=0; slechte_ref=0
oude_sloten=0; lege_sloten=0; herhaalvragen=0; langste_slot=0; mislukte_controles=0
zonder_schrijven=0; vorige_hoogste=-1; uitslag=

veld() { # key line
  sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<" $2"
}

for ((ronde = 1; ronde <= rondes; ronde++)); do
  "$schrijver" schrijf "$map" 2>>"$log" &
  pid=$!
  ms=$((3 + RANDOM % 198))
  sleep "$(printf '0.%03d' "$ms")"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  if ! uitslag=$("$schrijver" controleer "$map" 2>>"$werk/controle.log"); then
    mislukte_controles=$((mislukte_controles + 1))
    echo "round $ronde (killed after $ms ms): $uitslag" >&2
  fi
  gescheurd=$((gescheurd + $(veld torn "$uitslag")))
  [ "$(veld tail "$uitslag")" = ok ] || slechte_staart=$((slechte_staart + 1))
  [ "$(veld settings "$uitslag")" != bad ] || slechte_inst=$((slechte_inst + 1))
  [ "$(veld reference "$uitslag")" != bad ] || slechte_ref=$((slechte_ref + 1))
  gemengd=$((gemengd + $(veld mixed "$uitslag")))
  halve_klassen=$((halve_klassen + $(veld halfclass "$uitslag")))
  dubbel=$((dubbel + $(veld doubled "$uitslag")))
  kwijt=$((kwijt + $(veld missing "$uitslag")))
  terug=$((terug + $(veld back "$uitslag")))
  klaswijzigingen=$(veld classchanges "$uitslag")
  oude_sloten=$((oude_sloten + $(veld stalelock "$uitslag")))
  lege_sloten=$((lege_sloten + $(veld emptylock "$uitslag")))
  herhaalvragen=$((herhaalvragen + $(veld retries "$uitslag")))
  langste_slot=$(awk -v a="$langste_slot" -v b="$(veld lockms "$uitslag")" 'BEGIN { print (b > a ? b : a) }')
  hoogste=$(veld highest "$uitslag")
  [ "$hoogste" -gt "$vorige_hoogste" ] || zonder_schrijven=$((zonder_schrijven + 1))
  vorige_hoogste=$hoogste
  sed -n 's/^left behind: \([^ ]*\).*/\1/p' "$werk/controle.log" >>"$werk/achtergelaten.log"
  : >"$werk/controle.log"
done

herhaalvragen=$((herhaalvragen + $(grep -c '^herhaalvraag' "$log" || true)))
meldingen=$(grep -c '^melding' "$log" || true)

echo "Crash drill: $rondes rounds, writer killed with SIGKILL after 3-200 ms, folder $map"
printf '%-50s %s\n' \
  "rounds" "$rondes" \
  "rounds in which the writer wrote no record" "$zonder_schrijven" \
  "pupil records written in all (last counter)" "$((vorige_hoogste + 1))" \
  "torn or misplaced pupil records" "$gescheurd" \
  "pupil file length not whole records" "$slechte_staart" \
  "bad settings files" "$slechte_inst" \
  "bad reference files" "$slechte_ref" \
  "class and pupil changes finished" "$klaswijzigingen" \
  "  classes holding another class's pupil" "$gemengd" \
  "  classes missing a pupil of theirs" "$halve_klassen" \
  "  pupils twice" "$dubbel" \
  "  pupils missing" "$kwijt" \
  "  deleted pupils back" "$terug" \
  "stale locks left by a killed writer" "$oude_sloten" \
  "  of which empty (killed while taking the lock)" "$lege_sloten" \
  "lock waits past a second (retry questions)" "$herhaalvragen" \
  "longest wait for the lock after a kill (ms)" "$langste_slot" \
  "write failures reported" "$meldingen" \
  "files left behind by a killed write (at the end)" "$(veld leftovers "$uitslag")" \
  "failed checks" "$mislukte_controles"

if [ -s "$werk/achtergelaten.log" ]; then
  echo "  files left behind:" $(sort -u "$werk/achtergelaten.log")
fi
[ "$mislukte_controles" -eq 0 ] && [ "$herhaalvragen" -eq 0 ] && [ "$meldingen" -eq 0 ]
