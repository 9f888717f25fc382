# SPDX-License-Identifier: GPL-3.0-or-later
"""What the accessibility scripts share: a failed check, and the entry point that
runs a script's main on the program named on the command line and reports it."""
import sys


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(main):
    try:
        main(sys.argv[1])
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
