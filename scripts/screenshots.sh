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

# The main windows once more in each look: light and dark, at the normal and at 150 % text.
looks=(light-100 light-150 dark-100 dark-150)
look_tests='StartPageScreenshot.*:RunnerScreenshots.EachKindOfQuestion:*ReviewOfAChoiceItemScreenshot'
look_tests+=':ReportScreenshotsTest.ExamWiseReportHistoryAndObjectiveWiseReport:NotesTest.Screenshot'
for look in "${looks[@]}"; do
    for program in test_shell_ui test_runner_ui test_review_ui test_report_ui; do
        QT_QPA_PLATFORM=xcb QUARNELL_SCREENSHOT_LOOK="$look" \
            QUARNELL_SCREENSHOT_DIR="$PWD/docs/screenshots/looks/$look" \
            xvfb-run -a -s "-screen 0 1280x800x24" "build/tests/$program" --gtest_brief=1 \
            --gtest_filter="$look_tests" || failed=1
    done
done
# Pages 3, 4 and 9 of the exported 60-question report, side by side: a hot spot, both
# drag-and-drops and a simulation as the report draws them (Ghostscript and ImageMagick).
exported=docs/screenshots/report-export-60.pdf
if [ -f "$exported" ] && command -v gs >/dev/null && command -v convert >/dev/null; then
    pages=$(mktemp -d)
    for page in 3 4 9; do
        gs -q -dNOPAUSE -dBATCH -sDEVICE=png16m -r72 -dFirstPage=$page -dLastPage=$page \
            -sOutputFile="$pages/$page.png" "$exported"
    done
    convert "$pages/3.png" "$pages/4.png" "$pages/9.png" -bordercolor '#bbbbbb' -border 1 \
        +append -strip PNG8:docs/screenshots/report-export-pictures.png
    rm -r "$pages"
fi
ls -1 docs/screenshots
exit "$failed"
