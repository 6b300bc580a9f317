#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# Installs what is missing, builds, and starts Glijpeil from build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/vereisten.sh
bash scripts/bouw.sh
exec build/glijpeil
