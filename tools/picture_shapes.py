"""Flat shapes as signed distances: negative inside, positive outside, in pixels.

A shape is its bounding box (x0, y0, x1, y1) and its distance function; the canvas only
evaluates it inside the box.  Only + - * / and sqrt are used, so the same shape gives the same
distances on every machine.
"""

import math

FAR = 1e9


class Shape:
    def __init__(self, box, distance):
        self.box = box
        self.distance = distance


def _clamp01(t):
    return 0.0 if t < 0 else 1.0 if t > 1 else t


def circle(cx, cy, r):
    return Shape((cx - r, cy - r, cx + r, cy + r),
                 lambda x, y: math.sqrt((x - cx) ** 2 + (y - cy) ** 2) - r)


def rounded_rect(x0, y0, x1, y1, r):
    cx, cy, hw, hh = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def distance(x, y):
        qx, qy = abs(x - cx) - hw, abs(y - cy) - hh
        outside = math.sqrt(max(qx, 0.0) ** 2 + max(qy, 0.0) ** 2)
        return outside + min(max(qx, qy), 0.0) - r
    return Shape((x0, y0, x1, y1), distance)


def capsule(ax, ay, bx, by, r):
    """The points within `r` of the segment from (ax, ay) to (bx, by)."""
    ex, ey = bx - ax, by - ay
    length2 = ex * ex + ey * ey or 1.0

    def distance(x, y):
        t = _clamp01(((x - ax) * ex + (y - ay) * ey) / length2)
        return math.sqrt((x - ax - ex * t) ** 2 + (y - ay - ey * t) ** 2) - r
    return Shape((min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r), distance)


def polygon(points):
    """A simple polygon, its corners in either winding order."""
    pts = list(points)

    def distance(x, y):
        best, sign = FAR, 1.0
        jx, jy = pts[-1]
        for ix, iy in pts:
            ex, ey, wx, wy = jx - ix, jy - iy, x - ix, y - iy
            t = _clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey))
            best = min(best, (wx - ex * t) ** 2 + (wy - ey * t) ** 2)
            above, below, left = y >= iy, y < jy, ex * wy > ey * wx
            if above == below == left:
                sign = -sign
            jx, jy = ix, iy
        return sign * math.sqrt(best)
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return Shape((min(xs), min(ys), max(xs), max(ys)), distance)


def star(cx, cy, outer, inner, corner=0.0):
    """A five-point star with a point straight up; `corner` rounds its corners."""
    root5 = math.sqrt(5)
    # cos and sin of 0, 36, ..., 324 degrees, from their closed forms.
    c36, s36 = (1 + root5) / 4, math.sqrt(10 - 2 * root5) / 4
    c72, s72 = (root5 - 1) / 4, math.sqrt(10 + 2 * root5) / 4
    turns = [(1, 0), (c36, s36), (c72, s72), (-c72, s72), (-c36, s36),
             (-1, 0), (-c36, -s36), (-c72, -s72), (c72, -s72), (c36, -s36)]
    pts = []
    for k, (c, s) in enumerate(turns):
        r = (outer if k % 2 == 0 else inner) - corner
        pts.append((cx + s * r, cy - c * r))
    return grow(polygon(pts), corner)


def union(*shapes):
    boxes = [s.box for s in shapes]
    return Shape((min(b[0] for b in boxes), min(b[1] for b in boxes),
                  max(b[2] for b in boxes), max(b[3] for b in boxes)),
                 lambda x, y: min(s.distance(x, y) for s in shapes))


def intersect(a, b):
    return Shape((max(a.box[0], b.box[0]), max(a.box[1], b.box[1]),
                  min(a.box[2], b.box[2]), min(a.box[3], b.box[3])),
                 lambda x, y: max(a.distance(x, y), b.distance(x, y)))


def subtract(a, b):
    return Shape(a.box, lambda x, y: max(a.distance(x, y), -b.distance(x, y)))


def grow(shape, by):
    """The shape widened by `by` pixels on every side (narrowed when negative)."""
    x0, y0, x1, y1 = shape.box
    return Shape((x0 - by, y0 - by, x1 + by, y1 + by), lambda x, y: shape.distance(x, y) - by)


def stroke(shape, width):
    """A line of `width` along the shape's edge, half inside and half outside."""
    x0, y0, x1, y1 = shape.box
    half = width / 2
    return Shape((x0 - half, y0 - half, x1 + half, y1 + half),
                 lambda x, y: abs(shape.distance(x, y)) - half)


def ring(cx, cy, r, width):
    return stroke(circle(cx, cy, r), width)


def rotated(shape, cos, sin, cx, cy):
    """The shape turned about (cx, cy) by the angle of that cosine and sine (clockwise on
    screen for a positive sine)."""
    x0, y0, x1, y1 = shape.box
    corners = [(cx + cos * (x - cx) - sin * (y - cy), cy + sin * (x - cx) + cos * (y - cy))
               for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1))]
    box = (min(p[0] for p in corners), min(p[1] for p in corners),
           max(p[0] for p in corners), max(p[1] for p in corners))
    return Shape(box, lambda x, y: shape.distance(
        cx + cos * (x - cx) + sin * (y - cy), cy - sin * (x - cx) + cos * (y - cy)))
