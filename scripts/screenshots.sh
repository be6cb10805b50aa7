#!/usr/bin/env bash
# Builds the window tests and renders the windows' screenshots into docs/screenshots/ on a
# virtual X server at 1280x800 (the tests that take them are skipped in ordinary test runs).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

mapfile -t programs < <(ninja -C build -t targets all | grep -o '^test_[a-z_]*_ui' | sort -u)
ninja -C build "${programs[@]}"

mkdir -p docs/screenshots
failed=0
for program in "${programs[@]}"; do
    # The screens' pictures are taken on the screen sizes they name, below.
    [ "$program" = test_screens_ui ] && continue
    QT_QPA_PLATFORM=xcb QUARNELL_SCREENSHOT_DIR="$PWD/docs/screenshots" \
        xvfb-run -a -s "-screen 0 1280x800x24" "build/tests/$program" --gtest_brief=1 || failed=1
done
for screen in 1024x768 1920x1080; do
    QT_QPA_PLATFORM=xcb QUARNELL_SCREENSHOT_DIR="$PWD/docs/screenshots" \
        xvfb-run -a -s "-screen 0 ${screen}x24" build/tests/test_screens_ui \
        --gtest_filter='*Screenshots*' --gtest_brief=1 || failed=1
done
ls -1 docs/screenshots
exit "$failed"
