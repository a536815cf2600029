"""Stonework: paving, pillars, rocks and ruins."""

import random
from math import cos, pi, radians, sin, sqrt

from mathutils import Vector

from kit.occlusion import GOLDEN_ANGLE
from kit.palette import mix, rgba, shade
from kit.primitives import blob, box, circle, inset, lathe, loft, sheet, slab
from kit.shape import join


def polar(radius, degrees, y=0.0):
    """The point that far from the y axis, at a bearing from +z towards +x."""
    return radius * sin(radians(degrees)), y, radius * cos(radians(degrees))


def underside(centre, normal):
    return normal.y < -0.4


def ramp(shape, *stops):
    """Paints by height, through (y, colour) stops listed from the bottom up."""
    def colour(point, *_):
        for (low, below), (high, above) in zip(stops, stops[1:]):
            if point.y <= high:
                return mix(below, above, (point.y - low) / (high - low))
        return stops[-1][1]

    return shape.recolour(colour)


def sunflower(count, radius, seed):
    """Evenly but irregularly spread points in a disc."""
    dice = random.Random(seed)
    spread = [(radius * sqrt((i + 0.3) / count), i * GOLDEN_ANGLE + dice.uniform(-0.15, 0.15)) for i in range(count)]
    return [(reach * cos(angle), reach * sin(angle)) for reach, angle in spread]


def cells(outline, sites):
    """Splits a convex outline into the cells that lie nearest to each site."""
    sites = [Vector(site) for site in sites]
    found = []
    for site in sites:
        cell = [Vector(point) for point in outline]
        for other in sites:
            if other is not site:
                cell = _cut(cell, (site + other) / 2, site - other)
        found.append([tuple(point) for i, point in enumerate(cell) if (point - cell[i - 1]).length > 0.22])
    return [cell for cell in found if len(cell) > 2]


def _cut(cell, middle, inward):
    kept = []
    for a, b in zip(cell, cell[1:] + cell[:1]):
        depth_a, depth_b = (a - middle).dot(inward), (b - middle).dot(inward)
        if depth_a >= 0:
            kept.append(a)
        if depth_a * depth_b < 0:
            kept.append(a.lerp(b, depth_a / (depth_a - depth_b)))
    return kept


def ring_cells(inner, outer, count, steps=2, phase=0.0):
    """The outlines of the segments of a ring."""
    def arc(radius, i):
        angles = [2 * pi * (i + phase + step / steps) / count for step in range(steps + 1)]
        return [(radius * sin(angle), radius * cos(angle)) for angle in angles]

    return [arc(outer, i) + arc(inner, i)[::-1] for i in range(count)]


def paving(outlines, colours, seed, gap=0.04, bevel=0.1):
    """Bevelled stones whose tops lie at y 0."""
    dice = random.Random(seed)
    stones = []
    for outline in outlines:
        colour = shade(dice.choice(colours), dice.uniform(0.96, 1.03))
        stones.append(slab(inset(outline, gap), -bevel, 0, bevel).gradient(shade(colour, 0.8), colour))
    return join(stones)


def band(inner, outer, sides, y=0.0):
    """A flat ring that looks up."""
    return lathe([(outer, y), (inner, y)], sides, caps=False)


def halo(inner, outer, sides, colour, inner_alpha, outer_alpha, material="Glow"):
    """A flat ring of light or mist that fades from one edge to the other."""
    def fade(point, *_):
        return rgba(colour, inner_alpha if point.length < (inner + outer) / 2 else outer_alpha)

    return band(inner, outer, sides).recolour(fade).material(material)


def crag(profile, sides, seed, rough=0.15):
    """A roughened column of (radius, y) pairs, open at both ends."""
    return lathe(profile, sides, caps=False).jitter((rough, rough * 1.5, rough), seed)


def rock(size, colour, seed):
    lump = blob((size, size * 0.7, size * 0.9), rough=0.22, seed=seed).turn(y=seed * 47).drop(underside)
    return lump.gradient(shade(colour, 0.7), colour).move(y=size * 0.2)


def prism(radius, height, side, top, sides=6):
    """A basalt column standing on the origin."""
    column = slab(circle(radius, sides), 0, height).gradient(*side)
    return column.paint(top, lambda centre, normal: normal.y > 0.9)


def crystal(radius, height, low, high, sides=5):
    return lathe([(radius * 0.7, 0), (radius, height * 0.68), (0, height)], sides, caps=False).gradient(low, high)


def broken_column(radius, height, colour, cap, seed):
    plinth = slab(circle(radius * 1.9, 4, 0.5), 0, radius * 0.7).paint(shade(colour, 0.9))
    shaft = lathe([(radius, 0), (radius * 0.9, height)], 7).drop(underside).gradient(shade(colour, 0.75), colour)
    shaft.mottle(0.07, seed).paint(cap, lambda centre, normal: normal.y > 0.9)
    return plinth + shaft.warp(lambda p: (p.x, p.y + p.x * 0.45 * (p.y > 0), p.z)).turn(y=seed * 70)


def arch(radius, spring, thickness, colours, seed, stones=7, bevel=0.07):
    """A gateway across x; its round head, of inner `radius`, starts at the height `spring`."""
    dice = random.Random(seed)
    middle = radius + thickness / 2
    courses = max(1, round(spring / thickness))
    blocks = []
    for side in (-1, 1):
        for i in range(courses):
            width = thickness * (1.25 if i in (0, courses - 1) else dice.uniform(0.95, 1.08))
            blocks.append(box((width, spring / courses, width), bevel).turn(y=dice.uniform(-5, 5))
                          .move(side * middle, (i + 0.5) * spring / courses))
    for i in range(stones):
        size = thickness * (1.3 if i == stones // 2 else 1)
        wedge = box((pi * (middle - size / 2) / stones, size, size), bevel, (middle + size / 2) / (middle - size / 2))
        wedge.warp(lambda p: (p.x, p.y, max(-size / 2, min(size / 2, p.z))))
        blocks.append(wedge.move(y=middle).turn(z=180 * (i + 0.5) / stones - 90).move(y=spring))
    return join(block.paint(dice.choice(colours)) for block in blocks)


def fringe(radius, drops, colours):
    """A cap's skirt that hangs from y 0 by each of `drops` in turn, all the way round."""
    count = len(drops)
    hem = [polar(radius + 0.03, 360 * i / count, -drop) for i, drop in enumerate(drops)]
    shoulder = [polar(radius + 0.06, 360 * i / count, -0.12) for i in range(count)]
    top = [polar(radius - 0.15, 360 * i / count) for i in range(count)]
    skirt = loft([hem, shoulder, top], caps=False) + sheet([(x, z) for x, _, z in top])
    return skirt.gradient(*colours, span=(-0.7, 0))
