#!/usr/bin/env python3
"""Times a window's start: from exec to the first picture presented, for the game and for a bare SDL
window (the floor), run alternately N times each, with SDL's dummy video driver and under Xvfb.

The game logs "first frame drawn" once its first frame is presented (it is then stopped); the bare
window prints "presented" and exits. Medians, and the game's ratio to the floor from paired runs.

    scripts/window_start.py [--build build] [--runs 15] [--size 540x960] [--drivers dummy,xvfb]
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def time_to_line(cmd, marker, env, timeout=20.0):
    """Seconds from exec until a stderr line containing marker; the process is then stopped."""
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, env=env, text=True)
    elapsed = None
    try:
        for line in proc.stderr:
            if marker in line:
                elapsed = time.perf_counter() - start
                break
            if time.perf_counter() - start > timeout:
                break
    finally:
        if proc.poll() is None:
            proc.send_signal(signal.SIGTERM)
        try:
            proc.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.communicate()
    if elapsed is None:
        raise RuntimeError("no '%s' from %s" % (marker, " ".join(cmd)))
    return elapsed


def start_xvfb(width, height):
    """A private X server for the runs; returns (process, display)."""
    for number in range(140, 200):
        if os.path.exists("/tmp/.X%d-lock" % number):
            continue
        display = ":%d" % number
        proc = subprocess.Popen(["Xvfb", display, "-screen", "0", "%dx%dx24" % (width, height), "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists("/tmp/.X11-unix/X%d" % number):
                return proc, display
            if proc.poll() is not None:
                break
            time.sleep(0.05)
        proc.kill()
    raise RuntimeError("no Xvfb display could be started")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--size", default="540x960")
    parser.add_argument("--drivers", default="dummy,xvfb")
    args = parser.parse_args()
    width, height = (int(v) for v in args.size.lower().split("x"))
    game = os.path.join(args.build, "app", "wordgame")
    bare = os.path.join(args.build, "bench", "app", "bare_window")
    for path in (game, bare):
        if not os.access(path, os.X_OK):
            sys.exit("window_start: %s is missing; build it first" % path)

    data = tempfile.mkdtemp(prefix="window-start-")
    try:
        for driver in args.drivers.split(","):
            env = dict(os.environ)
            xvfb = None
            if driver == "dummy":
                env["SDL_VIDEODRIVER"] = "dummy"
                env.pop("DISPLAY", None)
            elif driver == "xvfb":
                if not shutil.which("Xvfb"):
                    print("xvfb: Xvfb is not installed, skipped")
                    continue
                xvfb, env["DISPLAY"] = start_xvfb(max(width, 1080), max(height, 1920))
                env["SDL_VIDEODRIVER"] = "x11"
            else:
                sys.exit("window_start: unknown driver '%s'" % driver)
            try:
                commands = {
                    "bare": ([bare, str(width), str(height)], "presented"),
                    "bare-software": ([bare, str(width), str(height), "software"], "presented"),
                    "game": ([game, "--size", "%dx%d" % (width, height), "--data-dir", data], "first frame drawn"),
                }
                times = {name: [] for name in commands}
                time_to_line(*commands["game"], env)  # a first start writes the data folder
                for _ in range(args.runs):
                    for name, (cmd, marker) in commands.items():
                        times[name].append(time_to_line(cmd, marker, env))
                floor = statistics.median(times["bare"])
                print("%s %dx%d, %d runs each (medians, ms):" % (driver, width, height, args.runs))
                for name, values in times.items():
                    print("  %-14s %7.1f  (min %.1f, max %.1f)" % (name, 1000 * statistics.median(values),
                                                                 1000 * min(values), 1000 * max(values)))
                ratios = [g / b for g, b in zip(times["game"], times["bare"])]
                print("  game / bare    %7.2f  (paired, median)" % statistics.median(ratios))
                ratios = [g / b for g, b in zip(times["game"], times["bare-software"])]
                print("  game / bare-software %5.2f  (paired, median)" % statistics.median(ratios))
                del floor
            finally:
                if xvfb:
                    xvfb.terminate()
                    xvfb.wait()
    finally:
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    main()
