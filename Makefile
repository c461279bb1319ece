# The two commands: `make run` builds everything and starts the game,
# `make test` builds everything and runs every test of the game as it ships
# (units, scenarios, every replay and the whole-game runs). Both install the
# Debian packages that are missing first.
#
# `make check` (what CI runs) is `make test`, then the Debian package made and
# inspected (`make package`, tools/check_package.sh), then the suite again in
# build-san/ (clang, AddressSanitizer and UndefinedBehaviorSanitizer, the same
# Data/), followed by a short run of every fuzz target of fuzz/.
# `make check` also runs a short stage soak: a random player on every stage of
# every difficulty, failing if the player is ever left outside the map or
# unable to move for ten seconds of play.
# `make fuzz` runs the fuzz targets for long and kills saving games 1000 times;
# `make soak` plays a million frames and samples the game's memory, then the
# long stage soak (STAGE_SOAK_FRAMES play frames on each of the 60 stages).
BUILD ?= build
SAN_BUILD ?= build-san
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local
# Seconds per fuzz target in `make check` and in `make fuzz`.
CI_FUZZ_SECONDS ?= 30
# `make check` fuzzes from a fixed seed, so the same commit fuzzes the same way
# on every machine; `make fuzz` picks a new seed each run to find new faults.
CI_FUZZ_SEED ?= 1
FUZZ_SECONDS ?= 600
# SIGKILLs while saving in `make fuzz`.
KILL_ROUNDS ?= 1000
SOAK_FRAMES ?= 1000000
# Play frames per stage of the stage soak in `make soak` and in `make check`,
# and its seed (fixed, so a finding can be played again).
STAGE_SOAK_FRAMES ?= 864000
CHECK_STAGE_SOAK_FRAMES ?= 20000
STAGE_SOAK_SEED ?= 1
STAGE_SOAK = $(BUILD)/tools/autoplay/petrica-stage-soak --data $(BUILD)/game --seed $(STAGE_SOAK_SEED) --jobs $(JOBS)
# What earlier long soaks found, played again past the frame of each finding:
# normal 1-2, where a flight back from the splash pit was held by a star
# block's wall (seed 7 at play frame 106,078, seed 101 at 1,878,971).
STAGE_SOAK_ONE = $(BUILD)/tools/autoplay/petrica-stage-soak --data $(BUILD)/game

.PHONY: all setup configure build run test check bench install package check-package clean san-configure san-build fuzz soak

all: build

setup:
	@tools/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

san-configure: build
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
	  -DPETRICA_SANITIZE=ON -DPETRICA_DATA_FROM=$(abspath $(BUILD))/game >/dev/null

san-build: san-configure
	@cmake --build $(SAN_BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/game && ./petrica $(ARGS)

# JOBS tests at once on the cores and, beside them, up to three of the tests
# that drive a real window, which mostly wait (tests/CMakeLists.txt gives
# every other test one of the JOBS "cpus" slots).
TEST_JOBS = $(shell echo $$(( $(JOBS) + 3 )))
test: build
	@printf '{"version": {"major": 1, "minor": 0}, "local": [{"cpus": [{"id": "0", "slots": %s}]}]}\n' \
	  $(JOBS) > $(BUILD)/cpu_slots.json
	cd $(BUILD) && ctest --output-on-failure -j $(TEST_JOBS) --resource-spec-file cpu_slots.json

check: test check-package san-build
	$(STAGE_SOAK) --frames $(CHECK_STAGE_SOAK_FRAMES)
	$(STAGE_SOAK_ONE) --difficulty 1 --stage 2 --seed 7 --frames 110000
	$(STAGE_SOAK_ONE) --difficulty 1 --stage 2 --seed 101 --frames 1900000
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)
	FUZZ_SEED=$(CI_FUZZ_SEED) fuzz/run.sh $(SAN_BUILD) $(CI_FUZZ_SECONDS)

fuzz: build san-build
	fuzz/run.sh $(SAN_BUILD) $(FUZZ_SECONDS)
	cd $(BUILD) && PETRICA_KILL_ROUNDS=$(KILL_ROUNDS) ./tests/petrica_tests --gtest_filter='SaveDurability.*'

soak: build
	tools/soak.sh $(BUILD) $(SOAK_FRAMES)
	$(STAGE_SOAK) --frames $(STAGE_SOAK_FRAMES)

bench: build
	cd $(BUILD) && ./bench/petrica_bench && ./bench/petrica_whole_program

# make install PREFIX=/opt/petrica (default /usr/local; DESTDIR is honoured)
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# petrica_<version>_amd64.deb in $(BUILD)/, for `apt-get install ./petrica_*.deb`.
package: build
	cd $(BUILD) && cpack -G DEB

# The package's fields, files, lintian, an install into an empty root.
check-package: package
	tools/check_package.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(SAN_BUILD)

# Regenerates the replays in content/replays whose maps changed: the automatic
# player searches a new script for each and checks it before writing it; then
# the easy and normal stages' replays at a person's pace in content/replays/paced.
.PHONY: replays
replays: build
	$(BUILD)/tools/autoplay/petrica-autoplay --refresh content/replays --data $(BUILD)/game --jobs $(JOBS)
	$(BUILD)/tools/autoplay/petrica-autoplay --refresh content/replays/paced --pace 12 --data $(BUILD)/game --jobs $(JOBS)
