#!/usr/bin/env bash
# Installs the Debian packages that are missing for building (and, with
# "--tests", for running the tests). Only apt-get is used; nothing else is
# downloaded.
set -euo pipefail

build_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-svg-dev qt6-qpa-plugins libgl-dev
    qcoro-qt6-dev qtkeychain-qt6-dev libssh-dev libvterm-dev libssl-dev libnl-genl-3-dev
    fonts-dejavu-core qt6-translations-l10n
)
test_packages=(
    dbus dbus-bin libglib2.0-bin gnome-keyring libsecret-tools
    openssh-server openssh-client openssh-sftp-server
    iproute2 xvfb xauth libbenchmark-dev curl nodejs
)

wanted=("${build_packages[@]}")
if [[ "${1:-}" == "--tests" ]]; then
    wanted+=("${test_packages[@]}")
fi

# One query for all of them: it names the installed ones.
declare -A installed=()
while read -r package status; do
    if [[ "$status" == "install ok installed" ]]; then
        installed["${package%%:*}"]=1
    fi
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for package in "${wanted[@]}"; do
    if [[ -z "${installed[$package]:-}" ]]; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo=()
if [[ "$(id -u)" -ne 0 ]]; then
    sudo=(sudo)
fi
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
