"""The lava theme's colours, its basalt pillars and its river."""

import random

from kit import palette
from kit.occlusion import bake_occlusion
from kit.primitives import blob, box, circle, curve, lathe, sheet, slab, sphere, tube
from kit.shape import Shape, join

from . import valley
from .masonry import crystal, halo, polar, prism, ramp, underside

ASH = ("#dcc8b0", "#cfbaa6", "#e6d3b8", "#c4b0a0")
HEAT = "#e8531a"
CLIFF = ((-12, HEAT), (-9.5, "#6b2a24"), (-6, "#3d3042"), (0, "#6b5c70"))
SHADOW = (0.25, 0.1, 0.2)
COLUMN_SIDES = ("#241a28", "#493a50")
COLUMN_TOPS = ("#52445a", "#483c52", "#5c4b60")
OLD_BONE = ("#6b5650", "#c9b9a0")
RIVER_EDGE = "#ffd045"
RIVER_MIDDLE = "#ff8c1e"


def shaft(seed):
    """A bundle of basalt columns, red-hot at the foot."""
    dice = random.Random(seed)
    heights = (-12.4, -9.5, -6, -0.2)
    core = lathe([(2.3, -12.4), (2.1, -9.5), (2.1, -6), (2.3, -1.2), (2.95, -0.7), (2.95, -0.2)], 12, caps=False)
    for i in range(9):
        top = -dice.uniform(1.3, 3) if i % 2 else -dice.uniform(3.5, 5.5)
        column = lathe([(0.75, y) for y in (*heights[:3], top)], 5).drop(underside)
        core.add(column.drop(lambda centre, normal: normal.z < -0.5).move(z=2.2).turn(y=40 * i))
    return ramp(core, *CLIFF).mottle(0.1, seed)


def chain(path, link):
    """Flat links, each square to the last, along a list of points."""
    links = Shape()
    for i, (start, end) in enumerate(zip(path, path[1:])):
        length = (end - start).length * 0.68
        ring = lathe([(1, 0), (0.5, 0)], 6, caps=False, phase=0).turn(x=90).scale(link, length, 1).two_sided()
        links.add(ring.turn(y=35 + 90 * i).aim(end - start).place((start + end) / 2))
    return links


def pillar(seed):
    """The shaft under a spiked iron collar and a bed of embers, which glows between the paving."""
    collar = lathe([(2.95, -0.65), (3.08, -0.55), (3.08, -0.12), (2.98, -0.03), (2.8, -0.03), (2.78, -0.1)], 12, False)
    spikes = lathe([(0.2, 0), (0, 0.55)], 4, caps=False).gradient("#6b6278", palette.BONE)
    spikes = spikes.turn(x=75).move(0, -0.35, 2.95).around(6)
    embers = sheet(circle(2.85, 12, 0.5), -0.075).paint("#ff7a1f").glow()
    collar.gradient("#2b2433", "#6b6278")
    return bake_occlusion(shaft(seed) + collar, 0.9, 0.45, tint=SHADOW) + spikes + embers


def skull(size):
    """A horned skull that faces +z."""
    head = sphere((0.5, 0.45, 0.52), 6, 4).move(y=0.45) + box((0.5, 0.3, 0.5), taper=1.2).move(0, 0.17, 0.32)
    horn = tube(curve([(0.35, 0.6, 0), (1, 0.6, 0), (0.85, 1.25, 0.15)], 3), [0.16, 0.13, 0.08, 0], 4, caps=False)
    eye = blob((0.13, 0.12, 0.08), rough=0).paint("#ff8a2a").glow().move(0.2, 0.54, 0.39)
    eye.drop(lambda centre, normal: normal.z < -0.2)
    head.add(horn.both_sides()).drop(underside).gradient(*OLD_BONE, span=(-0.3, 0.7))
    return (head + eye.both_sides()).scale(size)


def bone(length):
    path = [(x * length / 2, 0.06, 0) for x in (-1, -0.7, 0.7, 1)]
    return tube(path, [0.11, 0.05, 0.05, 0.11], 4).paint(palette.BONE)


def ribcage():
    """What is left of something huge, lying along z."""
    ribs = Shape()
    for i, size in enumerate((0.75, 0.95, 1, 0.88, 0.66)):
        path = curve([(0.2, 0, 0), (2.8, 0, 0), (2.6, 3, 0), (0.7, 3.4, 0)], 4)
        rib = tube(path, [0.25, 0.27, 0.24, 0.16, 0], 4, caps=False)
        ribs.add(rib.both_sides().scale(size).move(z=i * 1.15))
    spine = tube([(0, 0.15, z) for z in range(-1, 8)], [0.25, 0.42] * 4 + [0], 4, caps=False)
    return (ribs + spine).gradient(*OLD_BONE, span=(-0.6, 2.5)) + skull(2).turn(y=160).move(z=-2)


