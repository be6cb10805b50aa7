#!/usr/bin/env bash
# Builds the simulator and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
python3 scripts/check-include-cycles.py
ctest --test-dir build --output-on-failure -j2
