"""Prints the tables of bench/run from what it left in its work folder.

    table.py workloads WORK CHECKSUMS TARGETS UPDATE CHECK
    table.py scaling WORK STATED

workloads: one row per line of WORK/rows.tsv, the timings in WORK/NAME.R.json
(hyperfine's export of round R = 0, 1, ...: the program, the floor, the scan,
then the baseline if it ran);
checks each output against CHECKSUMS and each workload's TARGETS, and with
UPDATE = 1 rewrites CHECKSUMS. scaling: one row per curve of WORK/scaling.tsv,
the timings in WORK/s/NAME.json, the stated exponents in STATED. The last line
says how many workloads met their targets, or how many curves were fitted
within their stated exponent: "N of M met". The exit status is 1 when an
output differs, a program fails or a curve is flagged, and with CHECK = 1 also
when a workload misses a target.
"""

import json
import math
import os
import statistics
import sys

# A curve's point less than this far above its base is within what a shared machine's load moves
# a median by: it is shown in parentheses and left out of the fit.
NOISE_MS = 2.0


def ms(seconds):
    v = seconds * 1000
    return f"{v:.1f}" if v < 100 else f"{v:.0f}"


def size(b):
    b = int(b)
    if b >= 1e6:
        return f"{b / 1e6:.1f} MB"
    return f"{b / 1e3:.1f} kB" if b >= 1e3 else f"{b} B"


