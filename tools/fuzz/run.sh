#!/usr/bin/env bash
# Builds the fuzzer of the MessagePack reader with the sanitizers, and runs it: tools/fuzz/run.sh [SECONDS]
# It needs the packages in packages.txt beside this script. An input that fails is kept in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/../.."

mkdir -p build/fuzz/corpus
clang++ -std=c++20 -O1 -gline-tables-only -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -D_GLIBCXX_ASSERTIONS -Isrc -Itests -o build/fuzz/message_pack_fuzzer \
    tools/fuzz/message_pack_fuzzer.cpp \
    src/base/{big_integer,bytes,date_time,decimal,globals,guid,hash_utils,number_text}.cpp \
    src/serialization/message_pack_*.cpp src/serialization/layouts/*.cpp -lfmt -lgmp

cd build/fuzz
./message_pack_fuzzer -max_total_time="${1:-600}" -max_len=8192 -timeout=5 -malloc_limit_mb=64 corpus
