# The two commands a fresh Debian machine needs: `make test` and `make run`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build test run screenshots clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: build
	@$(BUILD)/tavrik-gaming-tools

clean:
	rm -rf $(BUILD)
