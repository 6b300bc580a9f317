#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# The program as a school's administrator deploys it: the Debian package is
# built (cpack) and installed on this machine, its menu entry and its
# description are checked as desktops read them, and two workstations run the
# installed /usr/bin/glijpeil on one data folder on an SMB share, each through
# a mount of its own: workstation 1 is pointed at it with --map, workstation 2
# with the administrator's /etc/glijpeil/glijpeil.conf. A pupil signs in on 1
# (the pupil file on the server gets the password) and takes lesson 1 (a 9);
# the teacher on 2 prints the class overview, and the printout has the 9.
# A data folder that is not there stops the program with a box. Then the
# package is removed (nothing of it is left in /usr) and purged (nor in /etc).
#
#   E2E_PROGRAMMA=build/glijpeil bash tests/e2e/pakket.sh
#
# The package is built from the build folder of E2E_PROGRAMMA. Needs root,
# dpkg, cpack, desktop-file-validate and appstreamcli; skipped (77) with a
# line saying what is missing, or when a glijpeil package is installed
# already (this run would replace and remove it). Without what an SMB share
# needs (bench/schijven.sh: FUSE, samba, smbnetfs) the data folder is a local
# folder, and the run says so.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../../bench/schijven.sh"

overslaan() { echo "SKIPPED: $*"; trap - EXIT; rm -rf "$MAP"; exit 77; }
[ "$(id -u)" = 0 ] || overslaan "installing a package needs root"
for gereedschap in dpkg dpkg-query cpack desktop-file-validate appstreamcli Xvfb xdotool convert; do
  command -v "$gereedschap" >/dev/null 2>&1 || overslaan "$gereedschap missing (bash scripts/vereisten.sh test)"
done
if dpkg-query -W -f='${Status}' glijpeil 2>/dev/null | grep -q "ok installed"; then
  overslaan "a glijpeil package is installed on this machine; this run would replace and remove it"
fi

BOUW=$(cd "$(dirname "$E2E_PROGRAMMA")" && pwd)
ID=nl.glijpeil.glijpeil
WERK=$(mktemp -d)
GEINSTALLEERD=
XVFB1= XVFB2= APP1= APP2= D1= D2= LOG1=$WERK/werkplek1.log LOG2=$WERK/werkplek2.log
stop_werkplekken() {
  local p
  for p in $APP1 $APP2; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  APP1= APP2=
}
opruimen() {
  local rc=$?
  set +e
  if [ $rc -ne 0 ]; then
    for l in "$LOG1" "$LOG2"; do [ -s "$l" ] && { echo "--- $l:" >&2; cat "$l" >&2; }; done
  fi
  stop_werkplekken
  for p in $XVFB1 $XVFB2; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  schijven_stop
  # Whatever happened, the machine is left without the package.
  [ -n "$GEINSTALLEERD" ] && dpkg -P glijpeil >/dev/null 2>&1
  rm -rf "$WERK" "$MAP"
}
trap opruimen EXIT
faal() { echo "FAIL: $*" >&2; exit 1; }

# The package, built as the README says.
(cd "$WERK" && cpack --config "$BOUW/CPackConfig.cmake" -B "$WERK") >"$WERK/cpack.log" 2>&1 \
  || { cat "$WERK/cpack.log" >&2; faal "cpack"; }
deb=$(ls "$WERK"/glijpeil_*.deb)
echo "built: $(basename "$deb")"
velden=$(dpkg-deb -f "$deb" Package Section Depends)
for verwacht in "Package: glijpeil" "Section: education" "libqt6widgets6" "libqt6printsupport6" "libqt6gui6" "libqt6core6" "qt6-qpa-plugins"; do
  grep -qF "$verwacht" <<<"$velden" || faal "the package's control file lacks '$verwacht': $velden"
done

# Installed as on a workstation: apt-get takes the Qt libraries it needs.
GEINSTALLEERD=1
if command -v apt-get >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=120 "$deb" >"$WERK/apt.log" 2>&1 \
    || { cat "$WERK/apt.log" >&2; faal "apt-get install"; }
else
  dpkg -i "$deb" >"$WERK/apt.log" 2>&1 || { cat "$WERK/apt.log" >&2; faal "dpkg -i"; }
fi
bestanden=$(dpkg -L glijpeil)
for f in /usr/bin/glijpeil /usr/share/glijpeil/METEN3.BMP /usr/share/glijpeil/METEN4.BMP \
  /usr/share/applications/$ID.desktop /usr/share/metainfo/$ID.metainfo.xml /usr/share/doc/glijpeil/copyright \
  /etc/glijpeil/glijpeil.conf /usr/share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/$ID.png; do
  grep -qxF "$f" <<<"$bestanden" && [ -f "$f" ] || faal "$f not installed"
done
for n in 48 64 128 256; do
  maat=$(identify -format '%wx%h' "/usr/share/icons/hicolor/${n}x${n}/apps/$ID.png")
  [ "$maat" = "${n}x${n}" ] || faal "the ${n}x${n} icon is $maat"
done
desktop-file-validate "/usr/share/applications/$ID.desktop" || faal "desktop-file-validate"
appstreamcli validate --no-net "/usr/share/metainfo/$ID.metainfo.xml" || faal "appstreamcli validate"
[ "$(/usr/bin/glijpeil --version)" = "glijpeil $(dpkg-query -W -f='${Version}' glijpeil)" ] || faal "glijpeil --version"
/usr/bin/glijpeil --help | grep -q -- "--map MAP" || faal "glijpeil --help"

# The data folder: on the share when this machine can make one.
schijven_begin
schijven_gereedschap
if [ "$SMB_KAN" = 1 ] && start_samba && koppel_smb 1 && W1=$SCHIJF_MAP/lokaal-12 && koppel_smb 2 && W2=$SCHIJF_MAP/lokaal-12; then
  echo "data folder on an SMB share: $W1 and $W2"