def outcrop(height, seed, count=4, radius=1.0):
    """Six-sided columns that step down from the tallest."""
    dice = random.Random(seed)
    columns = prism(radius, height, COLUMN_SIDES, COLUMN_TOPS[seed % 3])
    for i in range(count - 1):
        column = prism(radius, height * dice.uniform(0.3, 0.85), COLUMN_SIDES, dice.choice(COLUMN_TOPS))
        columns.add(column.place(polar(radius * 1.76, 60 * (i + seed))))
    return columns.turn(y=seed * 17)


def fire_crystals(height, seed):
    shards = join(crystal(height * 0.2, height * share, "#b01e12", "#ffb03a", 4).turn(x=lean, y=seed * 50 + 130 * i)
                  for i, (share, lean) in enumerate(((1, 8), (0.7, 35), (0.55, 42))))
    return shards.mottle(0.15, seed).glow(0.85)


def crust(size, seed):
    """A cooled plate that rides on the lava."""
    plate = slab(circle(size, 5), -0.1, 0.22, 0.18).jitter((size * 0.2, 0, size * 0.2), seed)
    return plate.gradient("#d9400f", "#3a2630").turn(y=seed * 40)


def lit_by_river(shape):
    """Reddens whatever is low and near the lava."""
    def warmed(point, normal, colour):
        nearness = max(0, 1 - (abs(point.x - valley.river_x(point.z)) - 3.6) / 4.5) * max(0, 1 - point.y / 2.5)
        return palette.mix(colour, palette.rgba(HEAT, 0.2), min(1, nearness) ** 2 * 0.75)

    return shape.recolour(warmed)


def _fissure(side, z, seed):
    """A glowing crack that runs from the river into the bank."""
    dice = random.Random(seed)
    spine = [(valley.river_x(z) + side * (4 + 1.3 * i), z + dice.uniform(-0.8, 0.8), 0.3 * (1 - i / 6))
             for i in range(7)]
    points = [(x, 0.24, along + edge * width) for x, along, width in spine for edge in (-side, side)]
    crack = Shape(points, [(i, i + 1, i + 3, i + 2) for i in range(0, 12, 2)])
    return crack.recolour(lambda point, *_: palette.mix("#ff9a26", "#a8220f", (abs(point.x) - 4) / 8)).glow()


def _chain_posts(z):
    post = lathe([(0.75, 0), (0.5, 3.6), (0.7, 3.8), (0, 5)], 4, caps=False)
    post.gradient(*COLUMN_SIDES).move(x=6.4).both_sides()
    span = chain(curve([(-6, 3.5, 0), (0, 0.2, 0), (6, 3.5, 0)], 13), 0.36).paint("#3a3040")
    return (post + span).move(valley.river_x(z), 0, z)


def stretch(seed):
    """Thirty units of the gorge under the path. Seed 0 has the skeleton and seed 1 the chain."""
    dice = random.Random(seed)
    ground = valley.banks([(3, -0.7, "#5c2a24"), (3.9, 0, "#42303a"), (5.4, 0.1, "#382c3a"), (8, 0.1, "#302636"),
                           (13, 0.1, "#29202e"), (55, 0.5, "#241b28")], 3)
    if seed:
        land, taken = ground + _chain_posts(18), [(6.4 * side + valley.river_x(18), 18, 1) for side in (-1, 1)]
    else:
        land, taken = ground + ribcage().turn(y=-12).move(7.4, 0.1, 19), [(7.2, z, 2.4) for z in (17, 20, 24)]
    for i, (x, z) in enumerate(valley.scatter(13, 8, 15, 1.9, taken, seed)):
        land.add(outcrop(dice.uniform(1.5, 3.5) + (abs(x) - 7) * 0.5, i).move(x, 0, z))
    for i, (x, z) in enumerate(valley.scatter(10, 17, 30, 2.8, taken, seed + 2)):
        land.add(outcrop(dice.uniform(5, 9), i, 3, 2).move(x, 0, z))
    for i, (x, z) in enumerate(valley.scatter(6, 4.4, 6.5, 0.8, taken, seed + 4)):
        land.add(outcrop(dice.uniform(0.7, 1.4), i, 2, 0.55).move(x, 0, z))
    lit_by_river(valley.bake_stretch(land, SHADOW))
    for i, (x, z) in enumerate(valley.scatter(6, 5.5, 11, 0.5, taken, seed + 6)):
        land.add((fire_crystals(dice.uniform(1, 1.8), i) + halo(0, 1.5, 6, HEAT, 0.45, 0).move(y=0.25)).move(x, 0, z))
    for i, (x, z) in enumerate(valley.scatter(7, 0.3, 2.4, 0.9, taken, seed + 8)):
        land.add(crust(dice.uniform(0.5, 1.1), i).move(x, -0.35, z))
    land.add(*(_fissure((-1) ** i, 3 + 7.5 * i, seed * 4 + i) for i in range(4)))
    return land + valley.river(4.2, -0.35, RIVER_EDGE, RIVER_MIDDLE, "Lava")
