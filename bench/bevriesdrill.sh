#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# Workstations that stand still: the teacher-and-pupils drill (bench_samenwerken)
# runs round after round on one shared folder while every workstation is
# frozen now and then (SIGSTOP, then SIGCONT after 0,1 to 60 s, log-uniform:
# a share that stalls, a laptop that sleeps), some of them in a process
# namespace of their own with the same host name (cloned computers), some
# with their clock a minute behind or an hour ahead (faketime). A frozen
# holder of the lock is taken over once it has been silent long enough, and
# must then write nothing: no result may be lost or doubled, no pupil go
# missing, no journal be used on the wrong file.
#
#   bench/bevriesdrill.sh [BUILD]        (default build/; root and FUSE for the shares)
#
# Settings (environment):
#   SCHIJVEN="lokaal smb sftp"   the file systems
#   BEVRIEZINGEN=200             freezes per file system (at least)
#   OPERATIES=300                operations per workstation and round
#   LANGSTE=60                   the longest freeze, seconds
set -uo pipefail

HIER=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "${1:-$HIER/../build}" && pwd) || { echo "no build folder" >&2; exit 2; }
SCHIJVEN=${SCHIJVEN:-lokaal smb sftp}
BEVRIEZINGEN=${BEVRIEZINGEN:-200}
OPERATIES=${OPERATIES:-300}
LANGSTE=${LANGSTE:-60}
WERKPLEKKEN=5
[ -x "$BUILD/bench/bench_samenwerken" ] || { echo "$BUILD/bench/bench_samenwerken missing: build it first" >&2; exit 2; }
if ! command -v faketime >/dev/null; then
  [ "$(id -u)" = 0 ] && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends faketime >/dev/null
  command -v faketime >/dev/null || { echo "faketime missing (apt-get install faketime)" >&2; exit 2; }
fi

source "$HIER/schijven.sh"
schijven_begin
VRIEZERS=()
PIDS=
# Every workstation this drill froze goes on again: its process group, by the
# id its drill wrote down; nothing else of the machine is touched.
laatGaan() {
  [ -n "$PIDS" ] && [ -f "$PIDS" ] && while read -r _ groep; do kill -CONT -- "-$groep" 2>/dev/null; done <"$PIDS"
}
opruimen() {
  for p in "${VRIEZERS[@]}"; do kill "$p" 2>/dev/null; done
  laatGaan
  schijven_stop
}
trap opruimen EXIT
schijven_gereedschap

# Workstation 1 in a process namespace of its own with the same host name;
# 2 with its clock a minute behind, 3 an hour ahead; 0 and the teacher (4) plain.
export WERKPLEK_OMHULSEL_1="unshare --uts --pid --fork --kill-child"
export WERKPLEK_OMHULSEL_2="faketime -f -60s"
export WERKPLEK_OMHULSEL_3="faketime -f +3600s"

# Freezes workstation w again and again until the count in $TELLER reaches
# BEVRIEZINGEN; each freeze is one line in $TELLER. The workstation is the
# process group that this round's drill wrote into $PIDS (the workstation with
# the command around it): only what this drill started is ever stopped.
vriezer() { # w teller
  local w=$1 teller=$2 groep duur
  while [ "$(wc -l <"$teller")" -lt "$BEVRIEZINGEN" ]; do
    sleep "$(awk -v s=$RANDOM 'BEGIN{srand(s); printf "%.2f", 0.2 + rand() * 2}')"
    groep=$(awk -v w="$w" '$1 == w {print $2}' "$PIDS" 2>/dev/null)
    [ -n "$groep" ] || continue
    duur=$(awk -v s=$RANDOM -v l="$LANGSTE" 'BEGIN{srand(s); printf "%.2f", exp(log(0.1) + rand() * (log(l) - log(0.1)))}')
    kill -STOP -- "-$groep" 2>/dev/null || continue
    sleep "$duur"
    kill -CONT -- "-$groep" 2>/dev/null
    echo "$w $duur" >>"$teller"
  done
}

