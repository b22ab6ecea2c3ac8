# make run: install what is missing, build, start the program.
# make test: the same set-up, then every test.
BUILD := build
CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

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

clean:
	rm -rf $(BUILD) build-*
