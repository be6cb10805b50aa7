#!/usr/bin/env bash
# Builds the simulator and launches it with the bundled sample content.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: running Quarnell on a virtual X server (Xvfb)."
    exec xvfb-run -a -s "-screen 0 1280x800x24" ./build/quarnell
fi
exec ./build/quarnell