# Fails when anything was lost, and when it could not run at all: a drill
# that did nothing says nothing.
FOUT=0
for fs in $SCHIJVEN; do
  case $fs in
    lokaal) KAN=1 ;;
    smb) KAN=$SMB_KAN; [ "$KAN" = 1 ] && { start_samba || KAN="the Samba server did not start"; } ;;
    sftp) KAN=$SFTP_KAN; [ "$KAN" = 1 ] && { start_sshd || KAN="the sshd did not start"; } ;;
    *) KAN="unknown file system" ;;
  esac
  if [ "$KAN" != 1 ]; then echo "SKIPPED $fs: $KAN"; FOUT=1; continue; fi
  MAPS=()
  if [ "$fs" = lokaal ]; then
    mkdir -p "$SCHIJF_TMP/lokaal/bevries"
    for i in $(seq $WERKPLEKKEN); do MAPS+=(--map "$SCHIJF_TMP/lokaal/bevries"); done
    CONTROLE=$SCHIJF_TMP/lokaal/bevries
  else
    mkdir -p "$SCHIJF_DEEL/bevries-$fs"
    for i in $(seq $WERKPLEKKEN); do
      "koppel_$fs" "$i" || { echo "SKIPPED $fs: mount $i did not come"; continue 2; }
      MAPS+=(--map "$SCHIJF_MAP/bevries-$fs")
    done
    CONTROLE=$SCHIJF_DEEL/bevries-$fs
  fi
  TELLER=$SCHIJF_TMP/bevroren-$fs
  : >"$TELLER"
  PIDS=$SCHIJF_TMP/pids-$fs
  : >"$PIDS"
  VRIEZERS=()
  for w in $(seq 0 $((WERKPLEKKEN - 1))); do vriezer "$w" "$TELLER" & VRIEZERS+=($!); done
  begin=$(date +%s)
  ronde=0
  : >"$SCHIJF_TMP/uit-$fs"
  while [ "$(wc -l <"$TELLER")" -lt "$BEVRIEZINGEN" ]; do
    ronde=$((ronde + 1))
    # A round lasts as long as it takes; the longest freeze fits in its limit.
    timeout -k 15 $((LANGSTE * 4 + 300)) "$BUILD/bench/bench_samenwerken" "$OPERATIES" "${MAPS[@]}" \
      --tijd $((LANGSTE * 3 + 240)) --controle "$CONTROLE" --pids "$PIDS" >"$SCHIJF_TMP/ronde-$fs-$ronde" 2>>"$SCHIJF_TMP/fout-$fs"
    echo "== ronde $ronde rc $?" >>"$SCHIJF_TMP/uit-$fs"
    cat "$SCHIJF_TMP/ronde-$fs-$ronde" >>"$SCHIJF_TMP/uit-$fs"
    ls "$CONTROLE" | grep -c '^glijpeil.dat.apart' | sed 's/^/apart /' >>"$SCHIJF_TMP/uit-$fs"
  done
  for p in "${VRIEZERS[@]}"; do wait "$p"; done
  VRIEZERS=()
  laatGaan
  som() { grep -F "$1" "$SCHIJF_TMP/uit-$fs" | awk -F'  +' '{n += $NF} END {print n + 0}'; }
  langste() { grep -F "$1" "$SCHIJF_TMP/uit-$fs" | sed 's/.* \/ //' | sort -g | tail -1; }
  echo "== $fs: $(wc -l <"$TELLER") freezes (0,1-$LANGSTE s) in $ronde rounds, $(( $(date +%s) - begin )) s"
  printf '  %-52s %s\n' \
    "results stored by the pupils" "$(som 'results stored by the pupils')" \
    "lost" "$(som 'lost (in the file fewer')" \
    "extra (a result written twice or restored wrongly)" "$(som 'extra (in the file more')" \
    "pupils missing / doubled" "$(som 'pupils missing (not deleted)') / $(som 'pupils doubled')" \
    "pupils added to class 2 missing" "$(som '  of which missing')" \
    "journals kept aside (never in this drill)" "$(grep '^apart ' "$SCHIJF_TMP/uit-$fs" | awk '{n += $2} END {print n + 0}')" \
    "lock files left" "$(grep -F 'lock files left' "$SCHIJF_TMP/uit-$fs" | awk '{n += $4} END {print n + 0}')" \
    "retry questions, write failures (taken over)" "$(som 'retry questions, write failures')" \
    "longest visit, ms" "$(langste 'mean / max ms per visit')" \
    "workstations hung / without report" "$(som 'not done in time') / $(som 'gave no report')"
  awk '{print $2}' "$TELLER" | sort -g | awk '{a[NR]=$1} END {printf "  freezes: shortest %s s, median %s s, longest %s s\n", a[1], a[int((NR+1)/2)], a[NR]}'
  verloren=$(( $(som 'lost (in the file fewer') + $(som 'extra (in the file more') + $(som 'pupils missing (not deleted)') \
    + $(som 'pupils doubled') + $(som '  of which missing') ))
  if [ "$verloren" -ne 0 ] || [ "$(som 'results stored by the pupils')" -eq 0 ] || [ "$(wc -l <"$TELLER")" -lt "$BEVRIEZINGEN" ]; then
    echo "  FAILED: lost or extra $verloren, or nothing stored, or fewer freezes than asked"
    FOUT=1
  fi
done
exit $FOUT
