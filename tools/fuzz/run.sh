#!/usr/bin/env bash
# Builds fuzzers with the sanitizers, and runs each in turn: tools/fuzz/run.sh [SECONDS] [NAME...]
# The names are message_pack, state, reply and definitions; all by default, for ten minutes each.
# It needs the packages in packages.txt beside this script. An input that fails is kept in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-600}
names=("${@:2}")
[ ${#names[@]} -gt 0 ] || names=(message_pack state reply definitions)

cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target "${names[@]/%/_fuzzer}"

cd build/fuzz
for name in "${names[@]}"; do
    mkdir -p "corpus/$name"
    # The game's log is shut off; the fuzzer's and the sanitizers' reports still come through.
    "./${name}_fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=20 -malloc_limit_mb=64 -close_fd_mask=3 \
        -artifact_prefix="$name-" "corpus/$name"
done
