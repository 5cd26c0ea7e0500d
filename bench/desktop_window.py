#!/usr/bin/env python3
"""The desktop window as a person starts and leaves it: the time from launching the binary to
its first presented frame, and the processor time it takes at rest on the title once the fades
have ended. Runs the real window under Xvfb.

    bench/desktop_window.py [BINARY] [--runs N] [--idle-seconds S]"""

import argparse
import os
import statistics
import subprocess
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    return (int(fields[11]) + int(fields[12])) / ticks  # utime + stime


def one_run(binary, display, idle_seconds):
    with tempfile.TemporaryDirectory(prefix="zorvella-bench-") as data:
        return run_in(binary, display, idle_seconds, data)


def run_in(binary, display, idle_seconds, data):
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    start = time.monotonic()
    app = subprocess.Popen([binary, "--data-dir", data, "--frame-stats"], env=env,
                           stderr=subprocess.PIPE, text=True)
    first_frame = None
    for line in app.stderr:
        if "first frame presented" in line:
            first_frame = time.monotonic() - start
            break
    time.sleep(1.0)  # the title's fades and the first second of frame statistics
    before, at = cpu_seconds(app.pid), time.monotonic()
    time.sleep(idle_seconds)
    cpu = (cpu_seconds(app.pid) - before) / (time.monotonic() - at)
    app.terminate()
    app.wait()
    return first_frame, cpu


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary", nargs="?",
                        default=os.path.join(ROOT, "build/release/src/hosts/desktop/zorvella"))
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--idle-seconds", type=float, default=5.0)
    args = parser.parse_args()
    display = ":97"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    try:
        runs = [one_run(args.binary, display, args.idle_seconds) for _ in range(args.runs)]
    finally:
        xvfb.terminate()
    starts = [r[0] * 1000 for r in runs if r[0] is not None]
    idles = [r[1] * 100 for r in runs]
    print(f"cold start to first presented frame: median {statistics.median(starts):.0f} ms "
          f"(min {min(starts):.0f}, max {max(starts):.0f}, {len(starts)} runs)")
    print(f"processor at rest on the title: median {statistics.median(idles):.2f} % "
          f"(max {max(idles):.2f} %)")


if __name__ == "__main__":
    main()
