#!/usr/bin/env python3
"""Whole-process start-up of the real program against a bare Qt window: time from process start
to the mapped window, the CPU it took, and resident memory once the first frame is painted, with
the bundled card database and with a generated one of 30,000 cards.

usage: bench/ui/startup_measure.py BUILD_BIN_DIR [--rounds N] [--platform xcb|offscreen]
                                   [--cpus LIST] [--other BIN_DIR]... [--lang CODE]...

Each round starts, in an order that turns with the round, the bare window (bin/bare_window, the
reference), the program with the bundled database and the program with 30,000 cards; with
--other, also that build's program with both databases (a build before a change, say; given
more than once, each such build). The
machine's load then weighs on every kind alike. The figures are medians over the rounds, and the
program's against the bare window's in the same rounds. --cpus pins every process (taskset).
--lang CODE adds the program with the bundled database speaking that language (tabrillo --lang
CODE), to set against the English start of the same rounds.

With xcb (the default) the programs run under their own Xvfb server. The program reports the
moment its window is first exposed when TABRILLO_STARTUP_PROBE is set (the bare window always
does); this script notes the monotonic clock just before starting it.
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
    """A tree like the build tree's: bin/ with the program and what it reads beside itself (the
    database given), and the icon theme folder it finds its window icon in."""
    root = tempfile.mkdtemp(prefix="tabrillo-startup-")
    d = os.path.join(root, "bin")
    os.makedirs(d)
    for f in ["tabrillo", "tabr.html"] + BORDERS:
        shutil.copy2(os.path.join(bin_dir, f), d)
    translations = os.path.join(bin_dir, "translations")
    if os.path.isdir(translations):
        shutil.copytree(translations, os.path.join(d, "translations"))
    # The network module, loaded only once a wait or the code route starts.
    module = os.path.join(bin_dir, "libtabrillo-net.so")
    if os.path.exists(module):
        shutil.copy2(module, d)
    shutil.copy2(database, os.path.join(d, "cardinfo.dat"))
    icons = os.path.join(os.path.dirname(bin_dir), "share", "icons")
    if os.path.isdir(icons):
        shutil.copytree(icons, os.path.join(root, "share", "icons"))
    return root


def start_xvfb():
    for n in range(90, 140):
        if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n):
            proc = subprocess.Popen(["Xvfb", ":%d" % n, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(200):
                if os.path.exists("/tmp/.X11-unix/X%d" % n):
                    return proc, ":%d" % n
                time.sleep(0.01)
            proc.kill()
    sys.exit("could not start Xvfb")


def run_once(exe, env, pin, extra=()):
    """Starts exe (with the arguments extra); returns (ms to the mapped window, CPU ms until it ended, resident MiB, the
    window thread's CPU ms to the mapped window)."""
    argv = ([("taskset"), "-c", pin] if pin else []) + [exe] + list(extra)
    t0 = time.monotonic_ns()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    out = proc.stdout.read()
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    fields = dict(kv.split("=") for kv in out.split())
    if proc.returncode != 0 or "mapped_ns" not in fields:
        sys.exit("%s failed: rc=%s out=%r" % (exe, proc.returncode, out))
    cpu_ms = (usage.ru_utime + usage.ru_stime) * 1000.0
    # Builds before the probe told it have no main thread CPU.
    main_ms = int(fields["main_cpu_ns"]) / 1e6 if "main_cpu_ns" in fields else float("nan")
    return (int(fields["mapped_ns"]) - t0) / 1e6, cpu_ms, int(fields["rss_kib"]) / 1024.0, main_ms


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("bin_dir")
    ap.add_argument("--rounds", type=int, default=21)
    ap.add_argument("--platform", default="xcb", choices=["xcb", "offscreen"])
    ap.add_argument("--cpus", default="", help="pin to these CPUs, e.g. 3-5")
    ap.add_argument("--other", action="append", default=[],
                    help="another build's bin folder, measured alongside (repeatable)")
    ap.add_argument("--lang", action="append", default=[],
                    help="also the program speaking this language, e.g. de (repeatable)")
    args = ap.parse_args()
    bin_dir = os.path.abspath(args.bin_dir)
    bare = os.path.join(bin_dir, "bare_window")
    if not os.path.exists(bare):
        sys.exit("%s is missing: build with -DTABRILLO_BUILD_BENCH=ON" % bare)

    work = tempfile.mkdtemp(prefix="tabrillo-bigdb-")
    source = os.path.join(work, "cards30000.txt")
    big_db = os.path.join(work, "cardinfo.dat")
    write_card_source(source, 30000)
    subprocess.run([os.path.join(bin_dir, "tabrillo-carddb"), "build", source, big_db],
                   check=True, stdout=subprocess.DEVNULL)

    # A card database or settings of the user's own must not take part.
    env = dict(os.environ, TABRILLO_STARTUP_PROBE="1", QT_QPA_PLATFORM=args.platform,
               XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_DATA_HOME=os.path.join(work, "data"))
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)  # no bus: the same for every kind
    xvfb = None
    if args.platform == "xcb":
        xvfb, display = start_xvfb()
        env["DISPLAY"] = display
    dirs = []
    kinds = [("bare Qt window", bare, ())]
    others = [os.path.abspath(o) for o in args.other]
    builds = [("", bin_dir)] + [("other%s " % ("" if len(others) == 1 else " %d" % (i + 1)), o)
                                for i, o in enumerate(others)]
    try:
        for prefix, build in builds:
            for label, db in [("bundled", os.path.join(build, "cardinfo.dat")), ("30,000 cards", big_db)]:
                d = program_dir(build, db)
                dirs.append(d)
                exe = os.path.join(d, "bin", "tabrillo")
                kinds.append(("%sprogram, %s" % (prefix, label), exe, ()))
                if label == "bundled":
                    for code in args.lang:
                        kinds.append(("%sprogram, %s, in %s" % (prefix, label, code), exe,
                                      ("--lang", code)))
        results = {label: [] for label, _, _ in kinds}
        for _, exe, extra in kinds:  # warms the file cache; not counted
            run_once(exe, env, args.cpus, extra)
        for r in range(args.rounds):
            turn = r % len(kinds)
            for label, exe, extra in kinds[turn:] + kinds[:turn]:
                results[label].append(run_once(exe, env, args.cpus, extra))
        base = results[kinds[0][0]]
        print("%d rounds, %s, cpus %s" % (args.rounds, args.platform, args.cpus or "any"))
        print("%-34s %10s %10s %10s %10s %9s %12s %8s" % ("", "mapped ms", "vs bare", "per round",
                                                         "CPU ms", "MiB", "main CPU ms", "vs bare"))
        base_main = statistics.median(x[3] for x in base)
        for label, _, _ in kinds:
            runs = results[label]
            mapped = statistics.median(x[0] for x in runs)
            ratio = mapped / statistics.median(x[0] for x in base)
            per_round = statistics.median(x[0] / b[0] for x, b in zip(runs, base))
            main_cpu = statistics.median(x[3] for x in runs)
            print("%-34s %10.1f %10.3f %10.3f %10.1f %9.1f %12.1f %8.3f" % (
                label, mapped, ratio, per_round, statistics.median(x[1] for x in runs),
                statistics.median(x[2] for x in runs), main_cpu, main_cpu / base_main))
        print("vs bare: the median against the bare window's median; per round: the median of "
              "each round's quotient; CPU: the whole run's; main CPU: the window's thread's until "
              "the window was mapped")
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        for d in dirs + [work]:
            shutil.rmtree(d, ignore_errors=True)


if __name__ == "__main__":
    main()
