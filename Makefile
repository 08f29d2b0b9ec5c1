# Wraps CMake. `make run` and `make test` install what is missing, configure and build first.
JOBS ?= $(shell nproc)
BUILD := build
ASAN := build-asan
BENCH := build-bench
FUZZ := build-fuzz
ARGS ?=

.PHONY: all deps build build-asan run test bench fuzz format clean

all: build

deps:
	@tools/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN)/build.ninja: | deps
	cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVO_SANITIZE=ON

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

run: build
	tools/run-game.sh $(BUILD)/korvo-game $(ARGS)

test: build build-asan fuzz
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(ASAN) -j $(JOBS) --output-on-failure
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --test-dir $(FUZZ) -j $(JOBS) --output-on-failure

bench: deps
	cmake -S . -B $(BENCH) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVO_BENCH=ON
	cmake --build $(BENCH) -j $(JOBS)
	tools/run-benchmarks.sh $(BENCH)/bench

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVO_FUZZ=ON -DKORVO_WERROR=OFF
	cmake --build $(FUZZ) -j $(JOBS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN) $(BENCH) $(FUZZ)
