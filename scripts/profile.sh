#!/usr/bin/env bash
# Profiles the headless game under callgrind: builds the game with optimisation and debug
# information (RelWithDebInfo, in build/ unless PROFILE_BUILD_DIR says otherwise), plays a new
# player's world 1 for PROFILE_SECONDS of game time (180 by default) at 10 frames a second from a
# fixed seed and start time, then prints the functions with the largest shares of the
# instructions run: inclusive (with what they call) and self (their own code), PROFILE_TOP of each
# (25 by default). The profile stays in <build>/profile/callgrind.out for callgrind_annotate or
# kcachegrind.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${PROFILE_BUILD_DIR:-build}
GAME_SECONDS=${PROFILE_SECONDS:-180}
TOP=${PROFILE_TOP:-25}
JOBS=${JOBS:-$(nproc)}
OUT=$BUILD/profile

for tool in valgrind callgrind_annotate; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "profile: $tool not found (Debian's valgrind package has it)" >&2
        exit 1
    fi
done

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" -j "$JOBS" --target funeral_idle

rm -rf "$OUT"
mkdir -p "$OUT"
echo "== callgrind: $GAME_SECONDS s of a new world 1 at 10 fps (several minutes of wall time)"
TZ=UTC valgrind --tool=callgrind --callgrind-out-file="$OUT/callgrind.out" \
    "$BUILD/src/funeral_idle" --headless --seconds "$GAME_SECONDS" --fps 10 --seed 1 \
    --start-time 2026-03-01T09:00:00Z --data-dir "$OUT/save" --report "$OUT/report.json" \
    >"$OUT/game.txt" 2>"$OUT/valgrind.txt"

# The function table of callgrind_annotate: the lines after its "file:function" heading and the
# rule below it, without the object file each line ends with. awk reads to the end, so that
# callgrind_annotate never writes into a closed pipe.
top_functions() {
    callgrind_annotate --auto=no --threshold=100 --show-percs=yes "$@" "$OUT/callgrind.out" |
        awk -v top="$TOP" '/file:function/ { table = 1; getline; next }
                           table && NF && shown < top { print; ++shown }' |
        sed 's/ \[[^]]*\]$//'
}

echo "== inclusive share (the function and what it calls)"
top_functions --inclusive=yes
echo "== self share (the function's own instructions)"
top_functions --inclusive=no
echo "== the profile: $OUT/callgrind.out"
