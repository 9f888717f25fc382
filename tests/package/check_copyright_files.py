#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every file of the source tree falls, in debian/copyright, under a Files paragraph
whose licence is the file's own: the one its SPDX-License-Identifier names; for the
metainfo, the one its metadata_license names; for a file that cannot carry a notice,
the licence of what it was made from (MADE_FROM below); and for any other file, the
project's, GPL-3.0-or-later (COPYING). As licenserecon reconciles debian/copyright
with the notices in the files, where Debian 12 has no licenserecon.

    check_copyright_files.py SOURCE_DIR
"""
import fnmatch
import re
import subprocess
import sys
from pathlib import Path

from debian import copyright

PROJECT = "GPL-3.0-or-later"
# Files without a notice of their own, by what they were made from.
MADE_FROM = [
    # tools/render-pictures, from the drawings in art/
    ("src/pictures/data/*", "CC-BY-SA-4.0"),
    ("src/pictures/icon/*", "CC-BY-SA-4.0"),
    ("docs/pictures.png", "CC-BY-SA-4.0"),
    # the windows as drawn, with their pictures and icon: tools/screenshots, and
    # the reference images of tests/reference
    ("docs/screenshots/*.png", "CC-BY-SA-4.0"),
    ("tests/reference/images/*.png", "CC-BY-SA-4.0"),
    # Creative Commons' legal code, which its last paragraph dedicates to the public domain
    ("LICENSES/CC-BY-SA-4.0.txt", "CC0-1.0"),
]
SPDX = re.compile(rb"SPDX-License-Identifier: *([A-Za-z0-9.+-]+)")
METADATA = re.compile(rb"<metadata_license>([^<]+)</metadata_license>")


def own_licence(root, name):
    head = (root / name).read_bytes()[:4096]
    for pattern in (SPDX, METADATA):
        found = pattern.search(head)
        if found:
            return found.group(1).decode(), "its notice"
    for pattern, licence in MADE_FROM:
        if fnmatch.fnmatchcase(name, pattern):
            return licence, "what it was made from"
    return PROJECT, "the project's licence"


def problems(root, names):
    text = (root / "debian/copyright").read_text(encoding="utf-8")
    parsed = copyright.Copyright(text.splitlines(keepends=True), strict=True)
    for name in names:
        want, why = own_licence(root, name)
        paragraph = parsed.find_files_paragraph(name)
        have = paragraph.license.synopsis if paragraph else None
        if have != want:
            where = "Files: " + " ".join(paragraph.files) if paragraph else "no Files paragraph"
            yield f"{name}: {want} ({why}), but debian/copyright gives {have} ({where})"


def main(source_dir):
    root = Path(source_dir)
    listed = subprocess.run(["git", "-C", str(root), "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                            check=True, capture_output=True).stdout
    names = sorted(name for name in listed.decode().split("\0") if name and (root / name).is_file())
    if not names:
        print("check_copyright_files: git lists no file", file=sys.stderr)
        return 1
    found = list(problems(root, names))
    for problem in found:
        print(problem, file=sys.stderr)
    print(f"check_copyright_files: {len(names)} files, {len(found)} under the wrong licence")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
