#!/usr/bin/env bash
# Set-up for the setup guide on Debian 12: installs what is missing, builds, then starts the guide
# (`./setup.sh run`), runs every test (`./setup.sh test`) or builds the Debian package
# (`./setup.sh package`).
set -euo pipefail
cd "$(dirname "$0")"

# What building and running the guide needs: the compiler and build tools, Qt, libjpeg-turbo, the X
# client library, the fonts the layout's fonts map to, the GTK desktop look, lrelease for the
# translations and Qt's own translations, fontconfig to find the CJK font.
RUN_PACKAGES=(build-essential cmake pkg-config ninja-build qt6-base-dev libjpeg62-turbo-dev libxcb1-dev
              fonts-dejavu-core fonts-liberation2 qt6-gtk-platformtheme qt6-l10n-tools qt6-translations-l10n
              libfontconfig-dev)
# What making and checking the Debian package adds.
PACKAGE_PACKAGES=(dpkg-dev lintian appstream desktop-file-utils man-db)
# What the tests add: GoogleTest and Google Benchmark, the clang build with its sanitizers, the
# scenarios' X server, window managers, input and screenshots, the accessibility bus and Orca, and
# poppler to read the bench sheet back, and a CJK font for the Japanese and Chinese texts.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev clang-14 libclang-rt-14-dev python3
               xvfb xauth openbox metacity xfwm4 xdotool imagemagick x11-utils
               at-spi2-core python3-pyatspi dbus-x11 orca poppler-utils fonts-noto-cjk)

install_missing() { # package...
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# ccache keeps the objects that use a precompiled header only when told the header may be new.
command -v ccache >/dev/null && export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}

started=$SECONDS
phase() { echo "== $* (at $((SECONDS - started)) s)"; }

configure() { # build-dir [extra cmake args]
    local dir=$1 extra=()
    shift
    # Ninja where present (make otherwise); the generator is chosen once, when the folder is new.
    [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null && extra+=(-G Ninja)
    command -v ccache >/dev/null && extra+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}" "$@" >/dev/null
}

# The release build compiles its files in batches of eight (half the time); the clang build
# compiles each file alone, so a file that misses an include still fails there. Running the guide
# and making the package configure it without the tests and benchmarks (whose libraries they do not
# install); the tests configure it with them. Arguments: the options' values.
configure_release() { # tests benchmarks
    configure build -DCMAKE_UNITY_BUILD=ON -DSETUP_GUIDE_TESTS="$1" -DSETUP_GUIDE_BENCH="$2"
}

build() { # build-dir [target...]
    local dir=$1 targets=()
    shift
    [ $# -gt 0 ] && targets=(--target "$@")
    cmake --build "$dir" -j"$(nproc)" "${targets[@]}"
}

case "${1:-}" in
run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "setup-guide: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session." >&2
        exit 1
    fi
    install_missing "${RUN_PACKAGES[@]}"
    # The program alone: the tests, benchmarks and examples wait for `./setup.sh test`.
    configure_release OFF OFF
    build build setup-guide
    exec build/app/setup-guide
    ;;
test)
    install_missing "${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    # The model, its test doubles and its own tests configured as where Qt is missing: they build
    # and pass on the recording backend, with no toolkit (the program and the toolkit's tests are
    # left out). Its objects come from the same ccache as the release build's.
    phase "the model without the toolkit (build-model)"
    configure build-model -DCMAKE_UNITY_BUILD=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
    build build-model model_targets
    ctest --test-dir build-model --output-on-failure -j"$(nproc)"
    phase "release build (gcc): the programs the end-to-end scenarios run"
    configure_release ON ON
    build build e2e_programs
    # The end-to-end scenarios one at a time, since what they check (leaves, activation, placement)
    # hangs on the window manager keeping up; a scenario that fails is run up to twice more, and
    # fails the run when it fails every time. Each retry is announced with the scenario, the attempt
    # and its output, and the end counts them: a scenario that needed one is flaky, a fault to find. They leave most of the processor time unused, so the
    # builds run beside them at idle priority (they get a processor only while nothing else wants
    # it): the rest of the release build, then the clang build. Each build's output is shown once
    # it is waited for.
    phase "end-to-end scenarios (beside them: the rest of the release build, then the clang build)"
    idle() { chrt --idle -p 0 $BASHPID || renice -n 19 -p $BASHPID >/dev/null; ionice -c 3 -p $BASHPID || true; }
    set -m # each build a process group of its own, stopped with its compilers if the run ends early
    ( idle; build build ) >build/release-rest.log 2>&1 &
    release=$!
    # One clang build, warnings as errors, with the address, undefined-behaviour and leak
    # sanitizers and the fuzzing instrumentation.
    ( idle
      while kill -0 $release 2>/dev/null; do sleep 1; done
      configure build-clang -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_UNITY_BUILD=OFF \
          -DSETUP_GUIDE_FUZZ=ON -DSETUP_GUIDE_BENCH=OFF -DSETUP_GUIDE_WERROR=ON
      build build-clang ) >build/clang.log 2>&1 &
    clang=$!
    set +m
    trap 'kill -- -$release -$clang 2>/dev/null || true' EXIT
    e2e=0
    tests/e2e/run-scenarios.sh build/tests/e2e 3 || e2e=$?
    await() { # pid log what
        local rc=0
        wait "$1" || rc=$?
        cat "$2"
        [ $rc -eq 0 ] || { echo "$3 failed" >&2; exit 1; }
    }
    phase "end-to-end scenarios done; the rest of the release build"
    await $release build/release-rest.log "the release build"
    [ $e2e -eq 0 ] || exit 1
    # Each GoogleTest test side by side, in the release build and under the sanitizers.
    phase "tests"
    ctest --test-dir build --output-on-failure -j"$(nproc)" -E '^e2e'
    # The Debian package, made from the release build just tested.
    phase "package"
    packaging/check-package.sh build
    phase "clang build (sanitizers, fuzz targets)"
    await $clang build/clang.log "the clang build"
    phase "tests under the sanitizers"
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        ctest --test-dir build-clang --output-on-failure -j"$(nproc)" -E '^e2e'
    # Every fuzz target for 30 seconds on its committed corpus (a crash, leak or timeout fails).
    phase "fuzz targets"
    fuzz/run.sh build-clang 30
    phase "all passed"
    ;;
package)
    install_missing "${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
    # The program and what is installed with it: no tests, benchmarks or examples.
    configure_release OFF OFF
    packaging/check-package.sh build
    ;;
*)
    echo "usage: $0 run | test | package" >&2
    exit 2
    ;;
esac
