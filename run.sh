#!/usr/bin/env bash
# Installs what is missing, builds and starts Kestrune.
set -euo pipefail
cd "$(dirname "$0")"
scripts/dependencies.sh
# Only the program: the test programs are built by ./test.sh.
scripts/build.sh kestrune
exec build/src/kestrune "$@"
