#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# Disk-full drill: a workstation at work on a disk that is full, or nearly.
# Nothing may be half written: a refused operation leaves the pupil file as
# it was and says that the disk is full.
#
#     bench/schijfvoldrill.sh [ROUNDS] [KIB]      (default 1000 rounds, a 128 KiB disk)
#
# The disk is a tmpfs of its own, mounted in a mount namespace that only the
# drill sees: as root with `unshare -m`, otherwise with `unshare -rm` where
# the system allows user namespaces. BOUW names the build folder (default
# build/ beside this script's folder).
set -euo pipefail

hier=$(cd "$(dirname "$0")" && pwd)
bouw=${BOUW:-$hier/../build}
schijfvol=$bouw/bench/bench_schijfvol
[ -x "$schijfvol" ] || { echo "no $schijfvol: build the benchmarks first (cmake -S . -B build -DGLIJPEIL_BENCH=ON && cmake --build build)" >&2; exit 2; }

rondes=${1:-1000}
kib=${2:-128}
punt=$(mktemp -d)
trap 'rmdir "$punt" 2>/dev/null || true' EXIT

if [ "$(id -u)" -eq 0 ]; then vlag=-m; else vlag=-rm; fi
echo "Disk-full drill: $rondes rounds on a tmpfs of $kib KiB"
unshare "$vlag" sh -c 'mount -t tmpfs -o size="$1"k glijpeil "$2" && exec "$3" "$2" "$4"' \
  sh "$kib" "$punt" "$schijfvol" "$rondes"
