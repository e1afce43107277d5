#!/usr/bin/env python3
"""Fails when a source file includes one from a folder above its own, or when core code
includes a window file. The order of the folders is the one of docs/developing.md."""
import os
import re
import sys

ORDER = ["platform", "common", "places", "marks", "rings", "entry", "exchange", "station",
         "reports", "toolbox", "centre", "letters", "devjobs", "app"]
WINDOW = re.compile(r"(^|/)(ui|pdf)/|(^|/)[Ff][Rr][Mm][^/]*$")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/([^"]+)"')
# The core's include paths hold no widget headers; this catches the spelling that names the module.
WIDGET_MODULE = re.compile(r'^\s*#\s*include\s+<(QtWidgets|QtPrintSupport|QtPdfWidgets)/')


def main(src):
    faults = []
    for root, _, files in os.walk(src):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src)
            if rel == "main.cpp":
                continue
            folder = rel.split(os.sep)[0]
            if folder not in ORDER:
                faults.append(f"{rel}: folder {folder} has no place in the order")
                continue
            core = not WINDOW.search(rel)
            with open(path, encoding="utf-8") as f:
                for n, line in enumerate(f, 1):
                    if core and WIDGET_MODULE.match(line):
                        faults.append(f"{rel}:{n}: core code includes a widget module")
                    m = INCLUDE.match(line)
                    if not m or m.group(1) not in ORDER:
                        continue
                    target = m.group(1) + "/" + m.group(2)
                    if ORDER.index(m.group(1)) > ORDER.index(folder):
                        faults.append(f"{rel}:{n}: includes {target} from a folder above its own")
                    if core and WINDOW.search(target):
                        faults.append(f"{rel}:{n}: core code includes the window file {target}")
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")))
