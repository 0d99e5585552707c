#!/usr/bin/env python3
"""Draws the scale benchmark's CSV (bench/scale.sh) as an SVG chart: a panel
per operation, and in each a line per kind of skinned slider (TSlideBar with
each kind of skin, SkinSlider) giving its instructions divided by QSlider's,
against the number of sliders in the window (log scale). Plain SVG, no
plotting library."""
import csv
import math
import sys

OPERATIONS = [
    ("build_show_paint", "build + show + first paint"),
    ("key", "End/Home key"),
    ("set_position", "SetPosition + label + repaint"),
    ("drag_move", "drag move"),
    ("orientation_switch", "orientation switch, 1st and 2nd"),
    ("later_switch", "orientation switch, 3rd to 12th"),
    ("steady_switch", "orientation switch, 13th to 20th"),
]
KINDS = [
    ("slidebar", "TSlideBar, 24-bit bitmaps", "#1f77b4"),
    ("slidebar-alpha", "TSlideBar, alpha bitmaps", "#ff7f0e"),
    ("slidebar-pixmap", "TSlideBar, alpha QPixmap property", "#2ca02c"),
    ("slidebar-svg", "TSlideBar, SVG", "#d62728"),
    ("skinslider", "SkinSlider, shared skin", "#9467bd"),
]


def main(source, target):
    rows = list(csv.DictReader(open(source)))
    sizes = sorted({int(r["n"]) for r in rows})
    by = {(int(r["n"]), r["kind"]): r for r in rows}
    operations = [(key, label) for key, label in OPERATIONS if key in rows[0]]
    kinds = [k for k in KINDS if all((n, k[0]) in by for n in sizes)]
    ratio = {(kind, key): [float(by[(n, kind)][key]) / float(by[(n, "qslider")][key]) for n in sizes]
             for kind, _, _ in kinds for key, _ in operations}
    columns, panel_w, panel_h = 3, 300, 210
    rows_of_panels = (len(operations) + columns - 1) // columns
    legend_h = 22 * ((len(kinds) + 1) // 2) + 20
    width, height = columns * panel_w + 20, 40 + rows_of_panels * panel_h + legend_h
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" font-family="sans-serif" font-size="11">',
           f'<rect width="{width}" height="{height}" fill="white"/>',
           '<text x="20" y="22" font-size="14">Instructions ÷ QSlider\'s, against the sliders in the window (log scale); '
           'dashed: 1 (as QSlider)</text>']
    lo = math.log10(sizes[0])
    hi = math.log10(sizes[-1]) if len(sizes) > 1 else lo + 1
    for index, (key, label) in enumerate(operations):
        ox, oy = 20 + (index % columns) * panel_w, 40 + (index // columns) * panel_h
        left, top_pad, plot_w, plot_h = ox + 40, oy + 20, panel_w - 60, panel_h - 60
        top = max(1.5, max(max(ratio[(k, key)]) for k, _, _ in kinds) * 1.1)

        def x(n):
            return left + (math.log10(n) - lo) / (hi - lo) * plot_w

        def y(v):
            return top_pad + plot_h - v / top * plot_h

        out.append(f'<text x="{left}" y="{oy + 12}" font-size="12">{label}</text>')
        step = 0.25 if top <= 2 else 0.5 if top <= 4 else 1 if top <= 10 else 5
        v = 0.0
        while v <= top + 1e-9:
            out.append(f'<line x1="{left}" y1="{y(v):.1f}" x2="{left + plot_w}" y2="{y(v):.1f}" stroke="#eee"/>')
            out.append(f'<text x="{left - 5}" y="{y(v) + 4:.1f}" text-anchor="end">{v:g}</text>')
            v += step
        out.append(f'<line x1="{left}" y1="{y(1):.1f}" x2="{left + plot_w}" y2="{y(1):.1f}" stroke="#000" stroke-dasharray="4 3"/>')
        for n in sizes:
            out.append(f'<text x="{x(n):.1f}" y="{top_pad + plot_h + 14}" text-anchor="middle">{n:,}</text>')
        for kind, _, colour in kinds:
            values = ratio[(kind, key)]
            points = " ".join(f"{x(n):.1f},{y(r):.1f}" for n, r in zip(sizes, values))
            out.append(f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2"/>')
            for n, r in zip(sizes, values):
                out.append(f'<circle cx="{x(n):.1f}" cy="{y(r):.1f}" r="2.5" fill="{colour}"/>')
    ly = 40 + rows_of_panels * panel_h
    for i, (_, label, colour) in enumerate(kinds):
        lx, lyy = 30 + (i % 2) * 420, ly + (i // 2) * 22
        out.append(f'<line x1="{lx}" y1="{lyy}" x2="{lx + 24}" y2="{lyy}" stroke="{colour}" stroke-width="3"/>')
        out.append(f'<text x="{lx + 30}" y="{lyy + 4}">{label}</text>')
    out.append("</svg>")
    open(target, "w").write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
