#!/usr/bin/env python3
"""What the helper processes cost where no cancel comes.

The same mixed set of real files (the first of each format of the corpus in name order: 40 PNG, 40 JPEG, 36 GIF,
20 WebP, 36 SVG, 172 in all) is optimised into an output folder by `zendrel-probe run --threads 1` pinned to one
core (taskset), twice per round: once as built, where the engine finds its helper programs, and once from a copy of
the probe (which holds the engine) in a temporary folder outside the build tree, where it finds none and runs every
call in its own process. The rounds alternate the two, and each side's best wall time counts. It prints both
times, the helpers' cost as a share of the time without them (and the same for CPU time, the probe's and its
helpers', which a busy machine disturbs less), and whether the outputs are the same bytes (a
difference is a fault whatever the times). The goal: a cost within 3 %.

Usage: bench/helpers_cost.py [--probe PATH] [--corpus DIR] [--core N] [--rounds N]
  --probe   the probe as built (default build/core/tools/zendrel-probe)
  --corpus  default $ZENDREL_CORPUS, else ../shared/corpus beside the repository
  --core    the core both runs are pinned to (default 2)
  --rounds  runs of each side (default 3)
"""
import argparse
import filecmp
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from benchlib import run  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
MIX = (("png", 40), ("jpeg", 40), ("gif", 36), ("webp", 20), ("svg", 36))


def mixed_set(corpus, into):
    """Copies the mixed set into `into` under names that cannot collide; returns their paths."""
    files = []
    for kind, count in MIX:
        names = sorted(p for p in (corpus / kind).iterdir() if p.is_file())[:count]
        for i, source in enumerate(names):
            target = into / f"{kind}-{i:03d}{source.suffix}"
            shutil.copyfile(source, target)
            files.append(target)
    return files


def run_once(argv, files, out_dir):
    shutil.rmtree(out_dir, ignore_errors=True)
    out_dir.mkdir()
    stdout, cpu, wall = run(argv + ["--mode", f"folder:{out_dir}"] + [str(f) for f in files])
    errors = [line for line in stdout.splitlines() if '"event":"done"' in line and '"error":null' not in line]
    return wall, cpu, errors


def same_outputs(a, b):
    names_a = sorted(p.name for p in a.iterdir())
    names_b = sorted(p.name for p in b.iterdir())
    if names_a != names_b:
        return False, f"different files: {sorted(set(names_a) ^ set(names_b))[:5]}"
    differing = [n for n in names_a if not filecmp.cmp(a / n, b / n, shallow=False)]
    return not differing, (f"different bytes: {differing[:5]}" if differing else f"{len(names_a)} files")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--probe", default=str(ROOT / "build/core/tools/zendrel-probe"))
    parser.add_argument("--corpus", default=os.environ.get("ZENDREL_CORPUS", str(ROOT.parent / "shared/corpus")))
    parser.add_argument("--core", type=int, default=2)
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()
    probe = pathlib.Path(args.probe).resolve()

    with tempfile.TemporaryDirectory(prefix="zendrel-helpers-cost-") as work:
        work = pathlib.Path(work)
        (work / "in").mkdir()
        files = mixed_set(pathlib.Path(args.corpus), work / "in")
        # The copy (the probe holds the engine itself): outside the build tree, with no helper program near it.
        hidden = work / "hidden"
        hidden.mkdir()
        shutil.copy2(probe, hidden / probe.name)
        pin = ["taskset", "-c", str(args.core)]
        sides = {
            "helpers": pin + [str(probe), "run", "--threads", "1"],
            "no helpers": pin + [str(hidden / probe.name), "run", "--threads", "1"],
        }
        best = {}
        best_cpu = {}
        for round_number in range(args.rounds):
            for name, argv in sides.items():
                out_dir = work / ("out-" + name.replace(" ", "-"))
                wall, cpu, errors = run_once(argv, files, out_dir)
                print(f"round {round_number + 1} {name:10s}: {wall:6.2f} s wall, {cpu:6.2f} s CPU, "
                      f"{len(errors)} failed", flush=True)
                for line in errors[:3]:
                    print("   ", line)
                best[name] = min(best.get(name, wall), wall)
                best_cpu[name] = min(best_cpu.get(name, cpu), cpu)
        same, detail = same_outputs(work / "out-helpers", work / "out-no-helpers")
        cost = (best["helpers"] - best["no helpers"]) / best["no helpers"] * 100
        cpu_cost = (best_cpu["helpers"] - best_cpu["no helpers"]) / best_cpu["no helpers"] * 100
        print(f"{len(files)} files on core {args.core}, 1 thread: with helpers {best['helpers']:.2f} s, "
              f"without {best['no helpers']:.2f} s, helpers' cost {cost:+.1f} % "
              f"(CPU: {best_cpu['helpers']:.2f} s against {best_cpu['no helpers']:.2f} s, {cpu_cost:+.1f} %)")
        print(f"outputs: {'the same bytes' if same else 'DIFFERENT'} ({detail})")
        return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
