#!/usr/bin/env python3
"""Draws the scale benchmark's CSV (bench/scale.sh) as an SVG chart: for each
operation, each skinned slider's instructions divided by QSlider's (TSlideBar
solid, SkinSlider dashed), against the number of sliders in the window (log
scale). Plain SVG, no plotting library."""
import csv
import math
import sys

OPERATIONS = [
    ("build_show_paint", "build + show + first paint", "#1f77b4"),
    ("key", "End/Home key", "#ff7f0e"),
    ("set_position", "SetPosition + label + repaint", "#2ca02c"),
    ("drag_move", "drag move", "#d62728"),
    ("orientation_switch", "orientation switch", "#9467bd"),
]


def main(source, target):
    rows = list(csv.DictReader(open(source)))
    sizes = sorted({int(r["n"]) for r in rows})
    by = {(int(r["n"]), r["kind"]): r for r in rows}
    kinds = [(kind, dash) for kind, dash in (("slidebar", ""), ("skinslider", "6 4"))
             if all((n, kind) in by for n in sizes)]
    ratios = {}
    for kind, _ in kinds:
        for key, _, _ in OPERATIONS:
            ratios[(kind, key)] = [float(by[(n, kind)][key]) / float(by[(n, "qslider")][key]) for n in sizes]
    top = max(2.0, max(max(v) for v in ratios.values()) * 1.1)
    width, height, left, right, upper, lower = 720, 420, 70, 230, 30, 50
    plot_w, plot_h = width - left - right, height - upper - lower
    lo, hi = math.log10(sizes[0]), math.log10(sizes[-1]) if len(sizes) > 1 else math.log10(sizes[0]) + 1

    def x(n):
        return left + (math.log10(n) - lo) / (hi - lo) * plot_w

    def y(v):
        return upper + plot_h - v / top * plot_h

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" font-family="sans-serif" font-size="12">',
           f'<rect width="{width}" height="{height}" fill="white"/>',
           f'<text x="{left}" y="18" font-size="14">Instructions ÷ QSlider, TSlideBar (solid) and SkinSlider (dashed)</text>']
    step = 0.5 if top <= 4 else 1 if top <= 10 else 5
    v = 0.0
    while v <= top:
        out.append(f'<line x1="{left}" y1="{y(v):.1f}" x2="{left + plot_w}" y2="{y(v):.1f}" stroke="#ddd"/>')
        out.append(f'<text x="{left - 8}" y="{y(v) + 4:.1f}" text-anchor="end">{v:g}</text>')
        v += step
    out.append(f'<line x1="{left}" y1="{y(1):.1f}" x2="{left + plot_w}" y2="{y(1):.1f}" stroke="#000" stroke-dasharray="4 3"/>')
    for n in sizes:
        out.append(f'<text x="{x(n):.1f}" y="{upper + plot_h + 18}" text-anchor="middle">{n:,}</text>')
    out.append(f'<text x="{left + plot_w / 2}" y="{height - 10}" text-anchor="middle">sliders in the window (N)</text>')
    for i, (key, label, colour) in enumerate(OPERATIONS):
        for kind, dash in kinds:
            points = " ".join(f"{x(n):.1f},{y(r):.1f}" for n, r in zip(sizes, ratios[(kind, key)]))
            out.append(f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2" stroke-dasharray="{dash}"/>')
            for n, r in zip(sizes, ratios[(kind, key)]):
                out.append(f'<circle cx="{x(n):.1f}" cy="{y(r):.1f}" r="3" fill="{colour}"/>')
        ly = upper + 20 + i * 20
        out.append(f'<line x1="{width - right + 15}" y1="{ly}" x2="{width - right + 35}" y2="{ly}" stroke="{colour}" stroke-width="2"/>')
        out.append(f'<text x="{width - right + 40}" y="{ly + 4}">{label}</text>')
    out.append("</svg>")
    open(target, "w").write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
