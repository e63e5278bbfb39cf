#!/usr/bin/env bash
# Set-up for the setup guide on Debian 12: installs what is missing, builds, then starts the guide
# (`./setup.sh run`), runs every test (`./setup.sh test`) or builds the Debian package
# (`./setup.sh package`).
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake pkg-config qt6-base-dev libjpeg62-turbo-dev libgtest-dev
          libbenchmark-dev xvfb xauth openbox xdotool imagemagick x11-utils fonts-dejavu-core
          dpkg-dev lintian appstream desktop-file-utils man-db
          fonts-liberation2 qt6-gtk-platformtheme python3
          clang-14 libclang-rt-14-dev
          at-spi2-core python3-pyatspi dbus-x11
          metacity xfwm4 libxcb1-dev)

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

build() { # build-dir [extra cmake args] [--target name]
    local dir=$1 target=()
    shift
    local args=("$@")
    if [ ${#args[@]} -ge 2 ] && [ "${args[-2]}" = --target ]; then
        target=(--target "${args[-1]}")
        args=("${args[@]:0:${#args[@]}-2}")
    fi
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${args[@]}" >/dev/null
    cmake --build "$dir" -j"$(nproc)" "${target[@]}"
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
    # The Debian package, made from the release build just tested.
    packaging/check-package.sh build
    # The same suite once more under the address, undefined-behaviour and leak sanitizers.
    build build-sanitize -DSETUP_GUIDE_SANITIZE=ON -DSETUP_GUIDE_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        ctest --test-dir build-sanitize --output-on-failure -E e2e
    # Every fuzz target for 30 seconds on its committed corpus: a crash, leak or timeout fails.
    build build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DSETUP_GUIDE_FUZZ=ON -DSETUP_GUIDE_TESTS=OFF \
        -DSETUP_GUIDE_BENCH=OFF --target fuzzers
    fuzz/run.sh build-fuzz 30
    ;;
package)
    install_missing
    build build
    cmake --build build --target package
    ;;
*)
    echo "usage: $0 run | test | package" >&2
    exit 2
    ;;
esac
