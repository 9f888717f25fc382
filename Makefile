# SPDX-License-Identifier: GPL-3.0-or-later
# The two everyday commands, `make run` and `make test` (./do run and ./do test
# without make), and the contributors' targets. Each installs what is missing first.
MAKEFLAGS += --no-print-directory

# The stages themselves are in ./do, which also works where make is not installed yet.
.PHONY: run test build check soak package bench pictures references
run test build check:
	@./do $@

# The long reliability runs (a million random events, memcheck, the real program
# soaked on Xvfb, libFuzzer): see docs/reliability.md.
soak: build
	@scripts/install-deps tests
	@tests/reliability/soak.sh

# The Debian source package and binary packages in build/package/, built from
# debian/ as a Debian builder builds them (tools/build-package).
package:
	@scripts/install-deps run package
	@tools/build-package build/package

# Tirelou against a bare Qt window, offscreen and on Xvfb: writes docs/performance.md.
bench: build
	@scripts/install-deps tests benchmarks
	@benchmarks/run-benchmarks build

# For contributors: re-render the committed pictures from their sources in art/.
pictures:
	@scripts/install-deps art
	@tools/render-pictures

# For contributors: redraw the reference images of the windows (tests/reference/images)
# after a change that alters what a window looks like, then review them before committing.
references: build
	@scripts/install-deps tests
	@TIRELOU_REGENERATE_REFERENCES=1 ctest --preset release -L reference
	@git status --short -- tests/reference/images
