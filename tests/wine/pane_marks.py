#!/usr/bin/env python3
"""The red marks of the preview pane in a screenshot against what the core
computes (m716-host preview): every mark that lies wholly inside the pane
must be a red figure of the screenshot whose box matches within TOLERANCE
pixels, and no red figure may be left over.

    pane_marks.py SHOT LEFT TOP SIDE EXPECTED [TOLERANCE]

SHOT a screenshot, LEFT TOP SIDE the pane in it, EXPECTED the output of
m716-host preview ("mark L T R B" lines, pane pixels). Exit 0 when they
agree; else 1, with what differs.
"""
import re
import subprocess
import sys

RED = (224, 0, 0)


def red_pixels(shot, left, top, side):
    out = subprocess.run(['convert', shot, '-crop', f'{side}x{side}+{left}+{top}', '+repage', 'txt:-'],
                         check=True, capture_output=True, text=True).stdout
    found = set()
    pat = re.compile(r'^(\d+),(\d+): \((\d+),(\d+),(\d+)')
    for line in out.splitlines():
        m = pat.match(line)
        if m and tuple(int(v) for v in m.group(3, 4, 5)) == RED:
            found.add((int(m.group(1)), int(m.group(2))))
    return found


def figures(pixels):
    """Boxes (l, t, r, b) of the 8-connected red figures."""
    boxes, seen = [], set()
    for p in pixels:
        if p in seen:
            continue
        stack, box = [p], [p[0], p[1], p[0], p[1]]
        seen.add(p)
        while stack:
            x, y = stack.pop()
            box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    q = (x + dx, y + dy)
                    if q in pixels and q not in seen:
                        seen.add(q)
                        stack.append(q)
        boxes.append(tuple(box))
    return boxes


def main():
    shot, left, top, side, expected = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
    tol = int(sys.argv[6]) if len(sys.argv) > 6 else 2
    want = []
    for line in open(expected, encoding='utf-8'):
        f = line.split()
        if f and f[0] == 'mark':
            box = tuple(int(v) for v in f[1:5])
            # Inside the pane and clear of its one-pixel frame.
            if box[0] > tol and box[1] > tol and box[2] < side - 1 - tol and box[3] < side - 1 - tol:
                want.append(box)
    got = figures(red_pixels(shot, left, top, side))
    bad = False
    left_over = list(got)
    for w in want:
        match = next((g for g in left_over if all(abs(a - b) <= tol for a, b in zip(g, w))), None)
        if match is None:
            print(f'    no red mark at {w} (pane pixels); red figures: {sorted(got)}')
            bad = True
        else:
            left_over.remove(match)
    # What the pane's edge cuts is a mark partly outside: not compared.
    left_over = [g for g in left_over if g[0] > tol and g[1] > tol and g[2] < side - 1 - tol and g[3] < side - 1 - tol]
    if left_over:
        print(f'    red figures the core does not draw: {sorted(left_over)}')
        bad = True
    print(f'    {len(want)} marks expected, {len(got)} red figures seen')
    return 1 if bad or not want else 0


if __name__ == '__main__':
    sys.exit(main())
