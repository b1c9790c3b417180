# The two commands a fresh Debian machine needs: `make test` and `make run`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build test run screenshots test-asan bench fuzz package vsix windows test-windows clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset default -B $(BUILD) >/dev/null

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

# The whole suite again under the address and undefined-behaviour sanitizers.
test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

# The text makers' times, the script reader beside a plain tokenizer, then start-up against the welcome window made with plain Qt.
bench: deps
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	@bash bench/run.sh build-bench

# Each fuzz target (the text makers and the readers) for FUZZ_SECONDS seconds.
FUZZ_SECONDS ?= 60
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@bash fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

# The Debian package, from a Release build of its own with Debian's build flags, hardening included;
# lintian then checks it. The .deb's path is the last line printed.
# Only the program goes into the package, so only the program is built.
PACKAGE_BUILD ?= build-package
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: deps
	@cmake --preset package -B $(PACKAGE_BUILD) \
	  -DCMAKE_CXX_FLAGS="$(shell $(DEB_FLAGS) CPPFLAGS) $(shell $(DEB_FLAGS) CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(shell $(DEB_FLAGS) LDFLAGS)" >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target tavrik-gaming-tools
	@rm -f $(PACKAGE_BUILD)/deb/*.deb
	@cpack --config $(PACKAGE_BUILD)/CPackConfig.cmake -B $(abspath $(PACKAGE_BUILD))/deb >/dev/null
	@bash tests/package/lintian.sh $(PACKAGE_BUILD)/deb/*.deb
	@ls $(abspath $(PACKAGE_BUILD))/deb/*.deb

# The VS Code extension (editors/vscode), packaged with the npm registry's @vscode/vsce; the .vsix's path
# is the last line printed.
vsix:
	@bash scripts/make-vsix.sh $(BUILD)

# The Windows program, cross-built here; the zip's path is the last line printed. The first run builds a
# static Qt into ~/.cache/tavrik-gaming-tools (about 5 minutes on 15 cores, 17 on 2).
WINDOWS_BUILD ?= build-windows
windows:
	@bash scripts/windows/install-deps.sh
	@bash scripts/windows/build.sh $(WINDOWS_BUILD) windows-zip $(JOBS)
	@ls $(abspath $(WINDOWS_BUILD))/tavrik-gaming-tools-*-windows-x64.zip

# The suite cross-built for Windows and run under Wine on the windows platform, headless on Xvfb.
test-windows:
	@bash scripts/windows/install-deps.sh
	@bash scripts/windows/build.sh $(WINDOWS_BUILD) all $(JOBS)
	@bash scripts/windows/test.sh $(WINDOWS_BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) build-asan build-bench build-fuzz build-package $(WINDOWS_BUILD)
