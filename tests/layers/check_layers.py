#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails, naming the include, when a folder of src/ reaches past its layer.

The runtime includes only itself. The Qt part is three layers, each including only
those below it: platform, accessibility, windows, then the runtime. The book's folders
include the runtime and one another, never the Qt part. No two layers include each
other, directly or round a longer circle, and inside a layer no two files do either
(a file and its header count as one).
Usage: check_layers.py <src>"""
import re
import sys
from pathlib import Path

RUNTIME = "runtime"
QT_PARTS = ["qt/platform", "qt/accessibility", "qt/windows"]  # each above the next
ALLOWED = {RUNTIME: {RUNTIME}}
for i, part in enumerate(QT_PARTS):
    ALLOWED[part] = set(QT_PARTS[i:]) | {RUNTIME}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCES = {".h", ".cpp", ".in"}


def circle_in(edges):
    """One circle of the graph, as the nodes round it, or None."""
    done, path, on_path = set(), [], set()

    def walk(node):
        path.append(node)
        on_path.add(node)
        for nxt in sorted(edges.get(node, {})):
            if nxt in on_path:
                return path[path.index(nxt):] + [nxt]
            if nxt not in done:
                found = walk(nxt)
                if found:
                    return found
        path.pop()
        on_path.discard(node)
        done.add(node)
        return None

    for start in sorted(edges):
        if start not in done:
            found = walk(start)
            if found:
                return found
    return None


def main(src):
    layers = [p.name for p in src.iterdir() if p.is_dir() and p.name != "qt"] + QT_PARTS
    faults = []
    for stray in sorted((src / "qt").glob("*")):
        if stray.suffix in SOURCES:
            faults.append(f"{stray.relative_to(src)}: belongs in one of {', '.join(QT_PARTS)}")

    def layer_of(path):
        return next((l for l in layers if path == l or path.startswith(l + "/")), None)

    edges, file_edges = {}, {}
    for layer in sorted(layers):
        for source in sorted((src / layer).rglob("*")):
            if source.suffix not in SOURCES:
                continue
            here = source.relative_to(src)
            for include in INCLUDE.findall(source.read_text(encoding="utf-8")):
                own = here.parent / include
                target_path = own if "/" not in include or (src / own).exists() else Path(include)
                target = layer_of(target_path.as_posix()) or layer
                allowed = ALLOWED.get(layer, set(layers) - set(QT_PARTS))
                where = f"{here}: #include \"{include}\""
                if target not in allowed:
                    faults.append(f"{where}: {layer}/ may not include {target}/")
                if target != layer:
                    edges.setdefault(layer, {}).setdefault(target, where)
                elif (src / target_path).exists():
                    room, other = here.with_suffix("").as_posix(), target_path.with_suffix("").as_posix()
                    if room != other:
                        file_edges.setdefault(layer, {}).setdefault(room, {}).setdefault(other, where)

    def report(kind, graph):
        circle = circle_in(graph)
        if circle:
            steps = [graph[a][b] for a, b in zip(circle, circle[1:])]
            faults.append(f"{kind} in a circle " + " -> ".join(circle) + ":\n    " + "\n    ".join(steps))

    report("folders", edges)
    for layer in sorted(file_edges):
        report(f"files of {layer}/", file_edges[layer])
    for fault in faults:
        print(fault, file=sys.stderr)
    if not faults:
        print("layers kept: " + ", ".join(f"{a} -> {' '.join(sorted(b))}" for a, b in sorted(edges.items())))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
