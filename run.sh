#!/usr/bin/env bash
# Installs what is missing, builds and starts Kestrune.
set -euo pipefail
cd "$(dirname "$0")"
# A window needs a desktop session. Without one Qt would abort only after the
# install and the build, so this is checked first. A QT_QPA_PLATFORM the user
# set (offscreen, vnc, ...) stands in for the display.
if [[ "$(uname -s)" == Linux && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "run.sh: Kestrune needs a desktop session, and neither DISPLAY nor WAYLAND_DISPLAY is set (start it from a desktop, or set QT_QPA_PLATFORM)." >&2
    exit 1
fi
scripts/dependencies.sh
# Only the program: the test programs are built by ./test.sh.
scripts/build.sh kestrune
exec build/src/kestrune "$@"
