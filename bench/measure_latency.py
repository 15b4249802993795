#!/usr/bin/env python3
"""The time from a category click to its question painted, through the real
front end on its real clock (see question_latency.cpp).

A bank's first question is measured in a fresh program each time, nothing
drawn or cached yet, twice for each category: the median, with its extremes.
A bank's last free question is measured within one round, six times for
each category: the median and the 95th percentile, with the extremes.
Usage: measure_latency.py BENCH_QUESTION_LATENCY"""
import os
import statistics
import subprocess
import sys

CATEGORIES = 10
FIRST_PER_CATEGORY = 2
LAST_PER_CATEGORY = 6


def run(program, *args):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    result = subprocess.run([program, *args], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        sys.exit(f"{program} {' '.join(args)} failed: {result.stderr.strip()}")
    return [float(line) for line in result.stdout.split()]


def main():
    program = sys.argv[1]
    first = []
    for i in range(CATEGORIES * FIRST_PER_CATEGORY):
        first += run(program, "first", str(i % CATEGORIES))
    last = run(program, "last", str(CATEGORIES * LAST_PER_CATEGORY))
    p95 = statistics.quantiles(last, n=20)[18]
    print(f"question_latency_ms: {statistics.median(first):.1f} (min {min(first):.1f}, max {max(first):.1f})")
    print(f"last_question_latency_ms: {statistics.median(last):.1f} (p95 {p95:.1f}, min {min(last):.1f}, "
          f"max {max(last):.1f})")


main()
