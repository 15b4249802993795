#!/usr/bin/env python3
"""Start-up of the game against a bare Qt window: the median whole-process
time from launch to the first painted window, and the peak resident memory,
over runs that alternate between the two."""
import os
import statistics
import subprocess
import sys
import time

def run(program):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    start = time.perf_counter()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{program} failed with status {status}")
    return elapsed, usage.ru_maxrss

def main():
    game, bare = sys.argv[1], sys.argv[2]
    runs = 15
    for _ in range(2):  # warm the caches
        run(game)
        run(bare)
    game_times, game_rss, bare_times, bare_rss = [], [], [], []
    for _ in range(runs):
        t, m = run(game)
        game_times.append(t)
        game_rss.append(m)
        t, m = run(bare)
        bare_times.append(t)
        bare_rss.append(m)
    print(f"startup_ratio: {statistics.median(game_times) / statistics.median(bare_times):.3f}")
    print(f"startup_peak_mib_ratio: {statistics.median(game_rss) / statistics.median(bare_rss):.3f}")

main()
