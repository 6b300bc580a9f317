#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# The program as a school's administrator deploys it: the Debian package is
# built (cpack), checked by lintian (any error or warning fails the run), its
# Depends against every library the program links, and installed on this
# machine; its menu entry, description and manual pages are checked as
# desktops and man read them. The installed program started with no setting
# shows one box and writes nothing under /usr (and the journal gets a line);
# --controleer, without a display, answers 0 on a good folder and 1 on one
# mounted read-only, one this user may not write and one that is missing. A
# new folder's first use leads the teacher to a password of their own and a
# first class. Then two workstations run the installed /usr/bin/glijpeil on
# one data folder on an SMB share, each through a mount of its own:
# workstation 1 is pointed at it with --map, workstation 2 with the
# administrator's /etc/glijpeil/glijpeil.conf. A pupil signs in on 1 (the
# pupil file on the server gets the password) and takes lesson 1 (a 9); the
# teacher on 2 prints the class overview, and the printout has the 9. A data
# folder that is not there stops the program with a box. Then the package is
# removed (nothing of it is left in /usr) and purged (nor in /etc).
#
#   E2E_PROGRAMMA=build/glijpeil bash tests/e2e/pakket.sh
#
# The package is built from the build folder of E2E_PROGRAMMA. Needs root,
# dpkg, cpack, lintian, man, setpriv, desktop-file-validate and appstreamcli;
# skipped (77) with a
# line saying what is missing, or when a glijpeil package is installed
# already (this run would replace and remove it). Without what an SMB share
# needs (bench/schijven.sh: FUSE, samba, smbnetfs) the data folder is a local
# folder, and the run says so.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../../bench/schijven.sh"

overslaan() { echo "SKIPPED: $*"; trap - EXIT; rm -rf "$MAP"; exit 77; }
[ "$(id -u)" = 0 ] || overslaan "installing a package needs root"
for gereedschap in dpkg dpkg-query cpack lintian man setpriv objdump python3 desktop-file-validate appstreamcli Xvfb xdotool convert; do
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
LOGBOEK= ALLEEN_LEZEN=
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
  [ -n "$ALLEEN_LEZEN" ] && umount "$ALLEEN_LEZEN" 2>/dev/null
  [ -n "$LOGBOEK" ] && { kill "$LOGBOEK" 2>/dev/null; wait "$LOGBOEK" 2>/dev/null; rm -f /dev/log; }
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
velden=$(dpkg-deb -f "$deb" Package Section Depends Maintainer)
for verwacht in "Package: glijpeil" "Section: education" "libqt6widgets6" "libqt6printsupport6" "libqt6gui6" "libqt6core6" \
  "libxlsxwriter" "qt6-qpa-plugins" "Maintainer: Glijpeil packager <glijpeil@school.example>"; do
  grep -qF "$verwacht" <<<"$velden" || faal "the package's control file lacks '$verwacht': $velden"
done

# Debian's own checks: no error and no warning (what lintian says at the
# informational and pedantic levels is shown; the package has no overrides).
lintian -E -I --pedantic --fail-on error,warning "$deb" >"$WERK/lintian.log" 2>&1 \
  || { cat "$WERK/lintian.log" >&2; faal "lintian -E -I --pedantic found an error or a warning"; }
sed 's/^/lintian: /' "$WERK/lintian.log"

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
/usr/bin/glijpeil --help | grep -q -- "--map DIR      the folder with the pupil file" || faal "glijpeil --help in English"

# Depends names the package of every library the program links: a package
# that loses one installs and then does not start.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in $(objdump -p /usr/bin/glijpeil | awk '/NEEDED/ {print $2}'); do
  pad=$(ldd /usr/bin/glijpeil | awk -v l="$lib" '$1 == l {print $3}')
  [ -n "$pad" ] || faal "$lib is not found"
  echt=$(readlink -f "$pad")
  eigenaar=$( (dpkg -S "$echt" || dpkg -S "${echt#/usr}" || dpkg -S "$pad") 2>/dev/null | head -1 | cut -d: -f1)
  [ -n "$eigenaar" ] || faal "no package holds $pad"
  tr ',' '\n' <<<"$depends" | awk '{print $1}' | grep -qxF "$eigenaar" || faal "Depends lacks $eigenaar (for $lib): $depends"
done

