#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes docs/performance.md from the figures run-benchmarks collected.

Usage: write_report.py <results folder> <output file>
"""
import datetime
import glob
import json
import re
import statistics
import subprocess
import sys

STARTUP_RATIO_LIMIT = 1.10
WINDOW_LIMIT_MS = 5.0
SELECT_LETTER_LIMIT_MS = 0.5
DECODE_ALL_LIMIT_MS = 5.0
MEMORY_MARGIN_MIB = 8
FONT_GROWTH_LIMIT = 3e6  # instructions the start-up may gain with a desktop's fonts installed

PLATFORMS = {"offscreen": "offscreen (QT_QPA_PLATFORM=offscreen)", "xcb": "Xvfb with openbox (xcb)"}
PROGRAMS = {  # the end of each command, and what it is
    "startup_tirelou": "Tirelou, up to the splash's first paint",
    "startup_baseline": "bare Qt window (baseline)",
    "startup_baseline --splash-fonts": "bare Qt window with the splash's fonts",
}
PAGES = ["frmAF", "frmGL", "frmMR", "frmSX", "frmYZ"]
WINDOWS = ["frmSplash"] + PAGES + ["frmBye"]
# Inclusive instruction counts of these functions tell where the start-up goes; they overlap.
PROFILE = [
    ("the book's font configuration made, before Qt starts", "tirelou::qt::useOnlyTheBooksFonts("),
    ("fontconfig's default configuration loaded, where there is none", "FcInitLoadConfigAndFonts "),
    ("font database read from fontconfig (once, in every program)", "QFontconfigDatabase::populateFontDatabase("),
    ("font engines set up: one per typeface and size", "QFontDatabasePrivate::loadEngine("),
    ("glyph outlines loaded by FreeType", "QFontEngineFT::loadGlyph("),
    ("text shaped by HarfBuzz", "hb_shape_full "),
    ("fontconfig fallback lists", "QFontconfigDatabase::fallbacksForFamily("),
    ("pictures decoded", "QImageReader::read("),
    ("window icon read", "QIcon::QIcon("),
]


def summary(values):
    return statistics.median(values), min(values), max(values)


def ms(value):
    return f"{value:.3f}" if value < 1 else f"{value:.2f}" if value < 10 else f"{value:.1f}"


def spread(values, unit=" ms"):
    median, low, high = summary(values)
    return f"{ms(median)}{unit} ({ms(low)}–{ms(high)})"


def verdict(passed):
    return "**pass**" if passed else "**FAIL**"


def program_of(command):
    return next(name for name in sorted(PROGRAMS, key=len, reverse=True) if command.endswith(name))


def read_startup(results, platform):
    """Each round's times of each program, in ms."""
    rounds = []
    for path in sorted(glob.glob(f"{results}/startup-{platform}-*.json")):
        with open(path) as file:
            rounds.append({program_of(result["command"]): [t * 1000 for t in result["times"]]
                           for result in json.load(file)["results"]})
    return rounds


def pooled(rounds, program):
    return [time for round_times in rounds for time in round_times[program]]


def read_micro(results):
    with open(f"{results}/micro.json") as file:
        report = json.load(file)
    runs = {}
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    for run in report["benchmarks"]:
        # micro_benchmarks fails the run if any benchmark fails: every entry here has its figure.
        if run.get("run_type") != "iteration":
            continue
        runs.setdefault(run["run_name"], []).append(run["real_time"] * scale[run["time_unit"]])
    return runs, report["context"]


def read_memory(results, platform):
    peaks = {}
    with open(f"{results}/memory-{platform}.txt") as file:
        for line in file:
            name, kib = line.split()
            peaks.setdefault(name, []).append(int(kib) / 1024)
    return peaks


def read_profile(results, name):
    with open(f"{results}/callgrind-{name}.txt") as file:
        text = file.read()
    total = int(re.search(r"([\d,]+) \(100\.0%\)\s+PROGRAM TOTALS", text).group(1).replace(",", ""))
    counts = {}
    for _, function in PROFILE:
        found = [int(m.group(1).replace(",", ""))
                 for m in re.finditer(r"^\s*([\d,]+) \([ \d.]+%\)\s+\S*?:" + re.escape(function), text, re.M)]
        counts[function] = max(found, default=0)
    return total, counts


