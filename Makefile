# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
# Game time of a headless `make run`: ten minutes, in which a new player's first customers are
# served and pay (a few seconds of wall time).
SECONDS_TO_RUN ?= 600
# Warnings stop the test builds (normal, sanitizer, fuzz), but never a player's `make run`.
WERROR ?= OFF
test check sanitize fuzz: WERROR = ON

.PHONY: setup configure build game run test check sanitize fuzz fuzz-long bench profile screenshot \
	content format clean

setup:
	@scripts/setup.sh

configure: setup
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUNERAL_WERROR=$(WERROR)

# Everything: the game, the tests, the benchmarks.
build: configure
	cmake --build build -j $(JOBS)

# The game alone, for the targets that only play it.
game: configure
	cmake --build build -j $(JOBS) --target funeral_idle

# Builds the game and plays it: in a window where there is a display (until it is closed), else
# headless for SECONDS_TO_RUN of game time.
run: game
	@if [ -n "$${DISPLAY}$${WAYLAND_DISPLAY}" ]; then ./build/src/funeral_idle --window; \
	else ./build/src/funeral_idle --headless --seconds $(SECONDS_TO_RUN); fi

# Remakes the README's picture: ten minutes of a new game of world 1, its last frame drawn
# offscreen (no display needed).
screenshot: game
	rm -rf build/screenshot-save
	./build/src/funeral_idle --world 1 --seconds 600 --seed 2 --start-time 2026-03-01T09:00:00Z \
		--data-dir build/screenshot-save --screenshot docs/world1.png

# Every test: the normal build, then again under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the fuzz targets where clang is available.
test: check sanitize fuzz

check: build
	ctest --test-dir build --output-on-failure -j $(JOBS)

sanitize: setup
	cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFUNERAL_SANITIZE=ON -DFUNERAL_BENCH=OFF \
		-DFUNERAL_WERROR=$(WERROR)
	cmake --build build-sanitize -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)

# A short run of every fuzz target (FUZZ_SECONDS each, 15 by default); fuzz-long runs each for
# FUZZ_LONG_SECONDS (an hour by default) and keeps growing the same corpus.
FUZZ_LONG_SECONDS ?= 3600

fuzz: setup
	@JOBS=$(JOBS) FUZZ_WERROR=$(WERROR) scripts/fuzz.sh

fuzz-long: setup
	@JOBS=$(JOBS) FUZZ_WERROR=$(WERROR) FUZZ_SECONDS=$(FUZZ_LONG_SECONDS) scripts/fuzz.sh

bench: setup
	cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build-release -j $(JOBS)
	@for b in build-release/bench/bench_*; do echo "== $$b"; $$b; done

# Three minutes of a new world 1, headless, under callgrind (RelWithDebInfo, in build/): the
# functions with the largest inclusive and self shares (see scripts/profile.sh).
profile: setup
	@JOBS=$(JOBS) scripts/profile.sh

# Every generator of resources/, each after those whose files it reads (the tables first, the
# material palette last), then each one's check that its files are current.
GENERATORS = gen_game_data gen_asset_registry gen_sprites gen_level_models gen_actor_templates \
	gen_ui gen_world_scenes gen_start_scene gen_demo_scene gen_material_palette

content:
	@for g in $(GENERATORS); do echo "== tools/$$g.py"; python3 tools/$$g.py || exit 1; done
	@for g in $(GENERATORS); do python3 tools/$$g.py --check || exit 1; done

# Formats every C++ source with the repository's .clang-format (the `format` test checks them).
format: setup
	cmake -DSOURCE_DIR=$(CURDIR) -DCLANG_FORMAT=$$(command -v clang-format-14 || command -v clang-format) \
		-P cmake/format_sources.cmake

clean:
	rm -rf build build-sanitize build-release build-fuzz
