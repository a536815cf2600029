"""The forest's colours, its pillars and its valley."""

import random

from kit import palette
from kit.occlusion import bake_occlusion
from kit.primitives import circle, sheet, tube
from kit.shape import Shape, join

from . import plants, valley
from .masonry import arch, broken_column, crag, fringe, halo, polar, ramp, rock, underside

FLAGSTONES = ("#ecd9ae", "#e3cc9e", "#f0e1bb", "#dcc497")
TURF = ("#4a8f3a", "#8cc63f")
DEPTHS = "#1f5a5c"
CLIFF = ((-12, DEPTHS), (-6.5, "#55776e"), (-2.5, "#9c9277"), (0, "#bfa67c"))
SHADOW = (0.1, 0.25, 0.4)
CROWNS = (("#17564d", "#4a9e52"), ("#185a52", "#3a9463"), ("#23604a", "#6fac48"))
NEEDLES = ("#124a4c", "#2f8a68")
RUIN = "#7f9c94"
PETALS = (palette.WHITE, "#ff9ec4", "#ffe066")


def shaft(seed):
    """Weathered drums of stone under a tile's cap."""
    profile = [(2.9, -12.3), (2.3, -9.5), (2.2, -6.4), (2.45, -6), (2.3, -3.6), (2.6, -3.2), (2.5, -1.6), (2.85, -1.2),
               (2.85, -0.2)]
    return ramp(crag(profile, 9, seed, 0.09), *CLIFF).mottle(0.07, seed)


def pillar(seed):
    """The shaft with its mossy cap and ivy, ready for paving."""
    dice = random.Random(seed)
    moss = fringe(3.02, [dice.uniform(0.6, 1.1) if i % 2 else 0.35 for i in range(18)], TURF).move(y=-0.07)
    vines = join(plants.ivy(dice.uniform(1.8, 3.4), seed + i, 0.45).move(0, -0.7, 2.98).turn(y=90 * i + seed * 20)
                 for i in range(4))
    return bake_occlusion(shaft(seed) + moss, 1.0, 0.45, tint=SHADOW) + vines


def _ruins():
    gate = arch(1.3, 2.2, 0.8, (RUIN, "#73918b"), 1, stones=5, bevel=0).drop(underside)
    gate.paint("#4f9455", lambda centre, normal: normal.y > 0.9)
    columns = [broken_column(0.55, height, RUIN, "#4f9455", i).move(x, 0, z)
               for i, (x, z, height) in enumerate(((-6.2, 6, 3.2), (-6.6, 9, 1.6), (-4.2, 3.6, 1)))]
    log = tube([(-2.6, 0.35, 0), (2.8, 0.45, 0.6)], [0.45, 0.36], 6).paint("#5c4a3a")
    log.paint("#4f8a4a", lambda centre, normal: normal.y > 0.8).move(valley.river_x(14), 0, 14)
    return join([gate.turn(y=25).move(5.6, 0, 22), log, *columns]), [(5.6, 22, 2), (-6.2, 6, 1), (-6.6, 9, 1)]


def _woods(taken):
    dice = random.Random(3)
    woods = Shape()
    for i, (x, z) in enumerate(valley.scatter(8, 8, 12, 2.3, taken, 1)):
        tree = plants.broadleaf(dice.uniform(5, 6.6), CROWNS[i % 3], i, lobes=2)
        woods.add(tree.drop(underside).move(x, 0, z))
    for i, (x, z) in enumerate(valley.scatter(22, 8, 19, 1.45, taken, 2)):
        woods.add(plants.pine(dice.uniform(5, 8), NEEDLES, i).move(x, 0, z))
    for i, (x, z) in enumerate(valley.scatter(18, 18, 32, 2.2, taken, 3)):
        woods.add(plants.bush(dice.uniform(3.2, 4.4), CROWNS[i % 3], i).move(x, 1.5, z))
    return woods


def _undergrowth(taken):
    dice = random.Random(5)
    growth = Shape()
    for i, (x, z) in enumerate(valley.scatter(8, 4, 7.5, 0.7, taken, 4)):
        growth.add(plants.bush(dice.uniform(0.7, 1.3), CROWNS[i % 3], i, 2).move(x, 0, z))
    for i, (x, z) in enumerate(valley.scatter(10, 1.2, 2.8, 0.6, taken, 5)):
        growth.add(rock(dice.uniform(0.4, 0.85), "#6c8f8f", i).move(x, -0.25, z))
    for i, (x, z) in enumerate(valley.scatter(12, 3.2, 7, 0.3, taken, 6)):
        petal = sheet(circle(0.13, 4), 0.25).paint(("#bfe3dc", "#c99ad0", "#d6d678")[i % 3])
        clump = join(petal.copy().place(polar(dice.uniform(0.2, 0.7), 120 * k + 40 * i)) for k in range(3))
        growth.add(clump.move(x, 0, z))
    return growth


def stretch():
    """Thirty units of the valley under the path."""
    ground = valley.banks([(1.4, -0.6, "#3d7a74"), (2.4, -0.05, "#6f9678"), (3.3, 0, "#3c8558"), (5.5, 0, "#347a52"),
                           (8.5, 0.1, "#256650"), (13, 0.2, "#1b544a"), (55, 0.5, "#1b544a")], 1)
    ruins, taken = _ruins()
    land = valley.bake_stretch(join([ground, ruins, _woods(taken), _undergrowth(taken)]), SHADOW)
    wisp = halo(0, 1, 8, "#c8f0ea", 0.3, 0, "Translucent")
    mist = join(wisp.copy().place((x, y, z), scale=(5, 1, 2.6)) for x, y, z in ((-5, 4.2, 15), (6, 3.8, 28)))
    return land + valley.river(2.7, -0.3, "#9ae6dc", "#48b0c8", "Water") + mist