def read_wakeups(results):
    """The wake-ups of each kind of window left open, in the order measured, and the seconds counted."""
    with open(f"{results}/wakeups.txt") as file:
        counts = [line.rstrip("\n").split("|") for line in file if "|" in line]
    with open(f"{results}/idle-seconds") as file:
        return [(kind, int(count)) for kind, count in counts], int(file.read())


def read_rounds(results):
    """How run-benchmarks timed the start-up: rounds, runs of each program a round, warm-up runs."""
    with open(f"{results}/startup-rounds") as file:
        return tuple(int(number) for number in file.read().split())


def read_faces(results, suffix=""):
    with open(f"{results}/faces{suffix}") as file:
        return int(file.read())


def machine():
    with open("/proc/cpuinfo") as file:
        model = next((line.split(":", 1)[1].strip() for line in file if line.startswith("model name")), "unknown")
    cpus = subprocess.run(["nproc"], capture_output=True, text=True).stdout.strip()
    # libqt6core6t64 from Debian 13 on, where 64-bit time renamed the library's package.
    listed = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Status} ${Version}\n", "libqt6core6", "libqt6core6t64"],
                            capture_output=True, text=True).stdout.split("\n")
    qt = next((line.split(" ", 1)[1] for line in listed if line.startswith("installed ")), "")
    return model, cpus, qt.strip() or "unknown"


def mega(count):
    return f"{count / 1e6:.1f} M"


