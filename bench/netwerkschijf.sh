#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# The pupil file on network shares, as a classroom uses it: the program folder
# on a file server, every workstation with a mount of its own. Everything runs
# on this machine's loopback (bench/schijven.sh): a Samba server mounted with
# smbnetfs, an sshd mounted with sshfs, and the local disk for comparison.
#
#   bench/netwerkschijf.sh [BUILD]        (default build/; root and FUSE)
#
# Per file system:
#   - the teacher-and-pupils drill (bench_samenwerken), one mount per workstation
#   - the contention bench (bench_leerlingbestand), one mount per process
#   - one uncontended locked visit against a bare create-write-sync-remove of
#     a small file on the same mount (bench_netwerkschijf vergelijk)
#   - the system calls of one visit on the share, by kind (strace)
#   - how the share behaves where the lock relies on it (bench_netwerkschijf gedrag)
#
# Settings (environment):
#   SCHIJVEN="lokaal smb sftp"  the file systems
#   OPERATIES=100               operations per workstation of the drill
#   TIJD=300                    seconds before a run counts as hung; it is
#                               stopped then, and what it did is reported
#   CONTENTIE_N=30              visits per process of the contention bench
#   PROCESSEN=1,2,4,8           its rounds
#   VERGELIJK_N=50              rounds of the visit-against-bare-file comparison
#   SCHIJF_BEWAAR=1             keep the temporary folder (logs, the share) at the end
#   SMBNETFS_OPTIES, SSHFS_OPTIES   mount options (see bench/schijven.sh)
set -uo pipefail

HIER=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "${1:-$HIER/../build}" && pwd) || { echo "no build folder" >&2; exit 2; }
SCHIJVEN=${SCHIJVEN:-lokaal smb sftp}
OPERATIES=${OPERATIES:-100}
TIJD=${TIJD:-300}
CONTENTIE_N=${CONTENTIE_N:-30}
PROCESSEN=${PROCESSEN:-1,2,4,8}
VERGELIJK_N=${VERGELIJK_N:-50}
WERKPLEKKEN=5 # the drill's four pupils and the teacher
for p in bench_samenwerken bench_leerlingbestand bench_netwerkschijf; do
  [ -x "$BUILD/bench/$p" ] || { echo "$BUILD/bench/$p missing: build it first" >&2; exit 2; }
done

source "$HIER/schijven.sh"
schijven_begin
trap schijven_stop EXIT
# A run that is stopped for hanging gets two minutes more before the whole
# process group is killed from outside (timeout sends to its group); the
# contention bench has a time limit for each of its rounds.
RUIM=$(( TIJD + 120 ))
RONDES=$(( $(tr -cd , <<<"$PROCESSEN" | wc -c) + 1 ))
RUIM_CONTENTIE=$(( RONDES * (TIJD + 30) + 120 ))
UIT=$SCHIJF_TMP/uitslag
mkdir -p "$UIT"

schijven_gereedschap
MOUNTS=$WERKPLEKKEN
for p in ${PROCESSEN//,/ }; do [ "$p" -gt "$MOUNTS" ] && MOUNTS=$p; done

# MAPPEN[fs]: the shared folder as each mount shows it, one a line (an SMB
# mount's path holds a colon: "host:port").
declare -A MAPPEN KAN
for fs in $SCHIJVEN; do
  case $fs in
    lokaal)
      KAN[$fs]=1
      mkdir -p "$SCHIJF_TMP/lokaal"
      MAPPEN[$fs]=$(for i in $(seq "$MOUNTS"); do echo "$SCHIJF_TMP/lokaal"; done) ;;
    smb|sftp)
      if [ "$fs" = smb ]; then KAN[$fs]=$SMB_KAN; else KAN[$fs]=$SFTP_KAN; fi
      if [ "${KAN[$fs]}" = 1 ]; then
        if [ "$fs" = smb ]; then start_samba || KAN[$fs]="the Samba server did not start"
        else start_sshd || KAN[$fs]="the sshd did not start"; fi
      fi
      if [ "${KAN[$fs]}" = 1 ]; then
        MAPPEN[$fs]=
        for i in $(seq "$MOUNTS"); do
          if ! "koppel_$fs" "$i"; then KAN[$fs]="mount $i did not come"; break; fi
          MAPPEN[$fs]+="$SCHIJF_MAP"$'\n'
        done
      fi ;;
    *) KAN[$fs]="unknown file system" ;;
  esac
  [ "${KAN[$fs]}" = 1 ] || echo "SKIPPED $fs: ${KAN[$fs]}"
