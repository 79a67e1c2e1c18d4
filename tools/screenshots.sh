#!/usr/bin/env bash
# Renders the main window, the setup pages, the factory reset sheet, the package page, the speed-test window,
# the settings window, the first-run introduction, the manual and the terminal window in
# every language, light and dark, into build/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target tst_Screenshots
KESTRUNE_SOURCE_DIR="$PWD" KESTRUNE_SCREENSHOT_DIR="$PWD/build/screenshots" \
    QT_QPA_PLATFORM=offscreen build/tests/tst_Screenshots
echo "Screenshots in build/screenshots/"
