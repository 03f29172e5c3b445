# The two commands of the README: `make run` and `make test`.
BUILD ?= build/release
ASAN_BUILD ?= build/asan
JOBS ?= $(shell nproc)
# Paths inside the checkout are hashed relative to it, so clones at other paths share the cache.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= true

.PHONY: run test build deps asan-test bench soak clean

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/zephyr-nook

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

asan-test: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DZN_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZN_BENCH=ON -DZN_TESTS=OFF
	cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench/zn_bench_*; do echo "== $$b"; $$b; done

# The kill campaign at length: the game killed 300 times while it plays.
soak: build
	ZN_KILL_ROUNDS=300 ./$(BUILD)/tests/zn_tests --gtest_filter='KillCampaign.*'

clean:
	rm -rf build