done

# A subfolder of the share (the runs never share one) as mount I shows it.
map_nr() { # fs sub i (from 1)
  echo "$(sed -n "${3}p" <<<"${MAPPEN[$1]}")/$2"
}
# The same as --map arguments, one per mount, in ARGS.
map_args() { # fs sub
  ARGS=()
  local m
  while IFS= read -r m; do [ -n "$m" ] && ARGS+=(--map "$m/$2"); done <<<"${MAPPEN[$1]}"
}
# The server's side of a run's folder, to look at without any mount between.
serverkant() { # fs sub
  if [ "$1" = lokaal ]; then echo "$SCHIJF_TMP/lokaal/$2"; else echo "$SCHIJF_DEEL/$2"; fi
}

# Runs a bench with a limit from outside too; its output in $UIT/NAME.uit, .fout.
draai() { # naam seconden commando...
  local naam=$1 grens=$2; shift 2
  local begin rc
  begin=$(date +%s%N)
  timeout -k 15 "$grens" "$@" >"$UIT/$naam.uit" 2>"$UIT/$naam.fout"
  rc=$?
  echo "$rc $(( ($(date +%s%N) - begin) / 1000000 ))" >"$UIT/$naam.rc"
  if [ "$rc" = 124 ] || [ "$rc" = 137 ]; then echo "  (killed from outside after $grens s)" >>"$UIT/$naam.uit"; fi
  return 0
}

# A value of the drill's report, by the start of its line.
waarde() { # bestand label
  grep -m1 -F "$2" "$1" | cut -c60- | sed 's/^ *//'
}

