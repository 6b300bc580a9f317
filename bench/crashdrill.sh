#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# Crash drill: a workstation that dies in the middle of writing must never
# leave a damaged data file or a lock that stops the others.
#
#     bench/crashdrill.sh [ROUNDS] [FOLDER]      (default 200 rounds, a scratch folder)
#
# FOLDER may be on a network share; the writer's own notes stay on this
# computer's disk.
#
# Each round starts bench_schrijver on the same folder, kills it with SIGKILL
# after a random 3 to 200 ms, and lets the checker read what it left: every
# pupil record whole and in its place, the settings and reference files
# exactly the old or the new version, the lock taken over without a question.
# Prints the counts; exits 1 when anything was damaged, and when the writer
# did not run (it ended by itself, or wrote nothing in all the rounds): a
# drill that did nothing says nothing. BOUW names the build folder (default
# build/ beside this script's folder).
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
notities=$werk/notities.log
: >"$werk/controle.log"
: >"$werk/achtergelaten.log"
trap 'rm -rf "$werk"' EXIT

gemengd=0; halve_klassen=0; dubbel=0; kwijt=0; terug=0; klaswijzigingen=0
gescheurd=0; slechte_staart=0; slechte_inst=0; slechte_ref=0
oude_sloten=0; lege_sloten=0; herhaalvragen=0; langste_slot=0; mislukte_controles=0
zonder_schrijven=0; vorige_hoogste=-1; uitslag=; zelf_gestopt=0; voorbereid=0

veld() { # key line
  sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<" $2"
}

for ((ronde = 1; ronde <= rondes; ronde++)); do
  "$schrijver" schrijf "$map" "$notities" 2>>"$log" &
  pid=$!
  ms=$((3 + RANDOM % 198))
  sleep "$(printf '0.%03d' "$ms")"
  # Only our own writer, by its id; one that ended by itself did not run.
  if kill -9 "$pid" 2>/dev/null; then wait "$pid" 2>/dev/null || true
  else wait "$pid" 2>/dev/null; echo "round $ronde: the writer ended by itself (exit $?)" >&2; zelf_gestopt=$((zelf_gestopt + 1)); fi

  if ! uitslag=$("$schrijver" controleer "$map" "$notities" 2>>"$werk/controle.log"); then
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
  voorbereid=$((voorbereid + $(veld takenleft "$uitslag")))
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
  "  of which naming nobody (killed while letting go)" "$lege_sloten" \
  "folders left beside the lock (killed while taking it)" "$voorbereid" \
  "lock waits past a second (retry questions)" "$herhaalvragen" \
  "longest wait for the lock after a kill (ms)" "$langste_slot" \
  "write failures reported" "$meldingen" \
  "files left behind by a killed write (at the end)" "$(veld leftovers "$uitslag")" \
  "failed checks" "$mislukte_controles" \
  "writers that ended by themselves" "$zelf_gestopt"

if [ -s "$werk/achtergelaten.log" ]; then
  echo "  files left behind:" $(sort -u "$werk/achtergelaten.log")
fi
[ "$mislukte_controles" -eq 0 ] && [ "$herhaalvragen" -eq 0 ] && [ "$meldingen" -eq 0 ] && [ "$zelf_gestopt" -eq 0 ] \
  && [ "$vorige_hoogste" -ge 0 ] && [ "$zonder_schrijven" -lt "$rondes" ]
