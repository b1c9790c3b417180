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

# Renders every window to docs/screenshots/ (SCALE=2 for a high-DPI rendering).
SCALE ?= 1
screenshots: build
	@QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$(SCALE) $(BUILD)/tavrik-screenshots docs/screenshots$(if $(filter-out 1,$(SCALE)),/$(SCALE)x)

clean:
	rm -rf $(BUILD)
