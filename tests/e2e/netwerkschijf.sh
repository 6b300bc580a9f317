#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# Two workstations run the program from one folder on a network share, each
# through a mount of its own, as a classroom does: the program is put on the
# share with a class of one pupil, both workstations start it at the same
# moment (each makes the settings and reference files if they are missing),
# the teacher opens the class overview on workstation 2, the pupil signs in
# and takes lesson 1 on workstation 1 and gets a 9, and the teacher's class
# overview then shows it; its printout (a PDF on the share) says so too.
#
#   E2E_PROGRAMMA=build/glijpeil bash tests/e2e/netwerkschijf.sh [smb] [sftp]
#
# The shares are this machine's own (bench/schijven.sh): Samba through
# smbnetfs, sshd through sshfs. Needs root and FUSE; a file system whose tools
# are missing (and cannot be installed) is skipped with a line that says so.
# Not run by ctest: it starts servers and mounts, and takes about a minute
# per file system.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../../bench/schijven.sh"

SOORTEN=("$@")
[ ${#SOORTEN[@]} -gt 0 ] || SOORTEN=(smb sftp)
for gereedschap in Xvfb xdotool convert; do
  command -v "$gereedschap" >/dev/null 2>&1 || { echo "SKIPPED: $gereedschap missing"; exit 0; }
done

XVFB1= XVFB2= APP1= APP2= D1= D2= LOG1= LOG2=
stop_werkplekken() {
  local p
  for p in $APP1 $APP2; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  APP1= APP2=
}
opruimen() {
  local rc=$?
  set +e
  if [ $rc -ne 0 ]; then
    for l in $LOG1 $LOG2; do [ -s "$l" ] && { echo "--- $l:" >&2; cat "$l" >&2; }; done
  fi
  stop_werkplekken
  for p in $XVFB1 $XVFB2; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  schijven_stop
  rm -rf "$MAP"
}
trap opruimen EXIT

schijven_begin
schijven_gereedschap

# Two displays, one per workstation; the lib's commands go to $DISPLAY.
start_x 640 480; XVFB1=$XVFB_PID; D1=$DISPLAY
start_x 640 480; XVFB2=$XVFB_PID; D2=$DISPLAY
XVFB_PID=
op() { if [ "$1" = 1 ]; then DISPLAY=$D1; else DISPLAY=$D2; fi; export DISPLAY; }

# The lesson-1 cell of the first pupil's row in the class overview, in
# program pixels: between the grid lines at x 3360-3660 and y 600-825 units.
cel() { convert "$E2E_UIT/$1.png" -crop "$(scherm 18)x$(scherm 13)+$(scherm 225)+$(scherm 41)" +repage "$E2E_UIT/$1_cel.png"; }

gedaan=0
for fs in "${SOORTEN[@]}"; do
  case $fs in
    smb) kan=$SMB_KAN ;;
    sftp) kan=$SFTP_KAN ;;
    *) echo "unknown file system $fs" >&2; exit 2 ;;
  esac
  if [ "$kan" != 1 ]; then echo "SKIPPED $fs: $kan"; continue; fi
  if [ "$fs" = smb ]; then start_samba; else start_sshd; fi
  "koppel_$fs" 1; W1=$SCHIJF_MAP/$fs
  "koppel_$fs" 2; W2=$SCHIJF_MAP/$fs

  # The administrator's part: the program, copied onto the share from a
  # workstation (smbnetfs shows a file as executable only when it carries
  # the archive attribute that such a copy gives it), and a class.
  mkdir -p "$SCHIJF_DEEL/$fs"
  cp "$E2E_PROGRAMMA" "$W1/glijpeil"
  klasblok 2B Sam:Smit >"$SCHIJF_DEEL/$fs/glijpeil.dat"

  LOG1=$SCHIJF_TMP/werkplek1-$fs.log LOG2=$SCHIJF_TMP/werkplek2-$fs.log
  op 1; (cd "$W1" && exec ./glijpeil >"$LOG1" 2>&1) & APP1=$!
  op 2; (cd "$W2" && exec ./glijpeil >"$LOG2" 2>&1) & APP2=$!
  sleep 3
  op 1; foto "${fs}_start1" >/dev/null
  op 2; foto "${fs}_start2" >/dev/null

  # The teacher, on workstation 2: the class overview before the lesson.
  op 2
  naar_leraarmodule "${fs}_leraar"
  klik 240 460                     # Resultaten per KLAS
  klik 80 145                      # class 2B
  foto "${fs}_overzicht_voor" >/dev/null
  klik 564 460                     # S T O P P E N: the main screen

  # The pupil, on workstation 1.
  op 1
  klik 300 300
  klik 80 145                      # class 2B
  klik 80 145                      # Sam Smit
  toets Return                     # the password instruction
  typ kaas; toets Return
  wacht_op_pixel "${fs}_lesmenu" 590 110 "#E0E0E0"
  les1_met_een_fout
  klik 68 456                      # Verder on the result ends the lesson
  wacht_op_pixel "${fs}_menu" 590 110 "#E0E0E0"
  resultaat=$(inhoud "$SCHIJF_DEEL/$fs" 2B Sam Smit resultaat1)
  [ "$resultaat" = "1        9     " ] || { echo "FAIL ($fs): Les1Resultaat on the server is '$resultaat'" >&2; exit 1; }

  # The teacher again: the overview now holds the grade.
  op 2
  klik 240 460
  klik 80 145
  foto "${fs}_overzicht_na"
  cel "${fs}_overzicht_voor"; cel "${fs}_overzicht_na"
  verschil=$(compare -metric AE "$E2E_UIT/${fs}_overzicht_voor_cel.png" "$E2E_UIT/${fs}_overzicht_na_cel.png" null: 2>&1 || true)
  [ "${verschil%% *}" != 0 ] || { echo "FAIL ($fs): the overview's cell for lesson 1 did not change" >&2; exit 1; }
  klik 564 428                     # Afdrukken Printer: a PDF in the program folder
  sleep 2
  toets Return                     # where the PDF is
  [ "$(head -c 5 "$SCHIJF_DEEL/$fs/Klasoverzicht - 2B.pdf" 2>/dev/null)" = "%PDF-" ] \
    || { echo "FAIL ($fs): no 'Klasoverzicht - 2B.pdf' on the share" >&2; ls -la "$SCHIJF_DEEL/$fs" >&2; exit 1; }
  if command -v pdftotext >/dev/null 2>&1; then
    tekst=$(pdftotext -layout "$SCHIJF_DEEL/$fs/Klasoverzicht - 2B.pdf" -)
    regel=$(grep -m1 'Sam' <<<"$tekst" || true)
    # The row: the name, then lesson 1's 9 and nine dashes, the average 9,0.
    [[ "$regel" =~ Sam\ +Smit\ +9\ +- ]] || { echo "FAIL ($fs): the printed row is '$regel'" >&2; exit 1; }
  fi
  for bestand in GLIJPEIL.INI METEN.DAT; do
    [ -s "$SCHIJF_DEEL/$fs/$bestand" ] || { echo "FAIL ($fs): $bestand not made on the share" >&2; exit 1; }
  done
  rest=$(ls -A "$SCHIJF_DEEL/$fs" | grep -E 'glijpeil-tijdelijk|glijpeil\.dat\.slot|\.lock|fuse_hidden' || true)
  [ -z "$rest" ] || { echo "FAIL ($fs): left on the share: $rest" >&2; exit 1; }
  stop_werkplekken
  echo "ok $fs"
  gedaan=$((gedaan + 1))
done
[ "$gedaan" -gt 0 ] || echo "SKIPPED: no network file system could be tried"
echo ok