# The manual pages, in English and Dutch, as man reads them.
for pagina in /usr/share/man/man1/glijpeil.1.gz /usr/share/man/nl/man1/glijpeil.1.gz; do
  [ -f "$pagina" ] || faal "$pagina not installed"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$pagina" >"$WERK/man.txt" 2>"$WERK/man.log" || faal "man $pagina"
  [ ! -s "$WERK/man.log" ] || { cat "$WERK/man.log" >&2; faal "man warns about $pagina"; }
  grep -q -- "--controleer" "$WERK/man.txt" || faal "$pagina does not tell of --controleer"
done
for f in /usr/share/doc/glijpeil/changelog.gz /usr/share/doc/glijpeil/uitrol.md /usr/share/doc/glijpeil/beheer.md; do
  [ -f "$f" ] || faal "$f not installed"
done
grep -q "^Files: fonts/LiberationSans" /usr/share/doc/glijpeil/copyright || faal "the copyright file names no font"

# The journal: where this machine has no syslog socket, one of our own
# catches what the program writes to it.
LOGREGELS=$WERK/syslog
if [ ! -e /dev/log ]; then
  python3 -c 'import socket, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
s.bind("/dev/log")
with open(sys.argv[1], "ab", 0) as f:
    while True:
        f.write(s.recv(65536) + b"\n")' "$LOGREGELS" &
  LOGBOEK=$!
  for _ in $(seq 20); do [ -S /dev/log ] && break; sleep 0.1; done
fi
logboek() { if [ -n "$LOGBOEK" ]; then cat "$LOGREGELS" 2>/dev/null; else journalctl -t glijpeil -o cat 2>/dev/null; fi; }

start_x 640 480; XVFB1=$XVFB_PID; D1=$DISPLAY
start_x 640 480; XVFB2=$XVFB_PID; D2=$DISPLAY
XVFB_PID=
op() { if [ "$1" = 1 ]; then DISPLAY=$D1; else DISPLAY=$D2; fi; export DISPLAY; }
unset GLIJPEIL_CONF
chmod 755 "$WERK"

# No setting (the package's setting file is comments only), started as root
# from the menu: one box that names the setting file, nothing made under /usr.
merk=$WERK/merk; touch "$merk"; sleep 1
op 1
(cd / && exec /usr/bin/glijpeil >"$LOG1" 2>&1) &
APP1=$!
sleep 2
foto pakket_geen_instelling >/dev/null
toets Return
for _ in $(seq 20); do kill -0 "$APP1" 2>/dev/null || break; sleep 0.25; done
kill -0 "$APP1" 2>/dev/null && faal "the program runs on after one box without a setting"
rc=0; wait "$APP1" || rc=$?; APP1=
[ "$rc" = 1 ] || faal "exit code $rc without a setting"
grep -qF "glijpeil: Er is nog geen map voor de leerlinggegevens ingesteld." "$LOG1" || faal "no clear message without a setting: $(cat "$LOG1")"
grep -qF "/etc/glijpeil/glijpeil.conf" "$LOG1" || faal "the message does not name the setting file"
nieuw=$(find /usr -xdev -newer "$merk" -type f 2>/dev/null | head -5)
[ -z "$nieuw" ] || faal "written under /usr without a setting: $nieuw"
sleep 0.5
logboek | grep -qF "Fout op werkplek $(hostname) (gebruiker root): Er is nog geen map voor de leerlinggegevens ingesteld." \
  || faal "the journal has no line of it: $(logboek | tail -3)"

# --controleer from a terminal without a display: 0 on a good folder, 1 on a
# folder mounted read-only, one this user may not write, one that is missing.
GOED=$WERK/goed
mkdir -p "$GOED"
klasblok 2B Sam:Smit >"$GOED/glijpeil.dat"
controleer() { # code naam [als-gebruiker] -- argumenten...
  local code=$1 naam=$2 rc=0; shift 2
  local wie=()
  [ "${1:-}" = nobody ] && { wie=(setpriv --reuid=65534 --regid=65534 --clear-groups); shift; }
  [ "${1:-}" = -- ] && shift
  "${wie[@]}" env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/glijpeil --controleer "$@" >"$WERK/$naam.txt" 2>&1 || rc=$?
  cp "$WERK/$naam.txt" "$E2E_UIT/" 2>/dev/null || true
  [ "$rc" = "$code" ] || { cat "$WERK/$naam.txt" >&2; faal "--controleer $naam: exit code $rc, not $code"; }
}
controleer 0 controle_goed -- --map "$GOED"
grep -qF "[OK]             Het leerlingbestand gelezen met zijn slot: 1 klassen, 1 leerlingen." "$WERK/controle_goed.txt" \
  || faal "--controleer did not read the pupil file: $(cat "$WERK/controle_goed.txt")"
