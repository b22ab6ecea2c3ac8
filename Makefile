# make run: install what is missing, build, start the program.
# make test: the same set-up, then every test.
# make test-asan: every test again, built with AddressSanitizer and UBSan (build-asan).
# make package: a Debian package of the hardened release build;
# make test-package checks and starts it, make hardening checks the release program's flags.
# make tidy: formatting against .clang-format, then clang-tidy over our sources.
# make build-clang: the whole build once more with Clang, warnings as errors.
# make fuzz: the readings' loader under libFuzzer with ASan and UBSan for 60 s (FUZZ_SECONDS).
# make bench-e2e: the whole program against a bare Qt window under Xvfb (a release build);
# BENCH_E2E_FLAGS=--text-floor adds the bare window with one label. A second run compares both
# at QT_SCALE_FACTOR=2, the panels and the floor's picture drawn at twice the density.
# The build folders and their settings are the configure presets of CMakePresets.json; a folder
# here is its preset's binaryDir.
binary_dir = s|.*"binaryDir": "$${sourceDir}/\([^"]*\)".*|\1|p
preset_dir = $(or $(shell sed -n '/"name": "$(1)"/,/"binaryDir"/$(binary_dir)' CMakePresets.json),\
	$(error CMakePresets.json has no binaryDir for $(1)))
BUILD := $(call preset_dir,default)
RELEASE := $(call preset_dir,release)
E2E := $(call preset_dir,e2e)
CLANG := $(call preset_dir,clang)

.PHONY: all deps configure build run test bench clean
.PHONY: test-asan release package test-package hardening tidy bench-e2e build-clang fuzz

all: build

deps:
	@scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake --preset default

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD)

run: build
	$(BUILD)/app/lunawa

test: build
	cd $(BUILD) && ctest --output-on-failure

bench: configure
	cmake --build $(BUILD) --target benchmarks
	scripts/run-bench.sh $(BUILD)

$(E2E)/build.ninja: | deps
	cmake --preset e2e

bench-e2e: deps $(E2E)/build.ninja
	cmake --build $(E2E) -j2 --target lunawa lunawa_baseline
	scripts/bench-e2e.py $(E2E) $(BENCH_E2E_FLAGS)
	scripts/bench-e2e.py $(E2E) --scale 2 $(BENCH_E2E_FLAGS)

test-asan: deps
	scripts/test-asan.sh build-asan

$(RELEASE)/build.ninja: | deps
	cmake --preset release

release: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j2

package: release
	rm -f $(RELEASE)/lunawa_*.deb
	cd $(RELEASE) && cpack -G DEB

test-package: package
	scripts/test-package.sh $(RELEASE) build-pkg/root

hardening: release
	scripts/check-hardening.sh $(RELEASE)/app/lunawa

tidy: build
	scripts/run-tidy.sh $(BUILD)

$(CLANG)/build.ninja: | deps
	cmake --preset clang

build-clang: deps $(CLANG)/build.ninja
	cmake --build $(CLANG) -j2

FUZZ_SECONDS ?= 60

fuzz: deps
	cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-fuzz -j2
	scripts/fuzz.sh build-fuzz/fuzz_readings tests/fuzz/readings-corpus $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) build-*

# make windows: Lunawa for 64-bit Windows in build-windows, a portable zip and an installer,
# cross-built against a Qt for Windows that scripts/qt-mingw.sh builds once into the user's cache.
# make test-windows: every test suite under Wine, then the installer and the installed program.
WINDOWS := build-windows

.PHONY: deps-windows windows test-windows

deps-windows:
	@scripts/install-deps.sh --windows

windows: deps-windows configure
	cmake --build $(BUILD) -j2 --target genpictures lunawa
	scripts/windows-build.sh $(WINDOWS) $(BUILD)

test-windows: windows
	scripts/test-windows.sh $(WINDOWS) $(BUILD)

# make test-debian13: install-deps.sh and every test on Debian 13 (Qt 6.8), in a system that
# mmdebstrap makes once into the user's cache, then the package of make package installed there
# and started. Needs root and Debian's archive.
.PHONY: test-debian13

test-debian13: package
	scripts/test-debian13.sh $(RELEASE) build-debian13

# make web: Lunawa for the browser in build-web/site (and a zip of it), built in a Debian 13
# system with Emscripten (scripts/web-build.sh, the system as for make test-debian13); make
# serve-web serves that folder on 127.0.0.1 (WEB_PORT, 8080) to try it in a browser; make
# test-web tests the page in headless Chromium (web/test/). Need root, like make test-debian13.
WEB := build-web
WEB_PORT ?= 8080

.PHONY: deps-web web serve-web test-web

deps-web:
	@scripts/install-deps.sh --web

web: deps
	scripts/web-build.sh $(WEB)

serve-web:
	python3 scripts/serve-web.py $(WEB)/site $(WEB_PORT)

test-web: deps-web web build
	node web/test/test-web.mjs $(WEB)/site $(BUILD)

# make bench-web: the page's budgets (web/test/bench-web.mjs): what it downloads before its first
# paint, the first paint against a bare Qt window built and served the same way, and the
# animation's frame rate. A benchmark, not a test.
.PHONY: bench-web

bench-web: deps-web
	LUNAWA_WEB_BASELINE=1 scripts/web-build.sh $(WEB)
	node web/test/bench-web.mjs $(WEB)/site $(WEB)/baseline
