"""The ground of a scenery strip: two banks and the river that winds between them.

A stretch is built about the path's centre line with the ground at y 0, from z 0 to `LENGTH`; its ends match.
"""

import random
from math import pi, sin

from kit.occlusion import bake_occlusion
from kit.shape import Shape

LENGTH = 30
ROWS = 12
GROUND_Y = -12


def river_x(z):
    turn = 2 * pi * z / LENGTH
    return 1.9 * sin(turn) + 0.7 * sin(2 * turn + 1)


def _grid(section, rough, seed):
    """Sweeps (x, y, colour) stations along the river; the farther out a station, the less it follows the bends."""
    dice = random.Random(seed)
    nudges = [[[dice.uniform(-size, size) for size in rough] for _ in section] for _ in range(ROWS)]
    points, faces, width = [], [], len(section)
    for row in range(ROWS + 1):
        z = LENGTH * row / ROWS
        for (x, y, _), (dx, dy, dz) in zip(section, nudges[row % ROWS]):
            points.append((x + dx + river_x(z) * max(0, 1 - abs(x) / 20), y + dy, z + dz))
    for row in range(ROWS):
        for i in range(row * width, (row + 1) * width - 1):
            faces += [(i, i + width, i + 1), (i + 1, i + width, i + width + 1)]
    grid = Shape(points, faces)
    colours = {tuple(point): section[i % width][2] for i, point in enumerate(grid.points)}
    return grid.recolour(lambda point, *_: colours[tuple(point)])


def banks(section, seed):
    """Both banks, from one bank's stations listed from the water outward."""
    left = [(-x, y, colour) for x, y, colour in section[::-1]]
    rough = (0.4, 0.1, 0.6)
    return (_grid(left, rough, seed) + _grid(section, rough, seed + 1)).mottle(0.035, seed)


def river(half_width, y, edge, middle, material):
    """Its texture repeats every 10 units and flows along v."""
    section = [(-half_width, y, edge), (-half_width / 3, y, middle), (half_width / 3, y, middle), (half_width, y, edge)]
    return _grid(section, (0, 0, 0), 0).material(material).glow().uv(lambda p: ((p.x - river_x(p.z)) / 10, p.z / 10))


def scatter(count, near, far, spacing, taken, seed):
    """Free (x, z) spots on alternate banks, between two distances from the river; they join the `taken` ones."""
    dice = random.Random(seed)
    spots = []
    for _ in range(count * 200):
        z = dice.uniform(0, LENGTH)
        x = (-1) ** len(spots) * dice.uniform(near, far) + river_x(z) * (1 if near < 6 else 0.4)
        gaps = (((x - tx) ** 2 + min(abs(z - tz), LENGTH - abs(z - tz)) ** 2) ** 0.5 - room for tx, tz, room in taken)
        if len(spots) < count and all(gap > spacing for gap in gaps):
            spots.append((x, z))
            taken.append((x, z, spacing))
    return spots


def bake_stretch(shape, tint):
    """Occlusion that also counts the stretches before and after."""
    neighbours = [shape.copy().move(z=offset) for offset in (-LENGTH, LENGTH)]
    return bake_occlusion(shape, 3.5, 0.7, neighbours, tint)


def halves(stretch):
    """The near and the far half of a stretch, by where each face lies.

    A stretch is as wide as the view and deeper than half of it, so as one mesh it is nearly always partly in view;
    as two, the camera leaves out the half behind it and the one that only the interface's top bar would cover.
    """
    middle = LENGTH / 2
    near = stretch.copy().drop(lambda centre, normal: centre.z >= middle)
    far = stretch.copy().drop(lambda centre, normal: centre.z < middle)
    return near, far


def sides(half, edge):
    """The river's own band of a half, out to `edge` either side of the centre line, and each bank beyond it.

    Where the camera looks along the path at a slant, as it does on the way into the lava arena, a half as wide as the
    view is nearly always partly in view; cut in three, the banks that lie beside the view are left out.
    """
    left = half.copy().drop(lambda centre, normal: centre.x >= -edge)
    middle = half.copy().drop(lambda centre, normal: abs(centre.x) > edge)
    right = half.copy().drop(lambda centre, normal: centre.x <= edge)
    return left, middle, right
