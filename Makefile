# The two commands of the README: `make run` and `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
  CMAKE_FLAGS += -DVESKAROT_WERROR=ON
endif

.PHONY: all build run test unit-test asan-test fuzz fuzz-run deps test-deps clean bench

all: build

# What building and running need; the fuzzers and the terminal tests need more.
deps:
	@scripts/install-deps.sh build

test-deps:
	@scripts/install-deps.sh test

$(BUILD)/Makefile: CMakeLists.txt
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/veskarot

unit-test: test-deps build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

asan-test: test-deps
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DVESKAROT_BENCH=OFF \
	  -DVESKAROT_SANITIZE=address,undefined
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS) -E e2e_terminal

# The fuzz build instruments every library for coverage and sanitizers; only
# the fuzzers themselves link libFuzzer's main.
FUZZ_FLAGS = -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1

fuzz: test-deps
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DVESKAROT_FUZZ=ON -DVESKAROT_TESTS=OFF -DVESKAROT_BENCH=OFF \
	  -DVESKAROT_WERROR=ON -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS=$(FUZZ_FLAGS)"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers

fuzz-run: fuzz unit-test
	scripts/run-fuzzers.sh $(FUZZ_BUILD) $(BUILD) 30

bench: build
	@for b in $(BUILD)/bench/*_bench; do [ -x $$b ] && $$b; done; true

test: unit-test asan-test fuzz-run

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
