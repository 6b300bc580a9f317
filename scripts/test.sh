#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# Installs what is missing, builds (the benchmark programs too, so that they
# keep compiling), and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/vereisten.sh test
bash scripts/bouw.sh -DGLIJPEIL_BENCH=ON
cd build
ctest --output-on-failure -j "$(nproc)"
