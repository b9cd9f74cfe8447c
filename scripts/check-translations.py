#!/usr/bin/env python3
"""Checks that every translation is complete, or brings the translations up to date.

    scripts/check-translations.py [--lupdate PATH] [--update] [TS_FILE...]

Reads every text of src/ and tools/ as Qt's lupdate finds it and checks each .ts file of
data/translations (or those named) against it: no text missing or unfinished, none left from a
text the sources no longer have, and each translated with the place markers (%1, %2, ...), the
access key, the closing "..." or ":" and the plural forms its source has. lupdate's own warnings
(a tr() it cannot place) count too. Prints each fault as FILE: CONTEXT: "SOURCE": what is wrong,
and exits 1 when there is any.

With --update, writes the new texts into the .ts files (to be translated) and drops the texts
the sources no longer have; then checks.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(ROOT, "data", "translations")
# The plain C++ layers mark their texts with these (src/core/text/Text.h).
ALIASES = "QT_TRANSLATE_NOOP+=TABRILLO_TEXT,QT_TRANSLATE_N_NOOP+=TABRILLO_TEXT_N"
MARKER = re.compile(r"%(\d|n)")


def lupdate_command(lupdate, ts_files, drop_obsolete):
    command = [lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h", "-I", "src", "-I", "tools",
               "-source-language", "en", "-tr-function-alias", ALIASES, "src", "tools"]
    if drop_obsolete:
        command.append("-no-obsolete")
    return command + ["-ts"] + ts_files


def run_lupdate(lupdate, ts_files, drop_obsolete):
    """Runs lupdate over the sources into ts_files; its warnings, one per line."""
    done = subprocess.run(lupdate_command(lupdate, ts_files, drop_obsolete), cwd=ROOT,
                          capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit("lupdate failed:\n" + done.stdout + done.stderr)
    return [line for line in done.stderr.splitlines() if line.strip()]


def access_key(text):
    """True when text has an access key: an "&" that is not "&&"."""
    return re.search(r"(?<!&)&(?!&)", text.replace("&&", "")) is not None


def markers(text):
    return sorted(set(m.group(0) for m in MARKER.finditer(text) if m.group(1) != "n"))


def closing(text):
    for end in ("...", ":"):
        if text.rstrip().endswith(end):
            return end
    return ""


def message_faults(source, forms, numerus):
    faults = []
    if not forms or any(not f.strip() for f in forms):
        return ["no translation"]
    for form in forms:
        if markers(form) != markers(source):
            faults.append("place markers %s, the source has %s" %
                          (" ".join(markers(form)) or "none", " ".join(markers(source)) or "none"))
        if access_key(form) != access_key(source):
            faults.append("access key " + ("missing" if access_key(source) else "not in the source"))
        if closing(form) != closing(source):
            faults.append("ends in \"%s\", the source in \"%s\"" % (closing(form), closing(source)))
    if numerus and "%n" in source and not any("%n" in f for f in forms):
        faults.append("no plural form shows the count %n")
    return sorted(set(faults))


def check_file(path, shown):
    faults = []
    tree = ET.parse(path)
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            where = '%s: %s: "%s"' % (shown, name, source)
            if kind in ("vanished", "obsolete"):
                faults.append(where + ": no longer in the sources")
                continue
            if kind == "unfinished":
                faults.append(where + ": not translated")
                continue
            numerus = message.get("numerus") == "yes"
            if numerus:
                forms = [f.text or "" for f in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            faults += [where + ": " + f for f in message_faults(source, forms, numerus)]
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", default="/usr/lib/qt6/bin/lupdate")
    parser.add_argument("--update", action="store_true")
    parser.add_argument("ts", nargs="*")
    args = parser.parse_args()
    ts_files = args.ts or sorted(
        os.path.join(TS_DIR, f) for f in os.listdir(TS_DIR) if f.endswith(".ts"))
    if not ts_files:
        sys.exit("no .ts files in " + TS_DIR)
    faults = []
    if args.update:
        faults += run_lupdate(args.lupdate, ts_files, True)
        for f in ts_files:
            faults += check_file(f, os.path.relpath(f, ROOT))
    else:
        # On copies: the check never writes into the tree.
        with tempfile.TemporaryDirectory() as work:
            copies = [os.path.join(work, os.path.basename(f)) for f in ts_files]
            for f, copy in zip(ts_files, copies):
                shutil.copyfile(f, copy)
            faults += run_lupdate(args.lupdate, copies, False)
            for f, copy in zip(ts_files, copies):
                faults += check_file(copy, os.path.relpath(f, ROOT))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
