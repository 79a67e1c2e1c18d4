#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. The tests get a
# private D-Bus session with an unlocked gnome-keyring as secret service;
# servers they need (sshd, HTTPS) are started by the tests on loopback.
# When clang can build them, each fuzz target then runs once over its seed
# corpus (scripts/fuzz.sh --regression). KESTRUNE_BUILD_DIR picks another
# build folder (scripts/sanitize.sh uses build-sanitize).
set -euo pipefail
cd "$(dirname "$0")"
scripts/dependencies.sh --tests
scripts/build.sh

keyring_home="$(mktemp -d)"
trap 'rm -rf "$keyring_home"' EXIT
export QT_QPA_PLATFORM=offscreen

XDG_DATA_HOME="$keyring_home" dbus-run-session -- bash -c '
    set -euo pipefail
    # A fresh login keyring, unlocked, answering on this session bus only.
    eval "$(printf "kestrune-tests" | gnome-keyring-daemon --unlock --components=secrets)"
    export GNOME_KEYRING_CONTROL
    # The daemon takes its bus name a moment after it returns; a test asking
    # before that would have the bus start a second, locked daemon.
    gdbus wait --session --timeout 120 org.freedesktop.secrets
    printf probe | secret-tool store --label="Kestrune test probe" kestrune-probe 1
    secret-tool clear kestrune-probe 1
    # Tests that need the keyring fail, not skip, when it does not answer.
    export KESTRUNE_SECRET_SERVICE_REQUIRED=1
    cd "${KESTRUNE_BUILD_DIR:-build}"
    ctest --output-on-failure --parallel "$(nproc)"
'

if scripts/fuzz.sh --available; then
    scripts/fuzz.sh --regression
else
    echo "fuzz: skipped, clang++ with libFuzzer is not installed (see scripts/fuzz.sh)"
fi
