#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# Installs the Debian packages that building (and, with "test", testing) needs,
# but only those that are missing, so that a second run costs nothing.
set -euo pipefail

# dpkg-dev and file: cpack asks dpkg-shlibdeps which packages hold the
# libraries the program links, and refuses to make a package without it.
packages=(cmake make g++ git qt6-base-dev libgl-dev libxcb1-dev libfontconfig-dev fonts-liberation2 fonts-comic-neue libxlsxwriter-dev
          dpkg-dev file)
if [ "${1:-}" = "test" ]; then
  # The end-to-end tests drive the real program on a real (virtual) X server,
  # read its PDF printouts (poppler-utils) and its spreadsheet files with two
  # real spreadsheet programs (gnumeric's ssconvert, and LibreOffice Calc
  # without its desktop parts: about 80 MB to fetch, a minute to install),
  # the CSV file with Dutch settings (a locale the tests make from the
  # package locales), and follow it as a screen reader does, over the
  # accessibility bus of a session bus of their own (at-spi2-core, pyatspi,
  # dbus). The package run
  # (tests/e2e/pakket.sh) builds the Debian package, checks it with lintian,
  # its menu entry and description as desktops read them, its manual pages
  # with man, and runs the installed program as other users (setpriv, in
  # util-linux). faketime gives a workstation a clock of its own (a test of
  # what is judged by whose clock).
  packages+=(xvfb xdotool imagemagick xauth poppler-utils gnumeric libreoffice-calc-nogui locales at-spi2-core python3-pyatspi dbus
             desktop-file-utils appstream lintian man-db util-linux faketime)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then sudo="sudo"; else
    echo "These Debian packages are missing and I am not root: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
