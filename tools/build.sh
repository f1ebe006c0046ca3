#!/usr/bin/env bash
# Installs what Tavrel needs on Debian 12, builds it, and starts the program or runs the tests.
#   bash tools/build.sh run    install, build (release) and start the program
#   bash tools/build.sh test   install, build (with sanitizers) and run every test, then the
#                              engine's thread tests under ThreadSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}

packages=(build-essential cmake git pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libssl-dev libcurl4-openssl-dev libgmime-3.0-dev fonts-dejavu-core python3)
test_packages=(stockfish pgn-extract tidy xvfb xdotool openbox dovecot-pop3d python3-aiosmtpd openssl
               desktop-file-utils clang-format x11-utils)

install_packages() {
    local wanted=("${packages[@]}")
    [ "$mode" = test ] && wanted+=("${test_packages[@]}")
    command -v npm >/dev/null 2>&1 || wanted+=(nodejs npm)
    local missing=()
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo=sudo
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

jobs=$(nproc)
install_packages
case "$mode" in
run)
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTAVREL_TESTS=OFF
    cmake --build build/release -j "$jobs"
    exec build/release/ui/tavrel
    ;;
test)
    (cd tests/oracle && npm ci --no-audit --no-fund --loglevel=error)
    # The engine's threaded tests first under ThreadSanitizer. Qt is not instrumented: its
    # own synchronisation is out of sight, so races inside it are not reported.
    cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREL_TSAN=ON
    cmake --build build/tsan -j "$jobs" --target tests_engine tests_mail
    TSAN_OPTIONS="halt_on_error=1 ignore_noninstrumented_modules=1" \
        build/tsan/tests/tests_engine --gtest_filter='Pool.*:ThrAnalyse.*:HashTabelle.*:HtmlSeite.FromAnotherThread*'
    TSAN_OPTIONS="halt_on_error=1 ignore_noninstrumented_modules=1" \
        build/tsan/tests/tests_mail --gtest_filter='AbrufThread.*:MailRundreise.*'
    cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREL_SANITIZE=ON
    cmake --build build/test -j "$jobs"
    # Also for the program started as a child by the process tests (see tests/support/test_main.cpp).
    export ASAN_OPTIONS=${ASAN_OPTIONS:-intercept_tls_get_addr=0}
    # CTest last, so its summary closes the output.
    (cd build/test && ctest --output-on-failure -j "$jobs" --timeout 900)
    ;;
*)
    echo "usage: bash tools/build.sh run|test" >&2
    exit 2
    ;;
esac
