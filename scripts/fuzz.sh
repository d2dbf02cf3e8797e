#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*.cpp) with clang and runs each for FUZZ_SECONDS (30 by
# default). Skips, with a line saying why, when no clang with libFuzzer is available.
set -euo pipefail
cd "$(dirname "$0")/.."

CXX_FUZZ=${FUZZ_CXX:-clang++}
SECONDS_PER_TARGET=${FUZZ_SECONDS:-30}
JOBS=${JOBS:-$(nproc)}
OUT=build-fuzz

if ! command -v "$CXX_FUZZ" >/dev/null 2>&1; then
    echo "fuzz: skipped ($CXX_FUZZ not found)"
    exit 0
fi
mkdir -p "$OUT/obj"
probe="$OUT/probe.cpp"
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe"
if ! "$CXX_FUZZ" -fsanitize=fuzzer,address,undefined "$probe" -o "$OUT/probe" >/dev/null 2>&1; then
    echo "fuzz: skipped ($CXX_FUZZ cannot build libFuzzer targets)"
    exit 0
fi

read -r -a FREETYPE_CFLAGS <<<"$(pkg-config --cflags freetype2)"
read -r -a FREETYPE_LIBS <<<"$(pkg-config --libs freetype2)"
FLAGS=(-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined
       -fno-sanitize-recover=undefined -Isrc "${FREETYPE_CFLAGS[@]}"
       "-DFUNERAL_RESOURCES_DIR=\"$PWD/resources\"")

# The library code the targets read records with: the engine (with its subfolders), the data
# layer, the SDK stand-in.
mapfile -t engine_sources < <(find src/engine -name '*.cpp' | sort)
sources=("${engine_sources[@]}" src/data/*.cpp src/sdk/*.cpp)
objects=()
pids=()
for src in "${sources[@]}"; do
    obj="$OUT/obj/$(echo "$src" | tr '/' '_').o"
    objects+=("$obj")
    if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ] || [ -n "$(find src -name '*.hpp' -newer "$obj" -print -quit)" ]; then
        "$CXX_FUZZ" "${FLAGS[@]}" -fsanitize=fuzzer-no-link -c "$src" -o "$obj" &
        pids+=($!)
        if [ ${#pids[@]} -ge "$JOBS" ]; then wait "${pids[0]}"; pids=("${pids[@]:1}"); fi
    fi
done
for pid in "${pids[@]}"; do wait "$pid"; done

status=0
for target in fuzz/*.cpp; do
    name=$(basename "$target" .cpp)
    "$CXX_FUZZ" "${FLAGS[@]}" -fsanitize=fuzzer "$target" "${objects[@]}" -lsqlite3 -lpthread \
        "${FREETYPE_LIBS[@]}" -o "$OUT/$name"
    # Seed corpus: the shipped tables (copied, since libFuzzer adds to its first corpus folder).
    corpus="$OUT/corpus_$name"
    mkdir -p "$corpus"
    find resources/GameData -name '*.json' -size -16k -exec cp {} "$corpus/" \;
    echo "fuzz: $name for ${SECONDS_PER_TARGET}s"
    if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$OUT/$name" -max_total_time="$SECONDS_PER_TARGET" -max_len=16384 -print_final_stats=1 -artifact_prefix="$OUT/" \
        "$corpus" 2>"$OUT/$name.log"; then
        echo "fuzz: $name FAILED (see $OUT/$name.log)"
        tail -40 "$OUT/$name.log"
        status=1
    else
        grep -E '^stat::number_of_executed_units|^Done' "$OUT/$name.log" || true
    fi
done
exit $status
