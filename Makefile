# Stable entry points: make run, make test, make build, make setup (make bench, make quality, make install).
.PHONY: setup build run test bench quality fuzz install clean

setup:
	@scripts/setup.sh

build: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release

run: build
	@scripts/run.sh

test: setup
	@scripts/check_format.sh
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev
	@ctest --preset dev

install: build
	@cmake --install build/release

bench: build
	@scripts/bench.sh

quality: build
	@python3 bench/data_quality/data_quality.py --build build/release

clean:
	rm -rf build/dev build/release

# The libFuzzer targets, built with clang in build/fuzz and run one after the other
# (tests/fuzz/README.md): SECONDS each, 300 by default.
fuzz:
	@tests/fuzz/run_fuzz.sh $(or $(SECONDS),300)
