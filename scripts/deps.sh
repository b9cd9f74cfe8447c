#!/usr/bin/env bash
# Installs the Debian packages Tabrillo needs to build, run and test, when they are missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git
    qt6-base-dev qt6-serialport-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    clang libclang-rt-14-dev
    dbus dbus-daemon fonts-dejavu-core fonts-dejavu-extra xvfb xauth python3
    libminiupnpc-dev libnatpmp-dev
    # The router test: a real UPnP / NAT-PMP daemon with nftables, in network namespaces.
    miniupnpd-nftables nftables iproute2
    qt6-svg-dev
    # Packaging and its tests.
    dpkg-dev desktop-file-utils appstream lintian shared-mime-info man-db xdotool debootstrap
    # The whole-process measurement of the cards.xml import.
    time
    # The screen reader test: the accessibility bus and its Python client.
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