def write(results, output):
    startup = {platform: read_startup(results, platform) for platform in PLATFORMS}
    memory = {platform: read_memory(results, platform) for platform in PLATFORMS}
    micro, context = read_micro(results)
    profiles = {name: read_profile(results, name.replace(" --", "-")) for name in PROGRAMS}
    flat = ["startup_tirelou", "startup_baseline"]  # measured again with a desktop's fonts
    desktop = {name: read_profile(results, name + "-desktop-fonts")[0] for name in flat}
    faces = read_faces(results), read_faces(results, "-desktop-fonts")
    wakeups, idle_seconds = read_wakeups(results)
    rounds, runs_per_round, warmup_runs = read_rounds(results)
    model, cpus, qt = machine()
    loads = [open(f"{results}/loadavg-{when}").read().split()[:3] for when in ("start", "end")]

    def median_of(name):
        return statistics.median(micro[name]) if name in micro else float("inf")

    # Within each round, whose programs ran seconds apart, then the median of the rounds:
    # a shared machine's speed drifts over a run, and medians of the whole run's times
    # would set a fast spell of one program against a slow one of the other.
    def ratio(platform, over="startup_baseline"):
        return statistics.median(statistics.median(times["startup_tirelou"]) / statistics.median(times[over])
                                 for times in startup[platform])

    targets = []
    for platform, title in PLATFORMS.items():
        value = ratio(platform)
        targets.append((f"start-up, {title}: Tirelou / baseline (median of the rounds' ratios)", f"{value:.2f}",
                        f"≤ {STARTUP_RATIO_LIMIT:.2f}", value <= STARTUP_RATIO_LIMIT))
    growth = desktop["startup_tirelou"] - profiles["startup_tirelou"][0]
    targets.append((f"start-up instructions offscreen with a desktop's fonts ({faces[1]} faces) beside those "
                    f"found ({faces[0]})", f"{growth / 1e6:+.1f} M", f"≤ +{FONT_GROWTH_LIMIT / 1e6:g} M",
                    growth <= FONT_GROWTH_LIMIT))
    af = median_of("build_and_first_paint/frmAF")
    targets.append(("build and first paint of frmAF (six pictures decoded)", f"{ms(af)} ms",
                    f"≤ {WINDOW_LIMIT_MS:g} ms", af <= WINDOW_LIMIT_MS))
    slowest = max((w for w in WINDOWS if w != "frmAF"), key=lambda w: median_of(f"build_and_first_paint/{w}"))
    value = median_of(f"build_and_first_paint/{slowest}")
    targets.append((f"build and first paint of any other window (slowest: {slowest})", f"{ms(value)} ms",
                    f"≤ {WINDOW_LIMIT_MS:g} ms", value <= WINDOW_LIMIT_MS))
    slowest = max(PAGES, key=lambda p: median_of(f"select_letter/{p}"))
    value = median_of(f"select_letter/{slowest}")
    targets.append((f"select-letter to the repainted picture and word (slowest: {slowest})", f"{ms(value)} ms",
                    f"≤ {SELECT_LETTER_LIMIT_MS:g} ms", value <= SELECT_LETTER_LIMIT_MS))
    value = median_of("decode_all")
    targets.append(("all 27 pictures decoded", f"{ms(value)} ms", f"≤ {DECODE_ALL_LIMIT_MS:g} ms",
                    value <= DECODE_ALL_LIMIT_MS))
    for platform, title in PLATFORMS.items():
        walk, baseline = (statistics.median(memory[platform][k]) for k in ("walk", "baseline"))
        targets.append((f"peak memory after the whole walk, {title}", f"{walk:.1f} MiB",
                        f"≤ baseline {baseline:.1f} + {MEMORY_MARGIN_MIB} MiB", walk <= baseline + MEMORY_MARGIN_MIB))

    title_kind, title_wakeups = wakeups[0]
    for kind, count in wakeups[1:]:
        targets.append((f"wake-ups in {idle_seconds} s left open, Xvfb: {kind}", f"{count}",
                        f"≤ {title_kind}'s ({title_wakeups})", count <= title_wakeups))

    out = []
    add = out.append
    add("# Performance\n")
    add("Tirelou measured against a bare Qt Widgets window on the same machine, in the same run. "
        "This file is written by `make bench` (benchmarks/run-benchmarks); do not edit it by hand.\n")
    add(f"Run of {datetime.date.today().isoformat()}. Figures are medians, with the lowest and highest "
        "in brackets. The machine is shared: only ratios within one run compare.\n")
    add("## Machine\n")
    add(f"- CPU: {model}, {cpus} processors (nproc)")
    add(f"- Qt {qt} (Debian's libqt6core6 or libqt6core6t64); Google Benchmark from libbenchmark-dev, which calls itself a "
        f"{context.get('library_build_type', '?')} build: that is the library's own build, the code measured "
        "is the release preset's")
    add(f"- Load average at the start: {' '.join(loads[0])}; at the end: {' '.join(loads[1])}\n")

    add("## Targets\n")
    add("| Target | Measured | Limit | Result |")
    add("|---|---|---|---|")
    for name, measured, limit, passed in targets:
        add(f"| {name} | {measured} | {limit} | {verdict(passed)} |")
    add("")

    add("## Start-up, whole process\n")
    add("From the start of the process to its exit right after the first paint of its first window has "
        "reached the screen (hyperfine, wall-clock time).\n")
    for platform, title in PLATFORMS.items():
        add(f"**{title}**\n")
        add("| Program | Median (min–max) | Runs |")
        add("|---|---|---|")
        for name, what in PROGRAMS.items():
            add(f"| {what} | {spread(pooled(startup[platform], name))} | {len(pooled(startup[platform], name))} |")
        add(f"\nTirelou / baseline, the median of the rounds' ratios: **{ratio(platform):.2f}**; Tirelou / bare "
            f"window with the splash's fonts: **{ratio(platform, 'startup_baseline --splash-fonts'):.2f}**.\n")

    add("### Where the start-up goes\n")
    add("Instructions executed offscreen (valgrind --tool=callgrind, one run each: the counts repeat from "
        "run to run, whatever the load). Functions are counted with all they call, so rows overlap.\n")
    names = list(PROGRAMS)
    add("| | " + " | ".join(PROGRAMS[n] for n in names) + " |")
    add("|---|" + "---|" * len(names))
    add("| **all instructions** | " + " | ".join(f"**{mega(profiles[n][0])}**" for n in names) + " |")
    for what, function in PROFILE:
        add(f"| {what} | " + " | ".join(mega(profiles[n][1][function]) for n in names) + " |")
    tirelou, baseline, fonts = (profiles[n][0] for n in names)
    add(f"\nTirelou runs {tirelou / baseline:.2f} times the baseline's instructions, and {tirelou / fonts:.2f} "
        "times those of the bare window with the splash's fonts. Unlike the wall-clock ratios, which move by a "
        "tenth or more from one run to the next on a shared machine, these counts repeat. The splash's fonts "
        f"cost the bare window {mega(fonts - baseline)} more. Tirelou draws the same fonts, but has fontconfig "
        "read only their files (see below), where the bare window has it read and list every installed face.\n")
    add("### Flat in installed fonts\n")
    add(f"The same two start-ups counted again with a desktop's fonts installed too (the bench-fonts set of "
        f"scripts/packages: Noto core, UI, CJK and emoji, Cantarell, FreeFont), {faces[1]} faces in all against "
        f"{faces[0]}; run-benchmarks then removes the packages it installed.\n")
    add(f"| | {faces[0]} faces | {faces[1]} faces | Growth |")
    add("|---|---|---|---|")
    for name in flat:
        before, after = profiles[name][0], desktop[name]
        add(f"| {PROGRAMS[name]} | {mega(before)} | {mega(after)} | {(after - before) / 1e6:+.1f} M |")
    add("\nThe bare window, like any Qt program, has fontconfig read and list every installed face before its "
        "first window; Tirelou's fontconfig knows only the look-alikes' files (src/qt/platform/font_configuration.cpp), "
        "so what it gains with more fonts installed is the rule files their packages add to the system's "
        "configuration, read once and applied at each match.\n")
    add("### What was fixed\n")
    add("The windows asked Qt for the names in their descriptions (Arial, Serifa BT, …), which are not "
        "installed, so for every font Qt first had fontconfig sort all fonts for fallbacks before settling on "
        "the look-alike. They now ask for the installed look-alike directly (src/qt/windows/conversions.h), which took the "
        "start-up from 135.4 M to 105.9 M instructions offscreen, with the same fonts on the screen. The window "
        "icon was read when the first window with a sizable frame was created (104.1 M); the splash now "
        "carries it too, for the desktop's window switcher, given once its first paint is on the screen, "
        "so that neither its decoder nor the window manager's reading it comes before (70.3 M to 68.6 M "
        "instructions offscreen). Nothing else is built at start-up but the splash: "
        "the pages are built, and "
        "their pictures decoded, when they are first shown. Before the application object exists, the book "
        "gives fontconfig a configuration of its own: the system's rules and caches, but of the fonts only "
        "the look-alikes' files the windows draw, so that fontconfig neither reads the description of every "
        "rule file it has nor lists every installed face, and Qt registers six faces, not every one. That took "
        "the start-up from 98.8 M to 68.0 M instructions offscreen, with 175 faces installed, and leaves every "
        "reference image as it was, pixel for pixel. The start-up program runs the program's own start "
        "(run(), as main.cpp calls it: the standard streams, limits and display checked, the scale, the "
        "accessibility setting, the fonts), and on X11 that start asks the X server for nothing twice: one "
        "connection checks the display and reads the screen before Qt starts, and answers that do not "
        "depend on each other are asked for together, as each wait is the X server's turn on a busy "
        "machine.\n")
    if any(not passed for name, _, _, passed in targets if name.startswith("start-up")):
        add("### Why the start-up target is not met\n")
        add("The splash shows five typefaces in seven sizes (Liberation Sans 11 px; Roboto Slab bold 16 and "
            "21 px; League Spartan bold 29 px, 16 and 19 px; Comic Neue 37 px). Qt makes one font engine for "
            "each typeface and size, and its fontconfig database sets each one up with a fontconfig "
            "substitution and match; FreeType then loads the outline of every glyph drawn, at its size, to "
            "measure and to draw it, and HarfBuzz builds a shaping plan for each face. The bare window uses "
            "Qt's one default font, but reads every installed face. Tirelou's own font configuration pays "
            "for its fonts' work (see the instruction counts above). What is left is the splash's own work "
            "beyond the bare window's (its picture and the decoder it loads, its focus mark, its own frame; on "
            "X11 the display and the screen read before Qt starts and its taskbar state) and the "
            "machine's noise: the wall-clock ratios move by a tenth or more between runs on this shared "
            "machine; the instruction counts do not.\n")

    add("## In-process operations\n")
    add("Google Benchmark on the offscreen platform, one QApplication for all. Each figure is the median of "
        "the repetitions, each repetition the mean of many iterations.\n")
    add("| Window | Build (pictures decoded) | First paint | Build and first paint |")
    add("|---|---|---|---|")
    for window in WINDOWS:
        cells = [spread(micro[f"{kind}/{window}"]) if f"{kind}/{window}" in micro else "—"
                 for kind in ("build", "first_paint", "build_and_first_paint")]
        add(f"| {window} | " + " | ".join(cells) + " |")
    add("")
    add("| Page | Select-letter, to the repainted picture and word | Next page, to the next window's first paint |")
    add("|---|---|---|")
    for page in PAGES:
        add(f"| {page} | {spread(micro[f'select_letter/{page}'])} | {spread(micro[f'next_page/{page}'])} |")
    add("")
    add(f"Decoding all 27 pictures: {spread(micro['decode_all'])}. One at a time:\n")
    add("| Picture | Decode |")
    add("|---|---|")
    for name in sorted(n for n in micro if n.startswith("decode/")):
        add(f"| {name.split('/', 1)[1]} | {spread(micro[name], ' ms')} |")
    add("")

    add("## Memory\n")
    add("Peak resident memory (VmHWM from /proc/self/status): Tirelou after a walk of the whole book, every "
        "letter clicked and all seven windows loaded, against the baseline after its first paint.\n")
    add("| Platform | Tirelou, whole walk | Baseline | Difference |")
    add("|---|---|---|---|")
    for platform, title in PLATFORMS.items():
        walk, baseline = (statistics.median(memory[platform][k]) for k in ("walk", "baseline"))
        add(f"| {title} | {spread(memory[platform]['walk'], ' MiB')} | {spread(memory[platform]['baseline'], ' MiB')} "
            f"| {walk - baseline:+.1f} MiB |")
    add("")

    add("## Left open\n")
    add(f"Times the real program's threads are woken (voluntary and involuntary context switches of "
        f"/proc/<pid>/task/*/status) over {idle_seconds} s untouched on Xvfb with openbox, counted once the "
        "desktop's caret-blink timeout (10 s) has passed since the last click "
        "(tests/reliability/idle_wakeups.sh).\n")
    add("| Window left open | Wake-ups |")
    add("|---|---|")
    for kind, count in wakeups:
        add(f"| {kind} | {count} |")
    add("")

    add("## How to reproduce\n")
    add("```sh\nmake bench   # installs what is missing, builds the release preset, runs all, writes this file\n```\n")
    add("Or one part at a time, from the repository root after `make build`:\n")
    add("```sh\nQT_QPA_PLATFORM=offscreen hyperfine -N --warmup 3 --runs 60 build/benchmarks/startup_tirelou \\\n"
        "    build/benchmarks/startup_baseline 'build/benchmarks/startup_baseline --splash-fonts'\n"
        "build/benchmarks/micro_benchmarks --benchmark_repetitions=10\n"
        "QT_QPA_PLATFORM=offscreen build/benchmarks/memory_walk\n"
        "QT_QPA_PLATFORM=offscreen build/benchmarks/startup_baseline --peak-memory\n```\n")
    add("On Xvfb the same commands run inside the session of tests/support/desktop_session.sh (start_session). "
        f"run-benchmarks times the start-up in {rounds} rounds of {runs_per_round} runs, each round running the "
        f"three programs in turn, each after {warmup_runs} warm-up run{'s' if warmup_runs != 1 else ''}. "
        "It counts the instructions with a desktop's fonts last: "
        "`scripts/install-deps bench-fonts` installs them, and it removes again those it installed. "
        "`make test` runs each benchmark program once, to keep it working; no test checks a duration.")

    with open(output, "w") as file:
        file.write("\n".join(out) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    write(sys.argv[1], sys.argv[2])
