"""The route check and the map picture of a world built by tools/gen_world_scenes.py.

Both read what the generator registered while it built the world's venues: every waypoint
route with the venue that owns it, the places of service and the spawn points, beside the
layout's footprints, roads and footpaths.
"""

import math

import world_layouts as layouts

MAX_GAP = 0.5  # metres between the end of one leg and the start of the next


def segment_crosses(a, b, footprint):
    """Whether the segment a-b runs through the inside of the footprint (touching its edge
    does not count)."""
    cx, cz, w, d = footprint
    eps = 1e-6
    lo_x, hi_x, lo_z, hi_z = cx - w / 2 + eps, cx + w / 2 - eps, cz - d / 2 + eps, cz + d / 2 - eps
    t0, t1 = 0.0, 1.0
    dx, dz = b[0] - a[0], b[1] - a[1]
    for p, q in ((-dx, a[0] - lo_x), (dx, hi_x - a[0]), (-dz, a[1] - lo_z), (dz, hi_z - a[1])):
        if p == 0:
            if q <= 0:
                return False
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 >= t1:
            return False
    return True


def check_routes(world):
    """Every fault of the world's routes, as lines; none when the layout holds."""
    faults = []
    buildings = list(world.buildings())
    for name, (owner, points) in sorted(world.routes.items()):
        if len(points) < 2:
            faults.append("%s: a route needs two points" % name)
        for a, b in zip(points, points[1:]):
            for building, footprint in buildings:
                if building != owner and segment_crosses(a, b, footprint):
                    faults.append("%s: %s-%s crosses %s" % (name, a, b, building))
    chains = dict(layouts.VISIT_CHAINS)
    chains.update(layouts.CHAINS_BY_WORLD[world.kind])
    lot = world.layout["venues"]["ParkingLot"][2]
    for chain, names in sorted(chains.items()):
        missing = [n for n in names if n not in world.routes]
        if missing:
            faults.append("%s: no route %s" % (chain, ", ".join(missing)))
            continue
        legs = [world.routes[n][1] for n in names]
        for (first, a), (second, b) in zip(zip(names, legs), zip(names[1:], legs[1:])):
            gap = math.dist(a[-1], b[0]) - layouts.WAITING_GAPS.get((first, second), 0)
            if abs(gap) > MAX_GAP:
                faults.append("%s: %.1f m gap from %s to %s" % (chain, gap, first, second))
        end = legs[-1][-1]
        if chain in layouts.HOMEWARD and not inside(end, lot):
            faults.append("%s: ends at %s, not in the parking lot" % (chain, end))
    return faults


def inside(p, footprint):
    cx, cz, w, d = footprint
    return abs(p[0] - cx) <= w / 2 and abs(p[1] - cz) <= d / 2


# ---------------------------------------------------------------------------
# The map picture
# ---------------------------------------------------------------------------

ROUTE_COLOURS = ["#c0392b", "#2471a3", "#1e8449", "#b9770e", "#7d3c98", "#117a65", "#a04000",
                 "#2e4053"]


def svg(world):
    gx, gz, gw, gd = world.layout["ground"]
    scale = 5
    left, top = gx - gw / 2, gz + gd / 2

    def p(x, z):
        return "%.1f,%.1f" % ((x - left) * scale, (top - z) * scale)

    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" font-family="sans-serif"'
           ' font-size="9">' % (gw * scale, gd * scale),
           '<rect width="100%" height="100%" fill="#eef3e2"/>']
    for name, (_, kind, (cx, cz, w, d), _) in world.layout["venues"].items():
        fill = "#b8b8b8" if kind == "building" else "#d5e8c0"
        x, y = p(cx - w / 2, cz + d / 2).split(",")
        out.append('<rect x="%s" y="%s" width="%.1f" height="%.1f" fill="%s" stroke="#555"/>'
                   % (x, y, w * scale, d * scale, fill))
        out.append('<text x="%s" y="%s">%s</text>' % (x, float(y) + 10, name))
    for lines, colour in ((world.layout["roads"], "#777"), (world.layout["footpaths"], "#d9c79e")):
        for _, width, points in lines:
            out.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="%.1f" '
                       'stroke-opacity="0.6"/>' % (" ".join(p(*q) for q in points), colour,
                                                   width * scale))
    owners = sorted({owner for owner, _ in world.routes.values()})
    for name, (owner, points) in sorted(world.routes.items()):
        colour = ROUTE_COLOURS[owners.index(owner) % len(ROUTE_COLOURS)]
        out.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="1.2">'
                   '<title>%s</title></polyline>' % (" ".join(p(*q) for q in points), colour, name))
    for x, z in world.seats:
        out.append('<circle cx="%s" cy="%s" r="1.5" fill="#222"/>' % tuple(p(x, z).split(",")))
    for x, z in world.spawns:
        out.append('<circle cx="%s" cy="%s" r="4" fill="none" stroke="#c0392b"/>'
                   % tuple(p(x, z).split(",")))
    out.append("</svg>")
    return "\n".join(out) + "\n"