for fs in $SCHIJVEN; do
  [ "${KAN[$fs]}" = 1 ] || continue
  echo "== $fs: the teacher-and-pupils drill, $WERKPLEKKEN workstations x $OPERATIES operations"
  for sub in samenwerken contentie vergelijk spoor gedrag; do
    [ "$fs" = lokaal ] && mkdir -p "$SCHIJF_TMP/lokaal/$sub" || mkdir -p "$SCHIJF_DEEL/$sub"
  done
  # Workstation w takes mount w: the first five of the list.
  map_args "$fs" samenwerken
  draai "$fs-samenwerken" "$RUIM" "$BUILD/bench/bench_samenwerken" "$OPERATIES" "${ARGS[@]}" --tijd "$TIJD" \
    --controle "$(serverkant "$fs" samenwerken)"
  sed 's/^/  /' "$UIT/$fs-samenwerken.uit"
  echo "  left in the folder: $(ls -A "$(serverkant "$fs" samenwerken)" | grep -v '^glijpeil.dat$' | tr '\n' ' ')"

  echo "== $fs: the contention bench, $CONTENTIE_N visits per process, one mount each"
  map_args "$fs" contentie
  draai "$fs-contentie" "$RUIM_CONTENTIE" "$BUILD/bench/bench_leerlingbestand" "$CONTENTIE_N" "${ARGS[@]}" --processen "$PROCESSEN" \
    --tijd "$TIJD" --controle "$(serverkant "$fs" contentie)"
  sed 's/^/  /' "$UIT/$fs-contentie.uit"

  echo "== $fs: one uncontended visit against a bare file, $VERGELIJK_N rounds"
  map=$(map_nr "$fs" vergelijk 1)
  draai "$fs-vergelijk" "$RUIM" "$BUILD/bench/bench_netwerkschijf" vergelijk "$map" "$VERGELIJK_N"
  sed 's/^/  /' "$UIT/$fs-vergelijk.uit"

  echo "== $fs: the system calls of one visit on the share (strace)"
  map=$(map_nr "$fs" spoor 1)
  draai "$fs-spoor" "$RUIM" strace -f -y -qq -s 40 -o "$UIT/$fs-spoor.strace" \
    -e trace=%file,%desc,flock,fcntl,fsync,fdatasync "$BUILD/bench/bench_netwerkschijf" spoor "$map"
  # Between each pair of markers, the calls that name the share's folder
  # (a path, or a descriptor that strace -y shows with its path).
  for deel in bewaren lezen kaal; do
    awk -v deel="$deel" -v map="$map" '
      index($0, "==begin " deel "==") { binnen = 1; next }
      index($0, "==end " deel "==") { binnen = 0 }
      binnen && index($0, map) {
        regel = $0
        sub(/^[0-9]+ +/, "", regel)
        if (match(regel, /^[a-z0-9_]+\(/)) tel[substr(regel, 1, RLENGTH - 1)]++
      }
      END { for (k in tel) print k, tel[k] }' "$UIT/$fs-spoor.strace" | sort >"$UIT/$fs-spoor-$deel.telling"
  done
  printf '  %-12s %8s %8s %8s\n' "system call" "store" "read" "bare"
  sort -u <(cut -d' ' -f1 "$UIT/$fs-spoor-"*.telling) | while read -r k; do
    printf '  %-12s' "$k"
    for deel in bewaren lezen kaal; do
      printf ' %8s' "$(awk -v k="$k" '$1 == k { print $2 }' "$UIT/$fs-spoor-$deel.telling")"
    done
    echo
  done
  printf '  %-12s' "in all"
  for deel in bewaren lezen kaal; do printf ' %8s' "$(awk '{ s += $2 } END { print s + 0 }' "$UIT/$fs-spoor-$deel.telling")"; done
  echo

  echo "== $fs: how the share behaves (a second mount as the other workstation)"
  draai "$fs-gedrag" "$RUIM" "$BUILD/bench/bench_netwerkschijf" gedrag "$(map_nr "$fs" gedrag 1)" "$(map_nr "$fs" gedrag 2)"
  sed 's/^/  /' "$UIT/$fs-gedrag.uit"
  echo
done

# The drill's figures side by side.
echo "== Summary: teacher-and-pupils drill, $WERKPLEKKEN workstations x $OPERATIES operations, one mount each"
regel() { # label functie
  printf '%-46s' "$1"
  for fs in $SCHIJVEN; do
    if [ "${KAN[$fs]}" = 1 ]; then printf ' %18s' "$($2 "$UIT/$fs-samenwerken")"; else printf ' %18s' "skipped"; fi
  done
  echo
}
opgeslagen() { waarde "$1.uit" 'results stored by'; }
verloren() { echo "$(waarde "$1.uit" '  lost (in the file') / $(waarde "$1.uit" '  extra (in the file')"; }
leerlingen() { echo "$(waarde "$1.uit" 'pupils missing') / $(waarde "$1.uit" 'pupils doubled')"; }
klas2() { echo "$(waarde "$1.uit" 'pupils added to class 2') / $(waarde "$1.uit" '  of which missing')"; }
vast() {
  local v
  v=$(waarde "$1.uit" 'workstations not done')
  echo "${v%% *}$(grep -q 'killed from outside' "$1.uit" && echo ' KILLED')"
}
sloten() { local v; v=$(waarde "$1.uit" 'lock files left'); echo "${v%%:*}"; }
vragen() { waarde "$1.uit" 'retry questions'; }
bezoeken() { waarde "$1.uit" 'visits to the pupil file'; }
ms() { waarde "$1.uit" 'mean / max ms'; }
wandklok() { awk '{ printf "%.1f", $2 / 1000 }' "$1.rc"; }
printf '%-46s' ""; for fs in $SCHIJVEN; do printf ' %18s' "$fs"; done; echo
regel "results stored by the pupils" opgeslagen
regel "lost / extra" verloren
regel "pupils missing / doubled" leerlingen
regel "class 2 added / of which missing" klas2
regel "hung workstations (stopped after $TIJD s)" vast
regel "lock files left" sloten
regel "retry questions, write failures" vragen
regel "visits to the pupil file" bezoeken
regel "mean / max ms per visit" ms
regel "wall time s (whole run)" wandklok
echo
echo "Logs: $UIT (kept with SCHIJF_BEWAAR=1)"
