# The two commands a newcomer needs: `make run` and `make test`. Both install what is missing first.
BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)

# Everything the build and the tests need, from Debian.
PACKAGES = cmake ninja-build g++ pkg-config qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev \
           fonts-comic-neue desktop-file-utils appstream libxml2-utils xdg-utils shared-mime-info \
           libglib2.0-bin ccache groff-base weston qt6-wayland qt6-tools-dev qt6-l10n-tools \
           qt6-translations-l10n fonts-wqy-microhei qt6-multimedia-dev
# For `make package` and the test that checks its .deb (so `make test` installs them too).
DEB_PACKAGES = debhelper dpkg-dev lintian
# Only for `make fuzz`: the fuzzer needs clang and its runtime.
FUZZ_PACKAGES = clang libclang-rt-14-dev
# Only for `make screenshots` and docs/drawing-screenshots.sh.
SHOT_PACKAGES = xvfb xauth x11-apps imagemagick xdotool
# For the test that reads the running program as a screen reader does: a virtual X server, a session bus
# with the accessibility bus on it, and the client library (so `make test` installs them too).
A11Y_PACKAGES = xvfb xauth xdotool dbus at-spi2-core python3-pyatspi
# For the tests that leave the real program standing on a virtual X server, under a real window manager,
# and look at what it costs and what it shows (so `make test` installs them too).
DESKTOP_PACKAGES = xvfb xauth xdotool x11-utils imagemagick openbox
# For the test that records what the program plays: a sound server of its own with a silent output, its
# recording tool, and the virtual X server the program is clicked on (so `make test` installs them too).
SOUND_PACKAGES = pulseaudio pulseaudio-utils xvfb xauth xdotool python3

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

define install_missing
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing:" $$missing; \
	    $(SUDO) apt-get update -qq && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing >/dev/null; \
	fi
endef

.PHONY: run test test-sanitize deps deb-deps a11y-deps desktop-deps sound-deps build package bench fuzz art screenshots translations clean

run: build
	./$(BUILD)/glimmerix

test: build deb-deps a11y-deps desktop-deps sound-deps
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole test suite again under AddressSanitizer and UndefinedBehaviorSanitizer, in its own build folder.
# Undefined behaviour fails the test instead of printing and going on; benchmarks are left out. The
# environment is also set for the build, which runs each GoogleTest program to list its cases.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS  = -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
SANITIZE_ENV    = ASAN_OPTIONS=detect_leaks=1:strict_init_order=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
                  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0
test-sanitize: deps deb-deps a11y-deps desktop-deps sound-deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	      -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" \
	      -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_MODULE_LINKER_FLAGS="$(SANITIZE_FLAGS)" \
	      -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
	$(SANITIZE_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

deps:
	$(call install_missing,$(PACKAGES))

deb-deps:
	$(call install_missing,$(DEB_PACKAGES))

a11y-deps:
	$(call install_missing,$(A11Y_PACKAGES))

desktop-deps:
	$(call install_missing,$(DESKTOP_PACKAGES))

sound-deps:
	$(call install_missing,$(SOUND_PACKAGES))

# build/glimmerix_<version>_amd64.deb from the build already made, checked by lintian.
package: build deb-deps
	./tools/make-package.sh $(BUILD)

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

bench: build
	@for b in $$(find $(BUILD)/bench -type f -name 'bench_*' -perm -u+x | sort); do \
	    echo "== $$b"; $$b --benchmark_counters_tabular=true; done

# libFuzzer on the picture reader: `make fuzz FUZZ_SECONDS=600`.
FUZZ_SECONDS ?= 60
fuzz:
	$(call install_missing,$(PACKAGES) $(FUZZ_PACKAGES))
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	      -DGLIMMERIX_FUZZ=ON
	cmake --build build-fuzz --target fuzz_picture_reader -j $(JOBS)
	mkdir -p build-fuzz/corpus
	./build-fuzz/fuzz/fuzz_picture_reader build-fuzz/corpus fuzz/corpus \
	    -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=2048 -max_len=4096

# Brings i18n/*.ts up to date with the texts in the sources: new texts come in unfinished, for a
# translator to fill in; `make translations LUPDATE_FLAGS=-no-obsolete` also drops texts gone from them.
translations: deps
	LUPDATE_FLAGS="$(LUPDATE_FLAGS)" ./tools/update-translations.sh

# Redraws the committed art and remakes the sounds under res/ from the generator.
art: build
	cmake --build $(BUILD) --target glimmerix_art_generator
	./$(BUILD)/res/glimmerix_art_generator res

screenshots: build
	$(call install_missing,$(SHOT_PACKAGES))
	./tools/screenshots.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) build-fuzz
