#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*.cpp) with clang and runs each for FUZZ_SECONDS (15 by
# default), then prints its final statistics. Skips, with a line saying why, when no clang with
# libFuzzer is available.
#
# Seeds of a target: fuzz/seeds/<target>/ and the shipped resources it reads (see SeedFolders).
# The corpus grows in build-fuzz/corpus_<target>/ from run to run; crashes land in build-fuzz/.
# Inputs stay small (4 KiB at most) so that each target runs thousands of them a second.
# FUZZ_WERROR=ON makes warnings errors, as in the other test builds.
set -euo pipefail
cd "$(dirname "$0")/.."
script="$PWD/scripts/fuzz.sh"

CXX_FUZZ=${FUZZ_CXX:-clang++}
SECONDS_PER_TARGET=${FUZZ_SECONDS:-15}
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

# The JSON parser and the standard library are not ours: their comparisons would only slow each
# input down and steer the fuzzer towards their own branches, so their functions are built
# without coverage, though still sanitized.
ignorelist="$OUT/coverage_ignorelist.txt"
printf 'fun:%s\n' '_ZN8nlohmann*' '_ZNK8nlohmann*' '_ZNSt*' '_ZNKSt*' '_ZSt*' >"$ignorelist"

# The engine's libraries: FreeType for texts, SDL2 and libpng for its drawing drivers.
read -r -a LIBRARY_CFLAGS <<<"$(pkg-config --cflags freetype2 sdl2 libpng)"
read -r -a LIBRARY_LIBS <<<"$(pkg-config --libs freetype2 sdl2 libpng)"
WARNINGS=(-Wall -Wextra)
[ "${FUZZ_WERROR:-OFF}" = ON ] && WARNINGS+=(-Werror)
FLAGS=(-std=c++20 -O1 -g "${WARNINGS[@]}" -fno-omit-frame-pointer -fsanitize=address,undefined
       -fno-sanitize-recover=undefined -fsanitize-coverage-ignorelist="$ignorelist" -Isrc
       "${LIBRARY_CFLAGS[@]}" "-DFUNERAL_RESOURCES_DIR=\"$PWD/resources\"")

# The library code the targets run: the engine (with its subfolders), the data layer and the
# framework files it calls (its log and the checked reads of stored numbers).
mapfile -t engine_sources < <(find src/engine -name '*.cpp' | sort)
sources=("${engine_sources[@]}" src/data/*.cpp src/framework/log.cpp src/framework/stored_number.cpp)
# Objects built with other flags (FUZZ_WERROR turned on or off) are built again.
flags_stamp="$OUT/obj/flags"
if [ "$(cat "$flags_stamp" 2>/dev/null)" != "${FLAGS[*]}" ]; then
    rm -f "$OUT"/obj/*.o
    echo "${FLAGS[*]}" >"$flags_stamp"
fi
objects=()
pids=()
for src in "${sources[@]}"; do
    obj="$OUT/obj/$(echo "$src" | tr '/' '_').o"
    objects+=("$obj")
    if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ] || [ "$script" -nt "$obj" ] ||
        [ -n "$(find src -name '*.hpp' -newer "$obj" -print -quit)" ]; then
        "$CXX_FUZZ" "${FLAGS[@]}" -fsanitize=fuzzer-no-link -c "$src" -o "$obj" &
        pids+=($!)
        if [ ${#pids[@]} -ge "$JOBS" ]; then wait "${pids[0]}"; pids=("${pids[@]:1}"); fi
    fi
done
for pid in "${pids[@]}"; do wait "$pid"; done

# The shipped resources a target's seeds come from, besides fuzz/seeds/<target>/. (The record
# reader's seeds are the shipped tables cut small by fuzz/cut_tables.py.)
SeedFolders() {
    case "$1" in
        scene_content_fuzz) echo resources/Scenes ;;
    esac
}

status=0
for target in fuzz/*.cpp; do
    name=$(basename "$target" .cpp)
    "$CXX_FUZZ" "${FLAGS[@]}" -fsanitize=fuzzer "$target" "${objects[@]}" -lsqlite3 -lpthread \
        "${LIBRARY_LIBS[@]}" -o "$OUT/$name"
    seeds=()
    for folder in fuzz/seeds/"$name" $(SeedFolders "$name"); do
        [ -d "$folder" ] && seeds+=("$folder")
    done
    # Seeds are copied, since libFuzzer adds to its first corpus folder. The short words of the
    # seeds (member names, type names, paths) make a dictionary, so that mutations spell them whole.
    corpus="$OUT/corpus_$name"
    dict="$OUT/$name.dict"
    mkdir -p "$corpus"
    : >"$dict"
    if [ ${#seeds[@]} -gt 0 ]; then
        find "${seeds[@]}" -type f -size -16k -exec cp {} "$corpus/" \;
        grep -rhoaE '"[A-Za-z0-9_./ ]{1,40}"' "${seeds[@]}" | sort -u >"$dict" || true
    fi
    echo "fuzz: $name for ${SECONDS_PER_TARGET}s"
    if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$OUT/$name" -max_total_time="$SECONDS_PER_TARGET" -max_len=4096 -timeout=30 \
        -dict="$dict" -print_final_stats=1 -artifact_prefix="$OUT/" "$corpus" 2>"$OUT/$name.log"; then
        echo "fuzz: $name FAILED (see $OUT/$name.log)"
        tail -40 "$OUT/$name.log"
        status=1
    else
        grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$OUT/$name.log" || true
    fi
done
exit $status
