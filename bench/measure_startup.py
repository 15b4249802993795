#!/usr/bin/env python3
"""Start-up of the game against bare Qt windows: the whole-process time from
launch to the first painted window, and the peak resident memory.

The game, the Arabic-label window and the empty window run in turn, in
each of their six orders by turns, all on one processor, so
that the three runs of a round meet the same machine: its speed drifts from
second to second (other work, other processors), and a ratio of medians
taken over different moments can be off by half. Each round gives its own
ratios; the figures are the medians of those ratios, with their extremes.
Usage: measure_startup.py GAME BARE_WINDOW"""
import itertools
import os
import statistics
import subprocess
import sys
import time

ROUNDS = 60  # ten times each order
WARM_UP = 3


def run(command):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{' '.join(command)} failed with status {status}")
    return elapsed, usage.ru_maxrss


def spread(values):
    return f"{statistics.median(values):.3f} (min {min(values):.3f}, max {max(values):.3f})"


def main():
    game, bare = sys.argv[1], sys.argv[2]
    programs = {"game": [game], "label": [bare], "empty": [bare, "--empty"]}
    # One processor for every run; the children inherit it.
    os.sched_setaffinity(0, {max(os.sched_getaffinity(0))})
    orders = list(itertools.permutations(programs))
    for _ in range(WARM_UP):  # fills the caches
        for name in programs:
            run(programs[name])
    label_ratios, empty_ratios, memory_ratios = [], [], []
    for i in range(ROUNDS):
        times, memory = {}, {}
        for name in orders[i % len(orders)]:
            times[name], memory[name] = run(programs[name])
        label_ratios.append(times["game"] / times["label"])
        empty_ratios.append(times["game"] / times["empty"])
        memory_ratios.append(memory["game"] / memory["label"])
    print(f"startup_ratio: {spread(label_ratios)}")
    print(f"startup_ratio_empty_window: {spread(empty_ratios)}")
    print(f"startup_peak_mib_ratio: {statistics.median(memory_ratios):.3f}")


main()
