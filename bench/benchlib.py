"""Helpers shared by the benchmark scripts."""
import resource
import subprocess
import time


def run(argv, text=True):
    """Runs argv; returns (stdout, cpu seconds, wall seconds) of the child. stdout is text unless text=False."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    out = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return (out.decode(errors="replace") if text else out), cpu, wall
