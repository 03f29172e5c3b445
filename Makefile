# The two commands of the README: `make run` and `make test`.
SHELL := /bin/bash
BUILD ?= build/release
ASAN_BUILD ?= build/asan
JOBS ?= $(shell nproc)
# Paths inside the checkout are hashed relative to it, so clones at other paths share the cache.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= true

.PHONY: run test build deps asan-build asan-test bench soak fuzz clean web web-serve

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

# The sanitizer build is clang's (so the code builds with both compilers), with the fuzz targets.
asan-build: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DZN_SANITIZE=ON -DZN_FUZZ=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

asan-test: asan-build
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZN_BENCH=ON -DZN_TESTS=OFF
	cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench/zn_bench_*; do echo "== $$b"; $$b; done

# Fuzz targets (clang, libFuzzer) in the sanitizer build; each runs FUZZ_SECONDS from its seeds and
# any crash fails. New inputs go to the build folder, never into the committed seeds.
FUZZ_SECONDS ?= 300
fuzz: asan-build
	@set -e; for f in $(ASAN_BUILD)/fuzz/zn_fuzz_*; do n=$${f##*/zn_fuzz_}; mkdir -p $(ASAN_BUILD)/fuzz-corpus/$$n; \
	  echo "== fuzz $$n ($(FUZZ_SECONDS) s)"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=4096 -timeout=10 -print_final_stats=1 \
	      -artifact_prefix=$(ASAN_BUILD)/fuzz-$$n- $(ASAN_BUILD)/fuzz-corpus/$$n fuzz/corpus/$$n 2>&1 \
	      | grep -E "stat::number_of_executed_units|ERROR|SUMMARY|Test unit written" || true; \
	  test $${PIPESTATUS[0]} -eq 0; done

# The kill campaign at length: the game killed 300 times while it plays.
soak: build
	ZN_KILL_ROUNDS=300 ./$(BUILD)/tests/zn_tests --gtest_filter='KillCampaign.*'

# The browser build: a folder any web server can serve (index.html, zephyr-nook.js, .wasm, .data and
# the Chinese and Japanese fonts). Its libraries are built once per machine by scripts/web-deps.
WEB_BUILD ?= build/web
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8000
web: deps
	@scripts/web-deps >/dev/null
	@eval "$$(scripts/web-deps --env)" && \
	  if [ ! -f $(WEB_BUILD)/build.ninja ]; then \
	    emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
	      -DZN_WEB_PREFIX="$$ZN_WEB_PREFIX" -DCMAKE_FIND_ROOT_PATH="$$ZN_WEB_PREFIX" -DCMAKE_PREFIX_PATH="$$ZN_WEB_PREFIX"; \
	  fi && cmake --build $(WEB_BUILD) -j $(JOBS)
	@echo "web: $(WEB_BUILD)/site"

# make web-serve serves it on 127.0.0.1; make web-serve WEB_HOST=0.0.0.0 on the local network too
# (WEB_TLS=1 over HTTPS, which phones want for their motion sensors).
WEB_TLS ?=
web-serve: web
	python3 web/serve.py --dir $(WEB_BUILD)/site --host $(WEB_HOST) --port $(WEB_PORT) $(if $(WEB_TLS),--tls)

# The browser tests (tests/web): the web build played in headless Chromium as a
# phone, its screenshot held to the desktop build's. `make test` runs them with the rest.
.PHONY: web-test web-bench
test: web-test
web-test: build web
	python3 tests/web/test_browser.py --site $(WEB_BUILD)/site --desktop $(BUILD)/zephyr-nook

# Download size, start time and frame rate of the web build.
web-bench: web
	bench/web-bench --site $(WEB_BUILD)/site

clean:
	rm -rf build