def count(v):
    """62500 as 62.5k, 16000000 as 16M."""
    for scale, suffix in ((1000000, "M"), (1000, "k")):
        if v >= scale and v % (scale // 100) == 0:
            return f"{v / scale:g}{suffix}"
    return str(v)


def records(path):
    """The lines of a data file, split, without comments and blank lines."""
    with open(path) as f:
        return [line.split() for line in f if line.strip() and not line.startswith("#")]


def limit(text):
    return None if text == "-" else float(text)


def print_table(head, rows, left):
    width = [max(len(r[i]) for r in rows + [head]) for i in range(len(head))]

    def fmt(r):
        cells = (c.ljust(w) if i in left else c.rjust(w) for i, (c, w) in enumerate(zip(r, width)))
        return "  ".join(cells).rstrip()

    print(fmt(head))
    print("  ".join("-" * w for w in width))
    for r in rows:
        print(fmt(r))


def goal(name, targets, mine, floor, scan, naive, medians):
    """"met", or what this run missed of the workload's targets. `medians`: each workload's median
    and input bytes in this run, for a target against another workload."""
    most_baseline, most_floor, most_scan, other = targets.get(name, (None, None, None, None))
    if most_baseline is None and most_floor is None and most_scan is None and other is None:
        return "-"
    missed, unchecked = [], []
    if most_baseline is not None:
        if naive and mine:
            ratio = mine["median"] / naive["median"]
            if ratio > most_baseline:
                missed.append(f"{ratio:.3f} × baseline > {most_baseline:g}")
        else:
            unchecked.append("× baseline")
    if most_floor is not None and mine and floor:
        ratio = mine["median"] / floor["median"]
        if ratio > most_floor:
            missed.append(f"{ratio:.2f} ÷floor > {most_floor:g}")
    if most_scan is not None and mine and scan:
        ratio = mine["median"] / scan["median"]
        if ratio > most_scan:
            missed.append(f"{ratio:.2f} ÷scan > {most_scan:g}")
    if other is not None and mine:
        ref, per_byte, most = other
        if ref in medians:
            ref_median, ref_bytes = medians[ref]
            ratio = mine["median"] / ref_median
            if per_byte:
                ratio *= ref_bytes / medians[name][1]
            if ratio > most:
                missed.append(f"{ratio:.2f} × {ref}{'/byte' if per_byte else ''} > {most:g}")
        else:
            unchecked.append(ref)
    if missed:
        return "MISSED: " + ", ".join(missed)
    if unchecked:
        needs = " and ".join("--before" if u == "× baseline" else u for u in unchecked)
        if most_floor is None and most_scan is None and (other is None or other[0] in unchecked):
            return "needs " + needs
        if other is None:
            return " and ".join(kind for kind, most in (("÷floor", most_floor),
                                                        ("÷scan", most_scan))
                                if most is not None) + " met"
        return f"met without {needs}"
    return "met"


def other_limit(text):
    """A target against another workload of the program, "NAME:X" (at most X times its median)
    or "NAME/byte:X" (per input byte), as (NAME, per byte, X); "-": none."""
    if text == "-":
        return None
    ref, most = text.rsplit(":", 1)
    per_byte = ref.endswith("/byte")
    return (ref.removesuffix("/byte"), per_byte, float(most))


def rounds(work, name):
    """The timings of each command over all rounds of the workload: its times, their median and
    the mean system time."""
    merged = []
    r = 0
    while os.path.exists(path := os.path.join(work, f"{name}.{r}.json")):
        for i, res in enumerate(json.load(open(path))["results"]):
            if i == len(merged):
                merged.append({"times": [], "system": []})
            merged[i]["times"] += res["times"]
            merged[i]["system"] += [res["system"]] * len(res["times"])
        r += 1
    return [{"times": m["times"], "median": statistics.median(m["times"]),
             "system": sum(m["system"]) / len(m["system"])} for m in merged]


def workloads(work, checksums, targets_file, update, strict):
    targets = {r[0]: (limit(r[1]), limit(r[2]), limit(r[3]),
                      other_limit(r[4] if len(r) > 4 else "-"))
               for r in records(targets_file)}
    medians = {}  # each workload's median and input bytes, for the targets against another
    rows, bad, fresh = [], 0, []
    have_before = False
    for line in open(os.path.join(work, "rows.tsv")):
        (name, nbytes, peak, status, timed, in_sha, out_sha, before_sha, want_in, want_out,
         prog) = line.rstrip("\n").split("\t")
        res = rounds(work, name) if timed == "1" else []
        mine, floor, scan, naive = (res[i] if i < len(res) else None for i in range(4))
        have_before |= before_sha != "-"

        if status != "0":
            check = f"FAILED (exit {status})"
        elif want_in == "-":
            check = "no checksum"
        elif in_sha != want_in:
            check = "INPUT CHANGED"
        elif out_sha != want_out:
            check = "DIFFERS"
        else:
            check = "ok"
        same = "-" if before_sha == "-" else ("same" if before_sha == out_sha else "DIFFERS")
        if check != "ok" or same == "DIFFERS":
            bad += 1
        fresh.append((name, in_sha, out_sha, status == "0" and before_sha == out_sha, prog))

        row = [name, size(nbytes)]
        if mine:
            row += [ms(mine["median"]), f"{ms(min(mine['times']))}–{ms(max(mine['times']))}",
                    ms(mine["system"])]
        else:
            row += ["-", "-", "-"]
        row.append(f"{int(peak) / 1024:.1f} MB" if peak.isdigit() else "-")
        for reference in (floor, scan):
            if mine and reference:
                row += [ms(reference["median"]), f"{mine['median'] / reference['median']:.2f}"]
            else:
                row += ["-", "-"]
        if naive and mine:
            row += [ms(naive["median"]), f"{naive['median'] / mine['median']:.1f}×"]
        else:
            row += ["-", "-"]
        row += [check, same, (mine, floor, scan, naive)]  # the target's verdict once all have run
        rows.append(row)
        if mine:
            medians[name] = (mine["median"], int(nbytes))
    for row in rows:
        row[-1] = goal(row[0], targets, *row[-1], medians)
    verdicts = [r[-1] for r in rows]

    head = ["workload", "input", "median ms", "min–max ms", "sys ms", "peak mem", "floor ms",
            "÷floor", "scan ms", "÷scan", "before ms", "speed-up", "output", "before out",
            "target"]
    if not have_before:
        keep = [i for i, h in enumerate(head) if h not in ("before ms", "speed-up", "before out")]
        head = [head[i] for i in keep]
        rows = [[r[i] for i in keep] for r in rows]
    left = {0, len(head) - 1, len(head) - 2, len(head) - 3} if have_before else \
        {0, len(head) - 1, len(head) - 2}
    print_table(head, rows, left)

    # A workload counts when one of its targets was checked in this run.
    checked = [v for v in verdicts if v != "-" and not v.startswith("needs ")]
    met = [v for v in checked if v.endswith("met") or v.startswith("met without")]
    missed = [r[0] for r in rows if r[-1].startswith("MISSED")]
    unchecked = sum(v.startswith("needs ") for v in verdicts)
    if missed:
        print(f"missed: {', '.join(missed)}")
    if unchecked:
        print(f"{unchecked} workloads whose targets need --before or another workload not checked")
    print(f"{len(met)} of {len(checked)} met")

    if update:
        if not all(ok for *_, ok, _ in fresh):
            print("bench/run: checksums not updated: some outputs differ from the baseline's or"
                  " a program failed", file=sys.stderr)
            return 1
        # One file per program: a change to one program's answers touches its own.
        programs = {}
        for name, in_sha, out_sha, _, prog in fresh:
            programs.setdefault(prog, []).append(f"{name} {in_sha} {out_sha}\n")
        for prog, lines in sorted(programs.items()):
            path = os.path.join(checksums, prog)
            old = {r[0]: " ".join(r) + "\n" for r in records(path)} if os.path.exists(path) else {}
            for line in lines:
                old[line.split()[0]] = line
            with open(path, "w") as f:
                f.write("# workload, sha256 of its input, sha256 of the output (equal to the"
                        " baseline's)\n")
                for name in sorted(old):
                    f.write(old[name])
            print(f"bench/run: wrote {path}", file=sys.stderr)
        return 0
    return 1 if bad or (strict and missed) else 0


def exponent(sizes, times):
    """Least-squares slope of log(time) against log(size)."""
    xs, ys = [math.log(s) for s in sizes], [math.log(t) for t in times]
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)


