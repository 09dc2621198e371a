#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to CTest.
# PRESET=sanitize ./test.sh runs them under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
preset=${PRESET:-release}

install_packages
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
