#!/usr/bin/env bash
# SPDX-License-Identifier: EUPL-1.2
# Configures and builds into build/ (the program folder is build/, where
# glijpeil keeps its data files). Arguments go to cmake's configure step
# (scripts/test.sh adds -DGLIJPEIL_BENCH=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j "$(nproc)"
