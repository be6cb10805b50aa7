#!/usr/bin/env bash
# Builds the simulator, runs every test, then installs into a staging folder and packages it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
python3 scripts/check-include-cycles.py
ctest --test-dir build --output-on-failure -j2
bash scripts/check-install.sh build
