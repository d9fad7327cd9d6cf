"""Measures the real program in a real window: the time to its first frame, and what a resting table costs.

    xvfb-run -s '-screen 0 1600x1000x24' /usr/bin/python3 bench/launch/measure.py
"""

import os
import sqlite3
import statistics
import subprocess
import tempfile
import time
from contextlib import closing, contextmanager
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "build" / "bench"
LAUNCHES = 11
REST_SECONDS = 10


@contextmanager
def running(command):
    """Yields the process, once it has shown its first frame, and the seconds that took."""
    start = time.perf_counter()
    with subprocess.Popen(command, stderr=subprocess.PIPE, text=True) as process:
        if not any("first frame" in line for line in process.stderr):
            raise SystemExit(f"No frame came from {command}")
        yield process, time.perf_counter() - start
        process.terminate()
        process.communicate()


def launch_seconds(command):
    with running(command) as (_, seconds):
        return seconds


def cpu_seconds(process):
    fields = Path(f"/proc/{process.pid}/stat").read_text().split()
    return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")


def resident_megabytes(process):
    return int(Path(f"/proc/{process.pid}/statm").read_text().split()[1]) * os.sysconf("SC_PAGESIZE") / 2**20


def give_consent(data):
    with closing(sqlite3.connect(f"{data}/settings.db")) as store, store:
        store.executemany("INSERT OR REPLACE INTO settings VALUES(?, ?)", [("SettingGDPR", 1), ("firstAd", "test")])


def main():
    os.environ.setdefault("SDL_AUDIODRIVER", "dummy")
    empty = ["java", "-cp", BUILD / "bench/empty_window_host.jar", "EmptyWindow", BUILD / "bench/libempty_window.so"]
    with tempfile.TemporaryDirectory() as data:
        game = ["java", "-jar", BUILD / "tablebright.jar", "--verbose", "--size", "1024x768", "--data-dir", data]
        pairs = [(launch_seconds(empty), launch_seconds(game)) for _ in range(LAUNCHES)]
        baseline, ours = map(statistics.median, zip(*pairs))
        print(f"first frame: {ours:.3f} s, an empty window {baseline:.3f} s, ratio {ours / baseline:.2f}")

        give_consent(data)
        with running(game) as (process, _):
            time.sleep(12)
            before = cpu_seconds(process)
            time.sleep(REST_SECONDS)
            share = (cpu_seconds(process) - before) / REST_SECONDS
            print(f"table at rest: {share:.1%} of a core, {resident_megabytes(process):.0f} MB resident")


if __name__ == "__main__":
    main()
