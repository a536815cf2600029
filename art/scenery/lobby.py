"""The start platform as the lobby sees it: a ruined gate on a high plateau, before painted mountains.

Built in world coordinates, with the hero on the origin and the lobby's camera on +z.
"""

import random
from math import sin

from kit import palette
from kit.occlusion import bake_occlusion
from kit.primitives import box, extrude, lathe, sphere, star
from kit.shape import Shape, join

from . import arena, forest, plants, tiles
from .masonry import arch, broken_column, crag, fringe, paving, polar, ramp, ring_cells, rock

SUNLIT_CROWNS = (("#2f8548", "#a5d84a"), ("#2a7d50", "#7cc850"), ("#d9688f", "#ffc4d6"))
GATE_STONES = ("#ecd9b0", "#dcc8a0", "#f3e4c0", "#d4c4a4")
GATE_Z = -6.7
BRAZIER = (2.15, 0, -3.1)
HAZE = "#d6f2e6"
# Nearer than the fog begins, so that the sky keeps its colours.
SKY_RADIUS = 22


def _mesa(radius, seed):
    dice = random.Random(seed)
    profile = [(radius * share, y) for share, y in ((1.1, -12.3), (0.85, -8), (0.82, -4), (0.95, -1.6), (0.96, -0.2))]
    cliff = ramp(crag(profile, 12, seed, radius * 0.03), *forest.CLIFF).mottle(0.07, seed)
    return cliff + fringe(radius, [dice.uniform(0.4, 1.2) for _ in range(24)], forest.TURF).move(y=-0.07)


def plaza():
    """The part that the run's camera sees too."""
    dice = random.Random(2)
    stones = paving(ring_cells(1.92, 2.9, 12) + ring_cells(2.9, 3.6, 18, phase=0.4) + ring_cells(3.6, 4.25, 22),
                    forest.FLAGSTONES, 1, gap=0.03, bevel=0.07)
    fires = arena.brazier(GATE_STONES[0]).place(BRAZIER).both_sides()
    floor = _mesa(4.85, 1) + bake_occlusion(stones + fires, 0.7, 0.4) + tiles.seal(GATE_STONES, "#4f9f9c", "#b8fff0")
    for i in range(16):
        floor.add(plants.tuft(dice.uniform(0.25, 0.42), i).place(polar(4.45, 23 * i + dice.uniform(0, 12), -0.07)))
        floor.add(plants.flower(0.13, forest.PETALS[i % 3]).place(polar(4.55, 23 * i + 15)))
    for i, bearing in enumerate((30, 150, 210, 330, 120, 240)):
        floor.add(plants.tuft(0.2, i, 5).place(polar(1.95 if i % 3 == 0 else 2.9, bearing, -0.05)))
    return floor


def _banner():
    cloth = extrude([(-0.3, 0), (-0.3, -1.5), (0, -1.25), (0.3, -1.5), (0.3, 0)], 0.04).gradient("#a81f35", "#e8434a")
    trim = box((0.8, 0.08, 0.1), 0.02) + extrude(star(0.2, 0.09), 0.08).move(y=-0.6)
    return cloth + trim.paint(palette.GOLD)


def _gate():
    steps = join(box((6 - i * 0.6, 0.22, 3.4 - i), 0.06).paint(GATE_STONES[i]).move(0, 0.04 + i * 0.2)
                 for i in range(3))
    gate = arch(1.55, 2.75, 0.72, GATE_STONES, 3, stones=9).move(y=0.5)
    gem = lathe([(0.24, 0), (0.14, 0.12)], 4, phase=0).turn(x=90).scale(1, 1.35, 1).gradient("#19b5c9", "#c8fff6")
    dressing = gem.glow().move(0, 5.18, 0.47) + _banner().move(1.91, 3.0, 0.52).both_sides()
    creepers = ((-1.35, 4.9, 1.3), (-0.85, 5.3, 0.8), (-1.85, 4.3, 0.9), (1.2, 5, 1), (1.75, 4.4, 1))
    for i, (x, y, length) in enumerate(creepers):
        dressing.add(plants.ivy(length, i, 0.2).move(x, y, 0.4))
        dressing.add(plants.foliage(0.34, SUNLIT_CROWNS[0], i).move(x * 1.05, y + 0.12, 0.14))
    return (steps + gate + dressing).move(z=GATE_Z)


def _sunlit(shape):
    """The sun is high and to the side; a share of self-light keeps the faces that the lobby sees cheerful."""
    bake_occlusion(shape, 0.7, 0.45, tint=(0.35, 0.3, 0.45))
    return shape.recolour(lambda point, normal, colour: palette.rgba(colour, min(colour[3], 0.6)))


