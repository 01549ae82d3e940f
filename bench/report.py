#!/usr/bin/env python3
"""Runs the benchmark programs of a Release build and prints the table of the figures that matter,
with the aims they are held to. Usage: report.py BUILD_DIR [REPETITIONS]"""
import json
import os
import subprocess
import sys

build = sys.argv[1]
repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 5
bench = os.path.join(build, "bench")

# (program, benchmark name, what it measures, aim as (value, unit) or None, what the peers take)
ROWS = [
    ("PeerListsBench", "BM_PlaceWords40On30x30", "word search placement, 40 words on 30 x 30 (many)", None, "4.1 ms"),
    ("PeerListsBench", "BM_PlaceWords20On15x15", "word search placement, 20 words on 15 x 15 (many)", None, ""),
    ("PeerListsBench", "BM_Build30Words", "crossword builder, 30 words", None, "197 ms"),
    ("PagePaintBench", "BM_Layout/page:0/dpi:96", "crossword page layout, 96 dpi", None, ""),
    ("PagePaintBench", "BM_Layout/page:1/dpi:96", "word search page layout, 96 dpi", None, ""),
    ("PagePaintBench", "BM_LayoutAndPaint/page:0/dpi:96", "crossword page layout + paint, 96 dpi", (2, "ms"), ""),
    ("PagePaintBench", "BM_LayoutAndPaint/page:1/dpi:96", "word search page layout + paint, 96 dpi", (1, "ms"), ""),
    ("PagePaintBench", "BM_DrawerShare/page:0/dpi:96", "  crossword without filling the image white", None, ""),
    ("PagePaintBench", "BM_DrawerShare/page:1/dpi:96", "  word search without filling the image white", None, ""),
    ("PagePaintBench", "BM_ViewStrip/page:0", "crossword view, repaint of a 100-pixel strip", (2, "ms"), ""),
    ("PagePaintBench", "BM_ViewStrip/page:1", "word search view, repaint of a 100-pixel strip", (1, "ms"), ""),
    ("PagePaintBench", "BM_LayoutAndPaint/page:0/dpi:600", "crossword page layout + paint, 600 dpi image", None, ""),
    ("PagePaintBench", "BM_LayoutAndPaint/page:1/dpi:600", "word search page layout + paint, 600 dpi image", None, ""),
    ("PagePaintBench", "BM_FillWhite/page:0/dpi:600", "  of which filling the crossword image white", None, ""),
    ("PagePaintBench", "BM_FillWhite/page:1/dpi:600", "  of which filling the word search image white", None, ""),
    ("PagePaintBench", "BM_DrawerShare/page:0/dpi:600", "crossword drawer's share at 600 dpi", (20, "ms"), ""),
    ("PagePaintBench", "BM_DrawerShare/page:1/dpi:600", "word search drawer's share at 600 dpi", (20, "ms"), ""),
    ("RenderBench", "BM_Render/format:0/dpi:96", "puzzletool render crossword PNG, 96 dpi", None, ""),
    ("RenderBench", "BM_Render/format:1/dpi:96", "puzzletool render crossword PDF, 96 dpi", None, ""),
    ("RenderBench", "BM_Render/format:2/dpi:96", "puzzletool render crossword SVG, 96 dpi", None, ""),
    ("RenderBench", "BM_Render/format:0/dpi:600", "puzzletool render crossword PNG, 600 dpi", (500, "ms"), ""),
    ("RenderBench", "BM_Render/format:1/dpi:600", "puzzletool render crossword PDF, 600 dpi", None, ""),
    ("RenderBench", "BM_Render/format:2/dpi:600", "puzzletool render crossword SVG, 600 dpi", None, ""),
]
PEAK_AIM_MIB = 64  # puzzletool render as PNG, at any resolution it allows
# At 600 dpi the paint is bound by memory, so its time moves with the machine's memory more than
# with its processor. The aims were set on a machine that fills the crossword image white in 22 ms
# and the word search image in 4.7 ms: held against this machine's own fill, they are these
# multiples of it.
FILL_RATIO_AIMS = {
    "BM_DrawerShare/page:0/dpi:600": ("BM_FillWhite/page:0/dpi:600", 20 / 22),
    "BM_DrawerShare/page:1/dpi:600": ("BM_FillWhite/page:1/dpi:600", 20 / 4.7),
}

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def run(program):
    path = os.path.join(bench, program)
    args = [path, "--benchmark_format=json"]
    if program != "RenderBench":  # each render is a whole program run; it sets its own counts
        args += [f"--benchmark_repetitions={repetitions}", "--benchmark_report_aggregates_only=true"]
    print(f"running {program} ...", file=sys.stderr, flush=True)
    out = subprocess.run(args, check=True, stdout=subprocess.PIPE, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    results = {}
    for b in json.loads(out.stdout)["benchmarks"]:
        # The row names leave out the parts that only say how the benchmark ran.
        name = "/".join(part for part in b.get("run_name", b["name"]).split("/")
                        if not part.startswith(("iterations:", "repeats:", "manual_time")))
        if b.get("aggregate_name") not in (None, "median") or b.get("error_occurred"):
            continue
        results[name] = b
    return results


def show(ms):
    if ms < 1:
        return f"{ms * 1000:.1f} us"
    if ms < 1000:
        return f"{ms:.2f} ms"
    return f"{ms / 1000:.2f} s"


results = {}
for program in dict.fromkeys(r[0] for r in ROWS):
    results[program] = run(program)

lines = [("work", "median (CPU)", "aim", "", "wall", "peak memory", "peers", "against the white fill")]
for program, name, what, aim, peers in ROWS:
    b = results[program].get(name)
    if b is None:
        lines.append((what, "(not run)", "", "", "", "", peers, ""))
        continue
    ms = b["cpu_time" if program != "RenderBench" else "real_time"] * TO_MS[b["time_unit"]]
    aim_text, verdict = "", ""
    if aim:
        aim_text = f"<= {aim[0]} {aim[1]}"
        verdict = "ok" if ms <= aim[0] * TO_MS[aim[1]] else "OVER"
    # A render's wall time: the PNG writer compresses on a second thread while it paints.
    wall = show(b["wall_s"] * 1000) if "wall_s" in b else ""
    peak = ""
    if "peak_MiB" in b:
        peak = f"{b['peak_MiB']:.0f} MiB"
        if "PNG" in what:
            ok = b["peak_MiB"] <= PEAK_AIM_MIB
            peak += f" (aim <= {PEAK_AIM_MIB}: {'ok' if ok else 'OVER'})"
    against = ""
    if name in FILL_RATIO_AIMS:
        fill_name, ratio_aim = FILL_RATIO_AIMS[name]
        fill = results[program].get(fill_name)
        if fill:
            ratio = ms / (fill["cpu_time"] * TO_MS[fill["time_unit"]])
            against = f"{ratio:.2f} x fill (aim <= {ratio_aim:.2f} x: {'ok' if ratio <= ratio_aim else 'OVER'})"
    lines.append((what, show(ms), aim_text, verdict, wall, peak, peers, against))

widths = [max(len(row[i]) for row in lines) for i in range(len(lines[0]))]
for i, row in enumerate(lines):
    print("  ".join(cell.ljust(widths[k]) for k, cell in enumerate(row)).rstrip())
    if i == 0:
        print("  ".join("-" * w for w in widths))
print("\nTimes are medians of the processor time per run; a render is one whole run of puzzletool "
      "(processor time of the program, all its threads; wall is the mean wall time of its runs).\n"
      "The 600 dpi drawer's shares are bound by memory: the last column holds each against this "
      "machine's own white fill of the same image, with the aim as the same multiple of the fill on "
      "the machine the aims were set on (22 ms and 4.7 ms).")
