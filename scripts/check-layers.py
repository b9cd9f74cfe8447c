#!/usr/bin/env python3
"""Checks that the includes in src/ run one way only: each folder uses the folders below it and
never one above it or a sibling it is kept apart from; the plain C++ folders include no Qt.

    scripts/check-layers.py [SRC_DIR]

Prints each wrong include as FILE:LINE: what is wrong, and exits 1 when there is any.
"""
import os
import re
import sys

# Lowest first. A file may include headers of its own folder and of any folder listed before it.
LAYERS = [
    "core/text",
    "core/table",
    "core/record",
    "core/undo",
    "carddata",
    "deckbuild",
    "comms",
    "net",
    "language",
    "ui/common",
    "ui/arena",
    "ui/actions",
    "ui/window",
    "ui/dialogs",
    "ui/replay",
    "automation",
    "app",
]
# Folders of one layer that stay independent of each other.
APART = [
    ("core/record", "core/undo"),
    ("carddata", "comms"),
    ("carddata", "net"),
    ("deckbuild", "comms"),
    ("deckbuild", "net"),
]
# Plain C++: no Qt header, and no header of a qt/ subfolder, outside their qt/ subfolders.
QT_FREE = ["core", "carddata", "deckbuild", "comms", "net"]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def layer_of(path):
    """The layer a path below src/ belongs to, the longest match; None outside every layer."""
    best = None
    for layer in LAYERS:
        if path == layer or path.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def allowed(src_layer, dst_layer):
    if src_layer == dst_layer:
        return True
    if (src_layer, dst_layer) in APART or (dst_layer, src_layer) in APART:
        return False
    return LAYERS.index(dst_layer) < LAYERS.index(src_layer)


def qt_free(path):
    parts = path.split("/")
    return parts[0] in QT_FREE and "qt" not in parts[1:-1]


def check_file(src, rel):
    faults = []
    here = layer_of(rel)
    with open(os.path.join(src, rel), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, target = m.groups()
            where = "%s:%d" % (rel, number)
            if kind == "<":
                if qt_free(rel) and re.match(r"Q[A-Za-z]|qt", target):
                    faults.append("%s: <%s> in a folder without Qt" % (where, target))
                continue
            if qt_free(rel) and "/qt/" in "/" + target:
                faults.append("%s: \"%s\" is a Qt adapter" % (where, target))
            if not os.path.exists(os.path.join(src, target)):
                continue  # a header beside the file, or one the build generates
            there = layer_of(target)
            if here is None or there is None:
                continue
            if not allowed(here, there):
                faults.append("%s: %s includes \"%s\" from %s" % (where, here, target, there))
    return faults


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "src")
    faults = []
    outside = []
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            rel = os.path.relpath(os.path.join(folder, name), src)
            if layer_of(rel) is None:
                outside.append(rel)
            faults += check_file(src, rel)
    for rel in outside:
        faults.append("%s: in no layer; add its folder to LAYERS" % rel)
    for fault in sorted(faults):
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
