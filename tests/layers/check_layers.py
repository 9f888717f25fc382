#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails, naming the include, when a folder of src/ reaches past its layer.

The runtime includes only itself; the Qt layer only itself and the runtime; the
book's folders the runtime and one another, never the Qt layer; and no two
folders include each other, directly or round a longer circle.
Usage: check_layers.py <src>"""
import re
import sys
from pathlib import Path

RUNTIME, QT = "runtime", "qt"
ALLOWED = {RUNTIME: {RUNTIME}, QT: {QT, RUNTIME}}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(include, own, folders):
    head, _, rest = include.partition("/")
    return head if rest and head in folders else own


def main(src):
    folders = sorted(p.name for p in src.iterdir() if p.is_dir())
    edges, faults = {}, []
    for folder in folders:
        for source in sorted((src / folder).rglob("*")):
            if source.suffix not in {".h", ".cpp", ".in"}:
                continue
            for include in INCLUDE.findall(source.read_text(encoding="utf-8")):
                target = folder_of(include, folder, folders)
                allowed = ALLOWED.get(folder, set(folders) - {QT})
                where = f"{source.relative_to(src)}: #include \"{include}\""
                if target not in allowed:
                    faults.append(f"{where}: {folder}/ may not include {target}/")
                if target != folder:
                    edges.setdefault(folder, {}).setdefault(target, where)

    # A circle shows up as a folder reached again from itself.
    def circle_from(start):
        path, seen = [start], set()

        def walk(node):
            for nxt in edges.get(node, {}):
                if nxt == start:
                    return path + [start]
                if nxt not in seen:
                    seen.add(nxt)
                    path.append(nxt)
                    found = walk(nxt)
                    if found:
                        return found
                    path.pop()
            return None
        return walk(start)

    reported = set()
    for folder in folders:
        circle = circle_from(folder)
        if circle and frozenset(circle) not in reported:
            reported.add(frozenset(circle))
            steps = [edges[a][b] for a, b in zip(circle, circle[1:])]
            faults.append("folders in a circle " + " -> ".join(circle) + ":\n    " + "\n    ".join(steps))
    for fault in faults:
        print(fault, file=sys.stderr)
    if not faults:
        print("layers kept: " + ", ".join(f"{a} -> {' '.join(sorted(b))}" for a, b in sorted(edges.items())))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
