#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# A full classroom at the bell, on the local disk and on SMB and SFTP shares
# (bench/schijven.sh): thirty pupil workstations and the teacher's, each with
# a mount of its own, run bench_klaslokaal: every pupil stores the lesson's
# grade within the same ten seconds, then practises for two minutes while the
# teacher clears passwords and adds a pupil.
#
#   bench/klaslokaal.sh [BUILD]        (default build/; root and FUSE)
#
# Settings (environment): SCHIJVEN="lokaal smb sftp", BEL=10, OEFENEN=120.
# Exits 1 when anything was lost, or a file system could not be tried.
set -uo pipefail

HIER=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "${1:-$HIER/../build}" && pwd) || { echo "no build folder" >&2; exit 2; }
SCHIJVEN=${SCHIJVEN:-lokaal smb sftp}
BEL=${BEL:-10}
OEFENEN=${OEFENEN:-120}
WERKPLEKKEN=31
KLAS=$BUILD/bench/bench_klaslokaal
[ -x "$KLAS" ] || { echo "$KLAS missing: build it first" >&2; exit 2; }

source "$HIER/schijven.sh"
schijven_begin
trap schijven_stop EXIT
schijven_gereedschap

FOUT=0
for fs in $SCHIJVEN; do
  MAPS=()
  case $fs in
    lokaal)
      mkdir -p "$SCHIJF_TMP/lokaal"
      for i in $(seq $WERKPLEKKEN); do MAPS+=(--map "$SCHIJF_TMP/lokaal"); done
      CONTROLE=$SCHIJF_TMP/lokaal ;;
    smb|sftp)
      if [ "$fs" = smb ]; then KAN=$SMB_KAN; else KAN=$SFTP_KAN; fi
      if [ "$KAN" = 1 ]; then
        if [ "$fs" = smb ]; then start_samba || KAN="the Samba server did not start"
        else start_sshd || KAN="the sshd did not start"; fi
      fi
      if [ "$KAN" != 1 ]; then echo "SKIPPED $fs: $KAN"; FOUT=1; continue; fi
      mkdir -p "$SCHIJF_DEEL/klas-$fs"
      for i in $(seq $WERKPLEKKEN); do
        "koppel_$fs" "$i" || { echo "SKIPPED $fs: mount $i did not come"; FOUT=1; continue 2; }
        MAPS+=(--map "$SCHIJF_MAP/klas-$fs")
      done
      CONTROLE=$SCHIJF_DEEL/klas-$fs ;;
    *) echo "SKIPPED $fs: unknown"; FOUT=1; continue ;;
  esac
  echo "== $fs"
  begin=$(date +%s)
  timeout -k 15 $((BEL + OEFENEN + 600)) "$KLAS" "${MAPS[@]}" --bel "$BEL" --oefenen "$OEFENEN" --tijd $((BEL + OEFENEN + 300)) \
    --controle "$CONTROLE" --pids "$SCHIJF_TMP/pids-$fs" 2>"$SCHIJF_TMP/klas-$fs.err"
  rc=$?
  echo "  (the run took $(( $(date +%s) - begin )) s; exit $rc; $(grep -c '^melding' "$SCHIJF_TMP/klas-$fs.err") messages on the error output)"
  [ "$rc" = 0 ] || FOUT=1
  # Unmount this file system's mounts before the next: thirty at a time are plenty for two cores.
  if [ "$fs" != lokaal ]; then
    for i in "${!SCHIJF_MOUNTS[@]}"; do fusermount -u "${SCHIJF_MOUNTS[$i]}" 2>/dev/null || umount -l "${SCHIJF_MOUNTS[$i]}"; stop_pid "${SCHIJF_MOUNT_PIDS[$i]}"; done
    SCHIJF_MOUNTS=(); SCHIJF_MOUNT_PIDS=()
  fi
done
exit $FOUT
