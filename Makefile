# The two commands: `make run` builds everything and starts the game,
# `make test` builds everything and runs every test. Both install the Debian
# packages that are missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local

.PHONY: all setup configure build run test bench install clean

all: build

setup:
	@tools/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/game && ./petrica $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	cd $(BUILD) && ./bench/petrica_bench && ./bench/petrica_whole_program

# make install PREFIX=/opt/petrica (default /usr/local; DESTDIR is honoured)
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD)

# Regenerates the replays in content/replays whose maps changed: the automatic
# player searches a new script for each and checks it before writing it.
.PHONY: replays
replays: build
	$(BUILD)/tools/autoplay/petrica-autoplay --refresh content/replays --data $(BUILD)/game --jobs $(JOBS)
