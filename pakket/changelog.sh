#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# The package's changelog, in Debian's form, gzipped: one entry for this
# version with the last commits' subjects, signed by the maintainer on the
# date of the last commit. Without git, an entry that says so.
#
#   changelog.sh SOURCE_DIR VERSION "Name <address>" RFC2822_DATE OUT.gz
set -euo pipefail
bron=$1 versie=$2 onderhouder=$3 datum=$4 uit=$5
{
  echo "glijpeil ($versie) unstable; urgency=medium"
  echo
  if onderwerpen=$(git -C "$bron" log -n 20 --no-merges --format=%s 2>/dev/null) && [ -n "$onderwerpen" ]; then
    while IFS= read -r onderwerp; do
      printf '%s\n' "$onderwerp" | fold -s -w 72 | sed -e 's/ *$//' -e '1s/^/  * /' -e '2,$s/^/    /'
    done <<<"$onderwerpen"
  else
    echo "  * Built from sources without their git history."
  fi
  echo
  echo " -- $onderhouder  $datum"
} | gzip -9n >"$uit"
