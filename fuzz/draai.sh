#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# Builds the fuzz targets with clang's libFuzzer (ASan and UBSan on the core
# library too) in build-fuzz/ and runs each for the given number of seconds,
# one after another, then prints a summary. Exits 1 when any target found a
# crash; the input that did it is in build-fuzz/vondsten/.
#
#     fuzz/draai.sh SECONDS [TARGET ...]
#
# Targets: leerlingrecord wachtwoordcodering instellingenbestand
#          referentiebestand referentiecodering (default: all)
set -euo pipefail

hier=$(cd "$(dirname "$0")" && pwd)
bron=$(cd "$hier/.." && pwd)
bouw=$bron/build-fuzz
seconden=${1:?usage: fuzz/draai.sh SECONDS [TARGET ...]}
shift
doelen=("$@")
[ ${#doelen[@]} -gt 0 ] || doelen=(leerlingrecord wachtwoordcodering instellingenbestand referentiebestand referentiecodering)

# Which seed folder feeds which target.
zaad_van() {
  case $1 in
    wachtwoordcodering | instellingenbestand) echo instellingen ;;
    *) echo "$1" ;;
  esac
}

command -v clang++-14 >/dev/null || { echo "clang-14 is needed: apt-get install clang-14 libclang-rt-14-dev" >&2; exit 2; }
CC=clang-14 CXX=clang++-14 cmake -S "$bron" -B "$bouw" -DGLIJPEIL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$bouw" -j2 --target $(printf 'fuzz_%s ' "${doelen[@]}") >/dev/null

mkdir -p "$bouw/vondsten" "$bouw/logs"
samenvatting=()
gevonden=0
for doel in "${doelen[@]}"; do
  corpus=$bouw/corpus/$doel
  mkdir -p "$corpus"
  cp -n "$hier/zaad/$(zaad_van "$doel")"/* "$corpus"/ 2>/dev/null || true
  log=$bouw/logs/$doel.log
  echo "fuzz_$doel: $seconden s" >&2
  rc=0
  (cd "$bouw" && ./fuzz/fuzz_"$doel" -max_total_time="$seconden" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$bouw/vondsten/$doel-" "$corpus") >"$log" 2>&1 || rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  bestanden=$(find "$corpus" -type f | wc -l)
  vondsten=$(find "$bouw/vondsten" -name "$doel-*" -type f | wc -l)
  [ "$rc" -eq 0 ] || gevonden=1
  samenvatting+=("$(printf '%-22s %6s %12s %8s %8s %9s %s' "$doel" "$seconden" "${runs:-?}" "${cov:-?}" "$bestanden" "$vondsten" \
    "$([ "$rc" -eq 0 ] && echo ok || echo "CRASH, see $log")")")
done

printf '\n%-22s %6s %12s %8s %8s %9s %s\n' target seconds runs coverage corpus findings result
printf '%s\n' "${samenvatting[@]}"
exit "$gevonden"
