#!/usr/bin/env python3
"""Runs the examples of the user's documents and compares what they print.

Usage: doc_examples.py TOOL_FOLDER DOCUMENT.md...

In a document, a fenced block right after the line <!-- example --> is a
bash script; the fenced block right after the line <!-- prints --> that
follows it (before the next example) is what it prints, standard output
and standard error together (without one, it prints nothing). Runs of blanks and tabs count as one blank, since the
documents show tabs as spaces. The examples of one document run one after
the other in a folder of their own, with duzarodivaz-tool (from
TOOL_FOLDER) on the PATH and settings of their own, so the default ones.
Exit status 0 when every example prints what its document says.
"""

import os
import re
import subprocess
import sys
import tempfile

EXAMPLE = "<!-- example -->"
PRINTS = "<!-- prints -->"


def fenced_block(lines, at):
    """The text of the fenced block that starts at or after line `at` (blank
    lines may come first), and the line after it."""
    while at < len(lines) and not lines[at].strip():
        at += 1
    if at >= len(lines) or not lines[at].startswith("```"):
        raise ValueError(f"line {at + 1}: a fenced block must follow the marker")
    end = at + 1
    while end < len(lines) and not lines[end].startswith("```"):
        end += 1
    if end >= len(lines):
        raise ValueError(f"line {at + 1}: the block is not closed")
    return "".join(lines[at + 1:end]), end + 1


def examples(path):
    """(line number, script, expected output) of every example in order."""
    with open(path, encoding="utf-8") as document:
        lines = document.readlines()
    found = []
    at = 0
    while at < len(lines):
        if lines[at].strip() != EXAMPLE:
            at += 1
            continue
        number = at + 1
        script, at = fenced_block(lines, at + 1)
        expected = ""
        after = at
        while after < len(lines) and lines[after].strip() not in (EXAMPLE, PRINTS):
            after += 1
        if after < len(lines) and lines[after].strip() == PRINTS:
            expected, at = fenced_block(lines, after + 1)
        found.append((number, script, expected))
    return found


def normalized(text):
    return [re.sub(r"[ \t]+", " ", line).strip() for line in text.rstrip("\n").split("\n")] if text.strip() else []


def run_document(path, tool_folder):
    found = examples(path)
    if not found:
        print(f"{path}: no examples")
        return False
    sound = True
    with tempfile.TemporaryDirectory(prefix="dz-doc-") as folder:
        environment = dict(os.environ)
        environment["PATH"] = tool_folder + os.pathsep + environment.get("PATH", "")
        environment["HOME"] = folder
        environment["XDG_CONFIG_HOME"] = os.path.join(folder, ".config")
        environment["XDG_DATA_HOME"] = os.path.join(folder, ".local/share")
        environment["LC_ALL"] = "C.UTF-8"
        for number, script, expected in found:
            run = subprocess.run(["bash", "-c", script], cwd=folder, env=environment, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, timeout=60)
            printed = run.stdout.decode("utf-8", "replace")
            if normalized(printed) != normalized(expected):
                sound = False
                print(f"{path}:{number}: the example prints\n{printed}--- where the document says\n{expected}---")
    print(f"{path}: {len(found)} examples")
    return sound


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    tool_folder = os.path.abspath(sys.argv[1])
    results = [run_document(path, tool_folder) for path in sys.argv[2:]]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
