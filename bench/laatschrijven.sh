#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# A write that arrives late, on the local disk and on SMB and SFTP shares
# (bench/schijven.sh: Samba with smbnetfs, sshd with sshfs, on loopback).
#
#   bench/laatschrijven.sh [BUILD]        (default build/; root and FUSE)
#
# Per file system, tests/records/laatschrijven: one workstation does a change
# of the pupil file (a grade stored, a teacher's deletion of a pupil, a
# class deleted) and is stopped at one system call of it, in turn at every
# call; another workstation, on a mount of its own and in a process and host
# name namespace of its own, takes the lock over and changes the file; then
# the first goes on. On the shares it is run twice: once with the workstation
# itself stopped, once with its mount's client program (smbnetfs, sshfs)
# stopped instead, so that the call it sent waits in the kernel and arrives
# late. On the local disk the file system's own lock is left out of play, or
# nothing could ever be taken over. Then the kill test (records_heelofniet,
# a change killed at every call) with its folders on the share, and the
# crash drill (bench/crashdrill.sh) on it.
#
# Settings (environment): SCHIJVEN="lokaal smb sftp", VEROUDERD=400 (ms the
# other workstation waits for a silent holder; the program's own is 30 s),
# RONDES=100 (rounds of the crash drill).
# Exits 1 when anything was lost, or when a file system could not be tried.
set -uo pipefail

HIER=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "${1:-$HIER/../build}" && pwd) || { echo "no build folder" >&2; exit 2; }
SCHIJVEN=${SCHIJVEN:-lokaal smb sftp}
VEROUDERD=${VEROUDERD:-400}
RONDES=${RONDES:-100}
LAAT=$BUILD/tests/records/laatschrijven
HEEL=$BUILD/tests/records/records_heelofniet
for p in "$LAAT" "$HEEL"; do [ -x "$p" ] || { echo "$p missing: build the tests first" >&2; exit 2; }; done
command -v unshare >/dev/null || { echo "unshare missing (util-linux)" >&2; exit 2; }

source "$HIER/schijven.sh"
schijven_begin
trap schijven_stop EXIT
schijven_gereedschap
ANDER="unshare --pid --fork --uts --kill-child"

FOUT=0
crash() { # label folder
  echo "== $1, the crash drill ($RONDES rounds)"
  mkdir -p "$2"
  if ! BOUW=$BUILD bash "$HIER/crashdrill.sh" "$RONDES" "$2" >"$SCHIJF_TMP/crash.uit" 2>"$SCHIJF_TMP/crash.err"; then FOUT=1; echo "  FAILED"; fi
  grep -E "records written|torn|twice|missing|failed checks|ended by themselves|retry" "$SCHIJF_TMP/crash.uit" | sed 's/^/  /'
}
draai() { # label args...
  local label=$1; shift
  echo "== $label"
  if ! "$LAAT" --verouderd "$VEROUDERD" --geduld 1 --ander-cmd "$ANDER" "$@" 2>"$SCHIJF_TMP/laat.err" | tee "$SCHIJF_TMP/laat.uit" | grep -E '^(LOST|freezes)'; then
    FOUT=1
  fi
  [ "${PIPESTATUS[0]}" = 0 ] || { echo "  FAILED (see the lines above; errors: $(wc -l <"$SCHIJF_TMP/laat.err") lines)"; FOUT=1; }
}

for fs in $SCHIJVEN; do
  case $fs in
    lokaal)
      mkdir -p "$SCHIJF_TMP/lokaal"
      draai "local disk, the workstation stopped" --map "$SCHIJF_TMP/lokaal" --map-ander "$SCHIJF_TMP/lokaal" --zonder-serverslot
      mkdir -p "$SCHIJF_TMP/lokaal/heel"
      echo "== local disk, the kill test"
      GLIJPEIL_TESTMAP=$SCHIJF_TMP/lokaal/heel "$HEEL" gedooddBijElkeSchrijfactie >"$SCHIJF_TMP/heel.uit" 2>&1 \
        && grep -E '^Totals' "$SCHIJF_TMP/heel.uit" || { grep -E 'FAIL|Totals' "$SCHIJF_TMP/heel.uit"; FOUT=1; }
      crash "local disk" "$SCHIJF_TMP/lokaal/crash"
      continue ;;
    smb) KAN=$SMB_KAN; [ "$KAN" = 1 ] && { start_samba || KAN="the Samba server did not start"; } ;;
    sftp) KAN=$SFTP_KAN; [ "$KAN" = 1 ] && { start_sshd || KAN="the sshd did not start"; } ;;
    *) KAN="unknown file system" ;;
  esac
  if [ "$KAN" != 1 ]; then echo "SKIPPED $fs: $KAN"; FOUT=1; continue; fi
  eerste=${#SCHIJF_MOUNT_PIDS[@]}
  koppel_$fs 1 || { echo "SKIPPED $fs: mount 1"; FOUT=1; continue; }
  M1=$SCHIJF_MAP
  koppel_$fs 2 || { echo "SKIPPED $fs: mount 2"; FOUT=1; continue; }
  M2=$SCHIJF_MAP
  mkdir -p "$M1/laat" "$M1/heel"
  draai "$fs, the workstation stopped" --map "$M1/laat" --map-ander "$M2/laat"
  draai "$fs, its share's client stopped" --map "$M1/laat" --map-ander "$M2/laat" --fuse "${SCHIJF_MOUNT_PIDS[$eerste]}"
  echo "== $fs, the kill test"
  GLIJPEIL_TESTMAP=$M1/heel "$HEEL" gedooddBijElkeSchrijfactie >"$SCHIJF_TMP/heel.uit" 2>&1 \
    && grep -E '^Totals' "$SCHIJF_TMP/heel.uit" || { grep -E 'FAIL|Totals' "$SCHIJF_TMP/heel.uit"; FOUT=1; }
  crash "$fs" "$M1/crash"
done
exit $FOUT
