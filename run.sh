#!/usr/bin/env bash
# Installs what is missing, builds and starts Kestrune.
set -euo pipefail
cd "$(dirname "$0")"
scripts/dependencies.sh
scripts/build.sh
exec build/src/kestrune "$@"