def scaling(work, stated_file):
    stated = {(r[0], r[1]): (float(r[2]), " ".join(r[3:])) for r in records(stated_file)}
    curves = {}  # (program, variable) -> [(size, median or None)], the base first
    failed = 0
    for line in open(os.path.join(work, "scaling.tsv")):
        name, prog, var, n, status, timed = line.rstrip("\n").split("\t")
        median = None
        if status == "0" and timed == "1":
            median = json.load(open(os.path.join(work, "s", name + ".json")))["results"][0]["median"]
        else:
            failed += 1
        curves.setdefault((prog, var), []).append((int(n), median))

    rows, flagged, fitted = [], 0, 0
    for (prog, var), points in curves.items():
        (_, base), rest = points[0], points[1:]
        want, note = stated.get((prog, var), (None, "no stated exponent in bench/scaling"))
        above = [(n, t - base) for n, t in rest if t is not None and base is not None]
        fit = [(n, t) for n, t in above if t * 1000 >= NOISE_MS]
        got = exponent(*zip(*fit)) if len(fit) >= 2 else None
        flag = got is not None and want is not None and got > want + 0.25
        flagged += flag
        fitted += got is not None and want is not None

        def shown(t):
            if t <= 0:
                return "≤0"
            return ms(t) if t * 1000 >= NOISE_MS else f"({ms(t)})"

        rows.append([prog, var, " ".join(count(n) for n, _ in rest),
                     "-" if base is None else ms(base), " ".join(shown(t) for _, t in above),
                     "noise" if got is None else f"{got:.2f}",
                     "-" if want is None else f"{want:g}", "FLAG" if flag else "", note])
    head = ["program", "variable", "sizes", "base ms", "ms above base", "fitted", "stated", "flag",
            "cost in the opening comment"]
    print_table(head, rows, {0, 1, 2, 4, 7, 8})
    below = [f"{r[0]} {r[1]}" for r in rows if r[5] == "noise"]
    if below:
        print(f"not fitted, fewer than two points {NOISE_MS:g} ms or more above the base: "
              f"{', '.join(below)}")
    print(f"{fitted - flagged} of {fitted} met")
    return 1 if failed or flagged else 0


def main(argv):
    if len(argv) == 7 and argv[1] == "workloads":
        return workloads(argv[2], argv[3], argv[4], argv[5] == "1", argv[6] == "1")
    if len(argv) == 4 and argv[1] == "scaling":
        return scaling(argv[2], argv[3])
    print(__doc__.strip(), file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