else
  echo "NOTE: no SMB share (${SMB_KAN}); the data folder is a local folder"
  mkdir -p "$WERK/deel"
  SCHIJF_DEEL=$WERK/deel W1=$WERK/deel/lokaal-12 W2=$WERK/deel/lokaal-12
fi
DEEL=$SCHIJF_DEEL/lokaal-12
mkdir -p "$DEEL"
klasblok 2B Sam:Smit >"$DEEL/glijpeil.dat"

start_x 640 480; XVFB1=$XVFB_PID; D1=$DISPLAY
start_x 640 480; XVFB2=$XVFB_PID; D2=$DISPLAY
XVFB_PID=
op() { if [ "$1" = 1 ]; then DISPLAY=$D1; else DISPLAY=$D2; fi; export DISPLAY; }
unset GLIJPEIL_CONF

# A folder that is not there (a share not mounted): a box, and nothing made.
op 1
(cd "$WERK" && exec /usr/bin/glijpeil --map "$WERK/niet-gekoppeld/lokaal-12" >"$LOG1" 2>&1) &
APP1=$!
sleep 2
foto pakket_ontbreekt >/dev/null
toets Return
for _ in $(seq 20); do kill -0 "$APP1" 2>/dev/null || break; sleep 0.25; done
kill -0 "$APP1" 2>/dev/null && faal "the program runs on without its data folder"
rc=0; wait "$APP1" || rc=$?; APP1=
[ "$rc" = 1 ] || faal "exit code $rc without the data folder"
grep -qF "De map met de leerlinggegevens bestaat niet of is niet te bereiken: $WERK/niet-gekoppeld/lokaal-12 (genoemd bij --map)" "$LOG1" \
  || faal "no clear message without the data folder"
[ ! -e "$WERK/niet-gekoppeld" ] || faal "the missing folder was made"

# Workstation 1, by the command line, started from a folder of its own.
(cd "$WERK" && exec /usr/bin/glijpeil --map "$W1" >"$LOG1" 2>&1) &
APP1=$!
sleep 2
klik 300 300                     # the opening picture
klik 80 145                      # class 2B
klik 80 145                      # Sam Smit
toets Return                     # the password instruction
typ kaas; toets Return
wacht_op_pixel pakket_lesmenu 590 110 "#E0E0E0"
wachtwoord=$(inhoud "$DEEL" 2B Sam Smit wachtwoord)
[ -n "${wachtwoord// /}" ] || faal "the pupil's password did not reach the pupil file on the server"
les1_met_een_fout
klik 68 456                      # Verder on the result ends the lesson
wacht_op_pixel pakket_menu 590 110 "#E0E0E0"
resultaat=$(inhoud "$DEEL" 2B Sam Smit resultaat1)
[ "$resultaat" = "1        9     " ] || faal "Les1Resultaat on the server is '$resultaat'"
for f in GLIJPEIL.INI METEN.DAT; do [ -s "$DEEL/$f" ] || faal "$f not made in the data folder"; done

# Workstation 2, by the administrator's setting, while 1 still runs.
printf '# The classroom'"'"'s data folder on the school'"'"'s share.\nmap = %s\n' "$W2" >/etc/glijpeil/glijpeil.conf
op 2
(cd / && exec /usr/bin/glijpeil >"$LOG2" 2>&1) &
APP2=$!
sleep 2
naar_leraarmodule pakket_leraar
klik 240 460                     # Resultaten per KLAS
klik 80 145                      # class 2B
foto pakket_overzicht >/dev/null
klik 564 428                     # Afdrukken Printer: a PDF in the data folder
sleep 2
toets Return                     # where the PDF is
pdf="$DEEL/Klasoverzicht - 2B.pdf"
[ "$(head -c 5 "$pdf" 2>/dev/null)" = "%PDF-" ] || { ls -la "$DEEL" >&2; faal "no 'Klasoverzicht - 2B.pdf' in the data folder"; }
if command -v pdftotext >/dev/null 2>&1; then
  regel=$(pdftotext -layout "$pdf" - | grep -m1 'Sam' || true)
  [[ "$regel" =~ Sam\ +Smit\ +9\ +- ]] || faal "workstation 2 printed '$regel'"
fi
stop_werkplekken
[ ! -e /usr/bin/GLIJPEIL.INI ] && [ ! -e /GLIJPEIL.INI ] || faal "a data file outside the data folder"

# Removed as an administrator does: nothing of the package stays in /usr;
# purged, its setting file goes too. The data folder is not the package's.
dpkg -r glijpeil >"$WERK/dpkg.log" 2>&1 || { cat "$WERK/dpkg.log" >&2; faal "dpkg -r"; }
over=$(dpkg-deb -c "$deb" | awk '{print substr($6, 2)}' | grep '^/usr/' | while read -r f; do
  [ -f "$f" ] && echo "$f"; done || true)
[ -z "$over" ] || faal "left in /usr after dpkg -r: $over"
for d in /usr/share/glijpeil /usr/share/doc/glijpeil; do [ ! -e "$d" ] || faal "$d left after dpkg -r"; done
[ -f /etc/glijpeil/glijpeil.conf ] || faal "dpkg -r removed the administrator's setting file"
dpkg -P glijpeil >>"$WERK/dpkg.log" 2>&1 || { cat "$WERK/dpkg.log" >&2; faal "dpkg -P"; }
[ ! -e /etc/glijpeil ] || faal "/etc/glijpeil left after dpkg -P"
GEINSTALLEERD=
[ -s "$DEEL/glijpeil.dat" ] || faal "the data folder lost its pupil file"
echo ok
