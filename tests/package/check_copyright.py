#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The package's copyright file as an archive's reviewer reads it: it parses in the
machine-readable format; each Files paragraph names its holders with a year and a
licence; each licence has its full text, in place or in a paragraph of its own, or
points to a copy in /usr/share/common-licenses that exists.

    check_copyright.py PACKAGE.deb PATH-IN-PACKAGE
"""
import re
import sys
from pathlib import Path

from debian import copyright, debfile

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"


def licence_problems(name, text):
    if not text.strip():
        return [f"licence {name} has no text"]
    return [f"licence {name} points to {path}, which does not exist"
            for path in re.findall(r"/usr/share/common-licenses/[\w.+-]+", text)
            if not Path(path).is_file()]


def problems(text):
    try:
        parsed = copyright.Copyright(text.splitlines(keepends=True), strict=True)
    except (copyright.Error, ValueError) as error:
        return [f"not in the machine-readable format: {error}"]
    found = []
    if parsed.header.format != FORMAT:
        found.append(f"Format is {parsed.header.format!r}, not {FORMAT!r}")
    files = list(parsed.all_files_paragraphs())
    if not files or files[0].files != ("*",):
        found.append('the first Files paragraph is not "Files: *"')
    standalone = {}
    for paragraph in parsed.all_license_paragraphs():
        standalone[paragraph.license.synopsis] = paragraph.license.text
        found += licence_problems(paragraph.license.synopsis, paragraph.license.text)
    for paragraph in files:
        where = "Files: " + " ".join(paragraph.files)
        if not re.search(r"\b\d{4}\b", paragraph.copyright or ""):
            found.append(f"{where}: no year in the copyright notice {paragraph.copyright!r}")
        licence = paragraph.license
        if licence.text:
            found += licence_problems(licence.synopsis, licence.text)
        elif licence.synopsis not in standalone:
            found.append(f"{where}: licence {licence.synopsis} has no text and no paragraph")
    return found


def main(deb, path):
    text = debfile.DebFile(deb).data.get_content(path).decode("utf-8")
    found = problems(text)
    for problem in found:
        print(f"{path}: {problem}", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
