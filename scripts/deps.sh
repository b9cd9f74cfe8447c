#!/usr/bin/env bash
# Installs the Debian packages that are missing for one purpose:
#   scripts/deps.sh run          # build and run the program (scripts/run.sh)
#   scripts/deps.sh test         # that, and every test, benchmark, fuzz target and the package
#   scripts/deps.sh --list WHAT  # prints the packages, installs nothing
# A package the program needs to build or run goes in run_packages; one that only the tests, the
# benchmarks, the fuzzers or the packaging need goes in test_packages.
set -euo pipefail

run_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-serialport-dev qt6-svg-dev libgl-dev
    libminiupnpc-dev libnatpmp-dev nlohmann-json3-dev libnice-dev libsecret-1-dev
    # lupdate and lrelease for the translations; Qt's own texts (dialogs, buttons) translated.
    qt6-l10n-tools qt6-translations-l10n
    # The card font.
    fonts-dejavu-core fonts-dejavu-extra
)

test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    # Fuzzing and the leak checker.
    clang libclang-rt-14-dev
    # A private session bus, a virtual display and its input, for the program tested whole.
    dbus dbus-daemon xvfb xauth xdotool python3
    # The router test: a real UPnP / NAT-PMP daemon with nftables, in network namespaces.
    miniupnpd-nftables nftables iproute2
    # The code route's test: coturn as STUN and TURN server, a keyring for the relay's password.
    coturn gnome-keyring libsecret-tools
    # Packaging and its tests, on a fresh Debian made by debootstrap.
    dpkg-dev desktop-file-utils appstream lintian shared-mime-info man-db debootstrap
    # The whole-process measurement of the cards.xml import.
    time
    # The screen reader test: the accessibility bus and its Python client.
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0
)

me="$(basename "$0")"
usage() {
    echo "usage: $me [--list] run|test" >&2
    exit 2
}
list=false
if [ "${1:-}" = --list ]; then
    list=true
    shift
fi
[ $# -eq 1 ] || usage
case "$1" in
    run) packages=("${run_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
    *) usage ;;
esac
if $list; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

install=(apt-get install -y -qq --no-install-recommends "${missing[@]}")
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "$me: these Debian packages are missing, and sudo is not installed to install them." >&2
        echo "$me: install them as root, then run this again:" >&2
        echo "    su -c 'apt-get update && ${install[*]}'" >&2
        exit 1
    fi
    sudo_cmd=(sudo)
fi
echo "Installing missing packages: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"
