#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*.cpp) with clang and runs each for FUZZ_SECONDS (15 by
# default), then prints its final statistics. Skips, with a line saying why, when no clang with
# libFuzzer is available.
#
# Seeds of a target: fuzz/seeds/<target>/ and the shipped resources it reads (see SeedFolders).
# The corpus grows in build-fuzz/corpus_<target>/ from run to run; crashes land in build-fuzz/.
# Inputs stay small (4 KiB at most) so that the parsing targets run thousands of them a second.
# FUZZ_WERROR=ON makes warnings errors, as in the other test builds.
set -euo pipefail
cd "$(dirname "$0")/.."

CXX_FUZZ=${FUZZ_CXX:-clang++}
SECONDS_PER_TARGET=${FUZZ_SECONDS:-15}
JOBS=${JOBS:-$(nproc)}
OUT=build-fuzz

if ! command -v "$CXX_FUZZ" >/dev/null 2>&1; then
    echo "fuzz: skipped ($CXX_FUZZ not found)"
    exit 0
fi
mkdir -p "$OUT"
probe="$OUT/probe.cpp"
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe"
if ! "$CXX_FUZZ" -fsanitize=fuzzer,address,undefined "$probe" -o "$OUT/probe" >/dev/null 2>&1; then
    echo "fuzz: skipped ($CXX_FUZZ cannot build libFuzzer targets)"
    exit 0
fi

# Every library built with clang, instrumented for libFuzzer and sanitized (see FUNERAL_FUZZ in
# CMakeLists.txt), and one executable per fuzz/*.cpp.
cmake -S . -B "$OUT" -G Ninja -DCMAKE_CXX_COMPILER="$(command -v "$CXX_FUZZ")" \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DFUNERAL_FUZZ=ON \
    -DFUNERAL_WERROR="${FUZZ_WERROR:-OFF}" >"$OUT/configure.log" || { cat "$OUT/configure.log"; exit 1; }
cmake --build "$OUT" -j "$JOBS"

# The shipped resources a target's seeds come from, besides fuzz/seeds/<target>/. (The record
# reader's seeds are the shipped tables cut small by fuzz/cut_tables.py.)
SeedFolders() {
    case "$1" in
        scene_content_fuzz) echo resources/Scenes ;;
    esac
}
# Sources whose quoted words join a target's dictionary besides its seeds': the stored-values
# target spells the game's own keys.
DictionarySources() {
    case "$1" in
        stored_values_fuzz) echo src/framework/pref_keys.hpp ;;
    esac
}

# Seconds a target runs: the stored-values target plays the game for each input and runs about a
# second an input, so it gets at least a minute.
TargetSeconds() {
    case "$1" in
        stored_values_fuzz) echo $((SECONDS_PER_TARGET > 60 ? SECONDS_PER_TARGET : 60)) ;;
        *) echo "$SECONDS_PER_TARGET" ;;
    esac
}

# Every target runs at once, each on one core; the results are printed in order after.
names=()
pids=()
for target in fuzz/*.cpp; do
    name=$(basename "$target" .cpp)
    seeds=()
    for folder in fuzz/seeds/"$name" $(SeedFolders "$name"); do
        [ -d "$folder" ] && seeds+=("$folder")
    done
    # Seeds are copied, since libFuzzer adds to its first corpus folder. The short words of the
    # seeds (member names, type names, paths) make a dictionary, so that mutations spell them whole.
    corpus="$OUT/corpus_$name"
    mkdir -p "$corpus"
    [ ${#seeds[@]} -gt 0 ] && find "${seeds[@]}" -type f -size -16k -exec cp {} "$corpus/" \;
    words=("${seeds[@]}" $(DictionarySources "$name"))
    dict=()
    if [ ${#words[@]} -gt 0 ]; then
        grep -rhoaE '"[A-Za-z0-9_./ ]{1,40}"' "${words[@]}" | sort -u >"$OUT/$name.dict" || true
        [ -s "$OUT/$name.dict" ] && dict=(-dict="$OUT/$name.dict")
    fi
    echo "fuzz: $name for $(TargetSeconds "$name")s"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$OUT/fuzz/$name" -max_total_time="$(TargetSeconds "$name")" -max_len=4096 -timeout=30 \
        "${dict[@]}" -print_final_stats=1 -artifact_prefix="$OUT/" "$corpus" 2>"$OUT/$name.log" &
    names+=("$name")
    pids+=($!)
done

status=0
for i in "${!names[@]}"; do
    name=${names[$i]}
    if ! wait "${pids[$i]}"; then
        echo "fuzz: $name FAILED (see $OUT/$name.log)"
        tail -40 "$OUT/$name.log"
        status=1
    else
        echo "fuzz: $name"
        grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$OUT/$name.log" || true
    fi
done
exit $status
