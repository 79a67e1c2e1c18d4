#!/usr/bin/env bash
# Renders, in German, English and Portuguese, light and dark (German and
# English also at the largest text size), into build/screenshots/:
#   the splash and the main window;
#   connect: a refused host, an explanation popover, connected to the test environment;
#   backups: the tab and the question for an older backup's password;
#   setup: mode, internet (static, PPPoE), LAN, VLAN, Wi-Fi, firewall, review, applied;
#   the factory reset sheet, plain and with its options;
#   expert: the tab, a menu's list, the form of a new and of an existing entry,
#     the MQTT publish sheet, the hotspot login page upload;
#   packages: the list, the confirmation, the progress, the outcome;
#   LAN scanner: the list, a device's menu, its raw fields, ping, port scan,
#     the fixed-address confirmation, the progress;
#   overview: the diagram (also zoomed out), a connection, a focus, a box, the legend;
#   the three LAN tools (bridge, new LAN, isolation): idle, conflict, running, done;
#   speed test: idle, running, result, the router measurement's unlock, the report (PNG, PDF);
#   settings: general, an unreachable backup folder, appearance;
#   the four steps of the first-run introduction, the manual and the terminal window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh tst_Screenshots
KESTRUNE_SOURCE_DIR="$PWD" KESTRUNE_SCREENSHOT_DIR="$PWD/build/screenshots" \
    QT_QPA_PLATFORM=offscreen build/tests/tst_Screenshots
echo "Screenshots in build/screenshots/"