grep -qF "Result: 0 error(s), 0 warning(s)" "$WERK/controle_goed.txt" || faal "--controleer has no English result"
[ -z "$(ls -A "$GOED" | grep -v '^glijpeil.dat$')" ] || faal "--controleer left files behind: $(ls -A "$GOED")"
printf 'map=%s\n' "$GOED" >/etc/glijpeil/glijpeil.conf
controleer 0 controle_instelling
grep -qF "Gegevensmap: $GOED (genoemd in /etc/glijpeil/glijpeil.conf)." "$WERK/controle_instelling.txt" \
  || faal "--controleer does not say where the folder was named"
printf '# no setting\n' >/etc/glijpeil/glijpeil.conf
controleer 1 controle_geen_instelling
controleer 1 controle_ontbreekt -- --map "$WERK/niet-gekoppeld/lokaal-12"
grep -qF "[FOUT/ERROR]     De map met de leerlinggegevens bestaat niet of is niet te bereiken: $WERK/niet-gekoppeld/lokaal-12" \
  "$WERK/controle_ontbreekt.txt" || faal "--controleer on a missing folder"
controleer 1 controle_andere_gebruiker nobody -- --map "$GOED"
grep -qF "[FOUT/ERROR]     Gebruiker nobody mag in de map geen bestanden maken" "$WERK/controle_andere_gebruiker.txt" \
  || faal "--controleer as a user without rights: $(cat "$WERK/controle_andere_gebruiker.txt")"
mkdir -p "$WERK/alleen-lezen"
if mount --bind "$GOED" "$WERK/alleen-lezen" 2>/dev/null; then
  ALLEEN_LEZEN=$WERK/alleen-lezen
  mount -o remount,bind,ro "$ALLEEN_LEZEN" || faal "remount read-only"
  controleer 1 controle_alleen_lezen -- --map "$ALLEEN_LEZEN"
  grep -qF "[FOUT/ERROR]     Gekoppeld als alleen-lezen:" "$WERK/controle_alleen_lezen.txt" || faal "--controleer on a read-only mount"
  umount "$ALLEEN_LEZEN"; ALLEEN_LEZEN=
else
  echo "NOTE: no bind mount on this machine; the read-only share is not tried"
fi

# A new folder's first use: the screen says what comes first, the teacher
# signs in with the first password, chooses one of their own and is led to
# the first class; then the pupils' list has it.
EERST=$WERK/eerste
mkdir -p "$EERST"
op 1
(cd "$WERK" && exec /usr/bin/glijpeil --map "$EERST" >"$LOG1" 2>&1) &
APP1=$!
sleep 2
klik 300 300                     # the opening picture
wacht_op_pixel pakket_eerste_gebruik 45 104 "#C0C0FF"
klik 408 460                     # Leerling BEHEER
typ wolkenlaan; toets Return
sleep 0.5
foto pakket_eigen_wachtwoord >/dev/null
toets Return                     # "Nu kiezen"
sleep 0.5
typ Eigen42; toets Return
sleep 0.5
foto pakket_eerste_klas >/dev/null
typ 1A; toets Return             # "Klas toevoegen, voer de naam in."
klik 248 169; typ Ada
toets Return Return; typ Zee
klik 308 260                     # Toevoegen
klik 308 284                     # Stoppen
klik 564 460                     # S T O P P E N: the sign-in screen
wacht_op_pixel pakket_na_eerste_klas 590 110 "#C0C0C0"
[ "$(inhoud "$EERST" 1A)" = "Ada Zee" ] || faal "the first class holds '$(inhoud "$EERST" 1A)'"
wachtwoord=$(python3 - "$EERST/GLIJPEIL.INI" <<'PY'
import sys
r = open(sys.argv[1], "rb").read().decode("cp1252").split("\r\n")
print("".join(chr(int(r[2 + 2 * i]) // ord(r[1 + 2 * i])) for i in range(int(r[0]) // 5)))
PY
)
[ "$wachtwoord" = "Eigen42" ] || faal "the teacher password is '$wachtwoord'"
stop_werkplekken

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
if [ "$W1" != "$DEEL" ]; then
  rc=0; env -u DISPLAY /usr/bin/glijpeil --controleer --map "$W1" >"$WERK/controle_smb.txt" 2>&1 || rc=$?
  cp "$WERK/controle_smb.txt" "$E2E_UIT/" 2>/dev/null || true
  echo "--controleer on the SMB share: exit code $rc"; sed 's/^/  /' "$WERK/controle_smb.txt"
  [ "$rc" != 1 ] || faal "--controleer finds an error on the SMB share"
fi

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
