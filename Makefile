# make run: install what is missing, build, start the program.
# make test: install what is missing, build, run every test.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) --parallel $(JOBS)

run: build
	$(BUILD)/bin/quavina-ear-training

test: build
	cd $(BUILD) && ctest --output-on-failure --parallel $(JOBS)

bench: build
	bash bench/startup-and-wait.sh $(BUILD)
