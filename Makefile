# SPDX-License-Identifier: GPL-3.0-or-later
# The two everyday commands: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: run test build configure deps-run deps-test pictures package references

# The package sets (scripts/packages) each target needs.
deps-run:
	@scripts/install-deps run
deps-test:
	@scripts/install-deps run tests benchmarks package

configure: deps-run
	@cmake --preset release >/dev/null

build: configure
	@cmake --build --preset release -j $(JOBS)

run: configure
	@cmake --build --preset release -j $(JOBS) --target tirelou
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display is set (neither DISPLAY nor WAYLAND_DISPLAY): start Tirelou from a desktop session." >&2; exit 1; fi
	@build/tirelou

test: deps-test build check
	@ctest --preset release -j $(JOBS)

# The sanitizer suite: the whole test suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/. Any report fails it, with an exit
# status of its own so that a test expecting status 1 cannot mistake one for it.
.PHONY: check soak
SANITIZER_OPTIONS = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:exitcode=86 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=87
check: deps-test
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@$(SANITIZER_OPTIONS) ctest --preset sanitize -j $(JOBS)

# The long reliability runs (a million random events, memcheck, the real program
# soaked on Xvfb, libFuzzer): see docs/reliability.md.
soak: deps-test build
	@tests/reliability/soak.sh

# The Debian package build/tirelou_<version>_<arch>.deb.
package: build
	@scripts/install-deps package
	@cd build && cpack

# Tirelou against a bare Qt window, offscreen and on Xvfb: writes docs/performance.md.
.PHONY: bench
bench: deps-test build
	@benchmarks/run-benchmarks build

# For contributors: re-render the committed pictures from their sources in art/.
pictures:
	@scripts/install-deps art
	@tools/render-pictures

# For contributors: redraw the reference images of the windows (tests/reference/images)
# after a change that alters what a window looks like, then review them before committing.
references: deps-test build
	@TIRELOU_REGENERATE_REFERENCES=1 ctest --preset release -L reference
	@git status --short -- tests/reference/images
