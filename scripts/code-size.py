#!/usr/bin/env python3
"""The largest classes and the longest function bodies in the C++ sources, in lines.

    scripts/code-size.py [--most N] [DIR...]      (default: src/)

A class counts the lines of its definition and of its members defined outside it; a function
body counts the lines between its braces. It reads the code as clang-format leaves it and is a
measure, not a parser: a macro that hides braces would mislead it.
"""
import os
import re
import sys

WORD = re.compile(r"[A-Za-z_~][A-Za-z0-9_]*(?:::[A-Za-z_~][A-Za-z0-9_]*)*")


def strip(text):
    """The text with comments, strings and character literals blanked, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:j]))
            i = j
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(]*)\(', text[i:])
            end = text.find(")" + m.group(1) + '"', i) if m else -1
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""' + "\n" * text[i:j].count("\n"))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def blocks(code):
    """(head, open line, close line, depth) for every brace pair; head is the text before '{'."""
    stack, found = [], []
    line = 1
    start = 0  # where the text of the current head begins
    for i, c in enumerate(code):
        if c == "\n":
            line += 1
        elif c == "{":
            stack.append((code[start:i], line, i))
            start = i + 1
        elif c == "}":
            if stack:
                head, open_line, _ = stack.pop()
                found.append((head, open_line, line, len(stack)))
            start = i + 1
        elif c == ";":
            start = i + 1
    return found


def classify(head):
    """('class', name), ('function', name) or None for the text before a brace."""
    h = " ".join(head.split())
    m = re.search(r"\b(class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)(?:\s+final)?\s*(?::[^{]*)?$", h)
    if m and "(" not in h[m.start():]:
        return ("class", m.group(2))
    # A function: a name, its parameters, then qualifiers or a constructor's initializers.
    h = re.sub(r"\s*:\s*[A-Za-z_][^()]*\(.*$", "", h) if re.search(r"\)\s*:", h) else h
    m = re.search(r"(" + WORD.pattern + r")\s*\((.*)\)\s*(?:const|override|noexcept|final|"
                  r"->\s*[\w:<>,\s*&]+|\s)*$", h)
    if not m:
        return None
    name = m.group(1)
    if name.split("::")[-1] in {"if", "for", "while", "switch", "catch", "return", "sizeof"}:
        return None
    if re.search(r"[=,(]\s*$", h[: m.start()]) or re.search(r"\]\s*$", h[: m.start()]):
        return None  # a lambda or a call's argument
    return ("function", name)


def measure(paths):
    classes, functions = {}, []
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as f:
            code = strip(f.read())
        found = blocks(code)
        open_classes = []
        for head, first, last, depth in sorted(found, key=lambda b: b[1]):
            kind = classify(head)
            if kind is None:
                continue
            what, name = kind
            if what == "class":
                key = name
                classes[key] = classes.get(key, 0) + last - first + 1
                open_classes.append((name, first, last))
                continue
            owner = None
            if "::" in name:
                owner = name.split("::")[-2]
            else:
                for cname, cfirst, clast in open_classes:
                    if cfirst < first and last <= clast:
                        owner = cname
                        break
            body = max(0, last - first - 1)
            label = name if "::" in name or owner is None else owner + "::" + name
            functions.append((body, label, "%s:%d" % (path, first)))
            if owner is not None and "::" in name:
                classes[owner] = classes.get(owner, 0) + last - first + 1 + head.count("\n")
    return classes, functions


def main():
    args = sys.argv[1:]
    most = 5
    if args[:1] == ["--most"]:
        most = int(args[1])
        args = args[2:]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    dirs = args or [os.path.join(root, "src")]
    paths = []
    for d in dirs:
        for folder, _, files in os.walk(d):
            paths += [os.path.join(folder, f) for f in sorted(files) if f.endswith((".h", ".cpp"))]
    classes, functions = measure(paths)
    print("largest classes (lines of definition and members):")
    for name, size in sorted(classes.items(), key=lambda kv: -kv[1])[:most]:
        print("  %5d  %s" % (size, name))
    print("longest function bodies (lines):")
    for body, label, where in sorted(functions, reverse=True)[:most]:
        print("  %5d  %s  (%s)" % (body, label, os.path.relpath(where, root)))


if __name__ == "__main__":
    main()
