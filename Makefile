# SPDX-License-Identifier: GPL-3.0-or-later
# The two everyday commands: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: run test build configure deps pictures package

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset release >/dev/null

build: configure
	@cmake --build --preset release -j $(JOBS)

run: configure
	@cmake --build --preset release -j $(JOBS) --target tirelou
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display is set (neither DISPLAY nor WAYLAND_DISPLAY): start Tirelou from a desktop session." >&2; exit 1; fi
	@build/tirelou

test: build
	@ctest --preset release -j $(JOBS)

# The Debian package build/tirelou_<version>_<arch>.deb.
package: build
	@cd build && cpack

# Tirelou against a bare Qt window, offscreen and on Xvfb: writes docs/performance.md.
.PHONY: bench
bench: build
	@benchmarks/run-benchmarks build

# For contributors: re-render the committed pictures from their sources in art/.
pictures:
	@scripts/install-deps --art
	@tools/render-pictures
