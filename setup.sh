#!/usr/bin/env bash
# Set-up for the setup guide on Debian 12: installs what is missing, builds, then starts the guide
# (`./setup.sh run`) or runs every test (`./setup.sh test`).
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake pkg-config qt6-base-dev libjpeg62-turbo-dev libgtest-dev
          libbenchmark-dev xvfb xauth openbox xdotool imagemagick x11-utils fonts-dejavu-core
          at-spi2-core python3-pyatspi dbus-x11)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() { # build-dir [extra cmake args]
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)"
}

case "${1:-}" in
run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "setup-guide: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session." >&2
        exit 1
    fi
    install_missing
    build build
    exec build/app/setup-guide
    ;;
test)
    install_missing
    build build
    ctest --test-dir build --output-on-failure
    # The same suite once more under the address and undefined-behaviour sanitizers.
    build build-sanitize -DSETUP_GUIDE_SANITIZE=ON -DSETUP_GUIDE_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        ctest --test-dir build-sanitize --output-on-failure -E e2e
    ;;
*)
    echo "usage: $0 run | test" >&2
    exit 2
    ;;
esac
