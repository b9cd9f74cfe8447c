#!/usr/bin/env python3
"""Whole-process start-up of the real program: time from process start to the mapped window,
and resident memory once the first frame is painted, with the bundled card database and with a
generated one of 30,000 cards.

usage: bench/ui/startup_measure.py BUILD_BIN_DIR [--runs N] [--platform xcb|offscreen]

With xcb (the default) the program runs under its own Xvfb server. The program reports the
moment its window is first exposed when TABRILLO_STARTUP_PROBE is set; this script notes the
monotonic clock just before starting it.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

BORDERS = ["bord%d.bmp" % i for i in range(6)] + ["bordint%d.bmp" % i for i in range(6)]
BORDER_NAMES = ["White", "Blue", "Black", "Red", "Green", "Gold", "Land", "Artifact"]


def write_card_source(path, count):
    with open(path, "w", encoding="utf-8") as out:
        for i in range(count):
            border = BORDER_NAMES[i % len(BORDER_NAMES)]
            out.write("Name: Generated Card %05d\n" % i)
            out.write("Border: %s\n" % border)
            if border == "Land":
                out.write("Type: Land\n")
            else:
                out.write("Type: Summon Generated Beast\n")
                out.write("Cost: %dM\n" % (i % 7))
                out.write("Power: %d\n" % (i % 6))
                out.write("Toughness: %d\n" % (1 + i % 5))
            out.write("Text: When this card comes onto the field, draw a card.\n")
            out.write("Text: Tap: this card deals 1 damage to target creature.\n")
            out.write("Flavor: One of many, made for measuring.\n\n")


def program_dir(bin_dir, database):
    d = tempfile.mkdtemp(prefix="tabrillo-startup-")
    for f in ["tabrillo", "tabr.html"] + BORDERS:
        shutil.copy2(os.path.join(bin_dir, f), d)
    shutil.copy2(database, os.path.join(d, "cardinfo.dat"))
    return d


def start_xvfb():
    for n in range(90, 120):
        if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n):
            proc = subprocess.Popen(["Xvfb", ":%d" % n, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(200):
                if os.path.exists("/tmp/.X11-unix/X%d" % n):
                    return proc, ":%d" % n
                time.sleep(0.01)
            proc.kill()
    sys.exit("could not start Xvfb")


def measure(directory, env, runs):
    times, rss = [], []
    exe = os.path.join(directory, "tabrillo")
    for _ in range(runs + 1):  # the first run warms the file cache and is not counted
        t0 = time.monotonic_ns()
        proc = subprocess.Popen([exe], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        out, _ = proc.communicate(timeout=30)
        fields = dict(kv.split("=") for kv in out.split())
        if proc.returncode != 0 or "mapped_ns" not in fields:
            sys.exit("program failed: rc=%s out=%r" % (proc.returncode, out))
        times.append((int(fields["mapped_ns"]) - t0) / 1e6)
        rss.append(int(fields["rss_kib"]) / 1024.0)
    return times[1:], rss[1:]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("bin_dir")
    ap.add_argument("--runs", type=int, default=15)
    ap.add_argument("--platform", default="xcb", choices=["xcb", "offscreen"])
    args = ap.parse_args()
    bin_dir = os.path.abspath(args.bin_dir)

    work = tempfile.mkdtemp(prefix="tabrillo-bigdb-")
    source = os.path.join(work, "cards30000.txt")
    big_db = os.path.join(work, "cardinfo.dat")
    write_card_source(source, 30000)
    subprocess.run([os.path.join(bin_dir, "tabrillo-carddb"), "build", source, big_db],
                   check=True, stdout=subprocess.DEVNULL)

    # A card database or settings of the user's own must not take part.
    env = dict(os.environ, TABRILLO_STARTUP_PROBE="1", QT_QPA_PLATFORM=args.platform,
               XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_DATA_HOME=os.path.join(work, "data"))
    xvfb = None
    if args.platform == "xcb":
        xvfb, display = start_xvfb()
        env["DISPLAY"] = display
    dirs = []
    try:
        print("%-26s %10s %10s %10s %12s" % ("database", "median ms", "min ms", "max ms", "median MiB"))
        for label, db in [("bundled", os.path.join(bin_dir, "cardinfo.dat")), ("generated 30,000 cards", big_db)]:
            d = program_dir(bin_dir, db)
            dirs.append(d)
            times, rss = measure(d, env, args.runs)
            print("%-26s %10.1f %10.1f %10.1f %12.1f" % (label, statistics.median(times), min(times),
                                                      max(times), statistics.median(rss)))
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        for d in dirs + [work]:
            shutil.rmtree(d, ignore_errors=True)


if __name__ == "__main__":
    main()