def lawn():
    """The plateau behind the plaza, and what is small on it."""
    dice = random.Random(8)
    turf = _mesa(7, 2).scale(1.45, 1, 0.62).move(0, -0.02, -6.3)
    turf.paint("#62a83c", lambda centre, normal: normal.y > 0.99)
    turf.add(_sunlit(join([broken_column(0.4, 1.7, GATE_STONES[1], palette.MOSS, 2).move(-5.2, -0.1, -4.6),
                           rock(0.4, "#b5b3a3", 1).move(-2.7, 0, -4.5),
                           plants.toadstool(0.36).move(2.6, -0.1, -4.3),
                           plants.toadstool(0.22).move(2.25, -0.1, -4.45)])))
    for i in range(12):
        for plant in (plants.tuft(0.4, i), plants.flower(0.14, forest.PETALS[i % 3])):
            turf.add(plant.move((-1) ** i * dice.uniform(2.6, 6.5), -0.1, dice.uniform(-5, -3.2)))
    return turf


def garden():
    """The gate and the trees behind the hero, all just out of the run camera's view."""
    parts = _gate()
    parts.add(plants.great_tree(7.2, SUNLIT_CROWNS[0], 3).move(-4.5, -0.1, -8.6),
              plants.great_tree(6.4, SUNLIT_CROWNS[2], 4).move(4.7, -0.1, -8.8),
              plants.broadleaf(5, SUNLIT_CROWNS[2], 5).move(-8.2, -0.1, -8.1),
              plants.broadleaf(5, SUNLIT_CROWNS[1], 6).move(8.2, -0.1, -8.1))
    for i, (x, z, size) in enumerate(((3.5, -5.9, 0.75), (-3.6, -6, 0.85), (3.3, -7.8, 1.1), (-3.2, -8, 1))):
        parts.add(plants.bush(size, SUNLIT_CROWNS[i % 2], i, 2).move(x, 0, z))
    return _sunlit(parts)


def garden_pieces():
    """The garden cut from left to right, by where each face lies, so that the run's camera leaves out what it does not
    see of it; the lobby's camera sees it whole."""
    whole = garden()
    edges = (-float("inf"), -6.3, -2.2, 2.2, 6.3, float("inf"))
    return [whole.copy().drop(lambda centre, normal, low=low, high=high: not low <= centre.x < high)
            for low, high in zip(edges, edges[1:])]


def _wall(radius, heights, low, high, foot):
    """A painted flat that curves round behind the gate; `heights` is its skyline from left to right."""
    count = len(heights)
    bearings = [110 + 140 * i / (count - 1) for i in range(count)]
    points = [polar(radius, bearing, y) for bearing, top in zip(bearings, heights) for y in (foot, top)]
    flat = Shape(points, [(i, i + 1, i + 3, i + 2) for i in range(0, 2 * count - 2, 2)])
    return flat.gradient(low, high)


def _peak(radius, height, seed):
    peak = lathe([(radius, 0), (radius * 0.55, height * 0.5), (radius * 0.25, height * 0.78), (0, height)], 7, False)
    peak.jitter((radius * 0.1, height * 0.05, 0), seed).gradient(HAZE, "#6f9fd0", span=(height * 0.15, height * 0.7))
    peak.paint("#f4fbff", lambda centre, normal: centre.y > height * 0.77)
    peak.recolour(lambda point, normal, colour: palette.mix(colour, "#5580b8", normal.x * 0.5 * point.y / height))
    return peak.drop(lambda centre, normal: normal.z < -0.3).scale(1, 1, 0.1)


def _cloud(size):
    puffs = ((0, 0.25, 0.62), (-0.7, 0.05, 0.45), (0.7, 0.08, 0.48), (1.25, -0.04, 0.28), (-1.2, -0.05, 0.26))
    cloud = join(sphere((radius, radius, 0.1), 10, 6).move(x, y) for x, y, radius in puffs)
    cloud.drop(lambda centre, normal: normal.z <= 0).warp(lambda p: (p.x, max(p.y, p.y * 0.3 - 0.08), p.z))
    return cloud.gradient("#cfe8f7", palette.WHITE, span=(-0.15, 0.35)).scale(size)


def vista():
    """Sky, clouds, mountains and wooded hills, all self-lit."""
    dice = random.Random(6)
    view = _wall(SKY_RADIUS, [2] * 13, "#6fb5ae", "#fdf3d0", -12) + _wall(SKY_RADIUS, [7] * 13, "#fdf3d0", "#8fd6f5", 2)
    view.add(_wall(SKY_RADIUS, [22] * 13, "#8fd6f5", "#2f86e0", 7))
    for bearing, y, size in ((170, 11.6, 1.5), (192, 12.6, 1.1), (184, 6.3, 0.9), (150, 9, 2), (215, 10, 2)):
        view.add(_cloud(size).move(0, y, -SKY_RADIUS + 0.7).turn(y=bearing - 180))
    for i, (bearing, height) in enumerate(((174, 6.6), (188, 5.2), (160, 6), (203, 7.5), (142, 8), (222, 6))):
        view.add(_peak(4, height, i).move(0, -1, -SKY_RADIUS + 1.2 + i % 2 * 0.4).turn(y=bearing - 180))
    for radius, level, colours in ((19.5, 0.9, ("#8fcfc0", "#86c7b4")), (18.5, -0.2, ("#2f7a70", "#5fb08c"))):
        skyline = [level + 0.5 * sin(i * 0.19 + radius) + (i % 2) * dice.uniform(0.25, 0.6) for i in range(161)]
        view.add(_wall(radius, skyline, *colours, -12))
    return view.glow()
