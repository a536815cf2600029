"""The time trial: crystal pillars over a starry void, with clockwork rings turning in it."""

import random
from math import pi, sin

from kit import motion, palette, scene
from kit.palette import CYAN, MAGENTA
from kit.primitives import box, circle, lathe, sheet, star
from kit.shape import Shape
from scenery import tiles, valley
from scenery.masonry import band, cells, crystal, paving, ramp, ring_cells

OPAL = ("#e4e6ff", "#d3dcff", "#ece2ff", "#c9d3fa")
VOID = "#150f42"
# The strip starts a little behind its origin, because the hero starts right above the first piece's origin.
STRIP_START_Z = -5
TURN_SECONDS = 24
# Each ring's place, tilt, radius, colour and way of turning.
RINGS = (
    ((-5, 1.2, 4), (-6, 0, -8), 5.2, CYAN, 1),
    ((6.5, 1.4, 18), (-8, 0, 10), 6, MAGENTA, -1),
    ((-8, 1, 20), (0, 0, -10), 3, "#ffd86b", -1),
)


def shaft(light, seed):
    """One great crystal, point down, with smaller ones growing from it."""
    dice = random.Random(seed)
    body = lathe([(0, -12), (1.3, -8.5), (2.1, -4), (2.85, -1.1), (2.9, -0.2)], 8, caps=False)
    body.jitter((0.1, 0.15, 0.1), seed)
    ramp(body, (-12, VOID), (-7, "#3a2a9c"), (-3.5, "#5f52d9"), (0, palette.mix("#7a78f0", light, 0.45)))
    for i in range(6):
        shard = crystal(0.5, dice.uniform(1.8, 2.8), "#4636b8", light, 4).turn(x=dice.uniform(128, 150))
        body.add(shard.move(0, -dice.uniform(1.2, 3.2), 1.8).turn(y=60 * i + dice.uniform(0, 30)))
    return body.mottle(0.18, seed).glow(0.5)


def pillar(light, seed):
    rim = lathe([(2.85, -0.6), (3.06, -0.4), (3.06, -0.1), (2.96, -0.03), (2.8, -0.03), (2.78, -0.1)], 16, caps=False)
    bed = sheet(circle(2.85, 16, 0.5), -0.07) + lathe([(3.08, -0.32), (3.08, -0.2)], 16, caps=False)
    orbit = band(3.2, 3.28, 24, -2).paint(light).glow().turn(x=7, y=seed * 100)
    return shaft(light, seed) + rim.gradient("#3d3496", "#9a96f0") + bed.paint(light).glow() + orbit


def tile_shapes():
    hours = sheet([(0, 2.1), (0.1, 2.38), (0, 2.62), (-0.1, 2.38)], 0.01).paint("#7a6fe0").around(12)
    hands = sheet([(0, -0.25), (0.16, 0), (0, 1.6), (-0.16, 0)], 0.01).paint("#a9a6f0")
    dial = paving([circle(1.9, 12, 0.5)] + ring_cells(1.9, 2.8, 12, 1, 0.5), OPAL, 0, gap=0.015)
    yield pillar(CYAN, 0) + dial + hours + hands + hands.copy().scale(0.7).turn(y=120).move(y=0.01)

    facets = cells(circle(2.8, 16, 0.5), [(0, 0), *circle(1.7, 8), *circle(2.5, 8, 0.5)])
    yield pillar(MAGENTA, 1) + paving(facets, OPAL, 1, gap=0.015) + sheet(star(0.7, 0.25, 4), 0.01).paint("#d5a6f0")

    honeycomb = cells(circle(2.8, 16, 0.5), [(0, 0), *circle(1.9, 6)])
    stars = sheet(star(0.34, 0.14), 0.01).move(x=1.9).around(6) + sheet(star(0.6, 0.25), 0.01)
    yield pillar("#7dffd0", 2) + paving(honeycomb, OPAL, 2, gap=0.02) + stars.paint("#a9b4f0")


def nebula():
    """The void's floor: clouds of colour whose pattern repeats with the strip."""
    columns = [-55, -30, *range(-21, 22, 3), 30, 55]
    width = len(columns)
    points = [(x, 0, valley.LENGTH * row / valley.ROWS) for row in range(valley.ROWS + 1) for x in columns]
    faces = [(i, i + width, i + width + 1, i + 1) for i in range(width * valley.ROWS) if (i + 1) % width]

    def colour(point, *_):
        turn = 2 * pi * point.z / valley.LENGTH
        violet = max(0, sin(point.x * 0.24 + turn) * sin(point.x * 0.13 - turn + 1))
        blue = max(0, sin(point.x * 0.2 - turn + 3.6) * sin(point.x * 0.1 + 2 * turn))
        return palette.mix(palette.mix(VOID, "#6a2196", violet * 0.9), "#15579e", blue * 0.8)

    return Shape(points, faces).recolour(colour).glow()


def starfield():
    dice = random.Random(1)
    stars = Shape()
    for i in range(190):
        bright = i % 8 == 0
        outline = star(dice.uniform(0.3, 0.5), 0.09, 4) if bright else circle(dice.uniform(0.05, 0.11), 4)
        hue = dice.choice((palette.WHITE, CYAN, "#ffb3f0"))
        speck = sheet(outline).paint(palette.mix(hue, VOID, dice.uniform(0, 0.45)))
        stars.add(speck.turn(x=-25).move(dice.uniform(-22, 22), dice.uniform(0.3, 5), dice.uniform(0, valley.LENGTH)))
    return stars.glow()


def islet(size, light, seed):
    """A floating rock that bears crystals."""
    dice = random.Random(seed)
    base = lathe([(0, -1.5), (0.75, -0.6), (1, -0.1), (0.8, 0.1), (0, 0.15)], 6)
    base.jitter(0.1, seed).gradient(VOID, "#4a3ca8")
    shards = crystal(0.32, 1.9, "#3a2a9c", light)
    for i in range(3):
        shards.add(crystal(0.22, dice.uniform(0.8, 1.3), "#3a2a9c", light, 4).turn(x=30).move(z=0.25).turn(y=120 * i))
    return (base.mottle(0.12, seed) + shards.mottle(0.2, seed).glow(0.7)).turn(y=seed * 40).scale(size)


def clockwork_ring(radius, light, teeth):
    dim = palette.mix(light, VOID, 0.62)
    cogs = box((radius * 0.13, 0.2, radius * 0.12)).drop(lambda centre, normal: normal.y < 0.5).move(z=radius * 1.04)
    marks = sheet([(0, 0.6), (0.035, 0.68), (0, 0.76), (-0.035, 0.68)]).scale(radius).around(teeth // 2)
    bright = band(radius * 0.84, radius * 0.88, 24) + marks
    return ((band(radius * 0.88, radius, 24) + cogs.around(teeth) + band(radius * 0.5, radius * 0.53, 16)).paint(dim)
            + bright.paint(palette.mix(light, VOID, 0.25))).glow()


def export_strip():
    scene.reset()
    dice = random.Random(2)
    void = nebula() + starfield()
    taken = []
    for i, (x, z) in enumerate(valley.scatter(14, 7.5, 21, 2.6, taken, 4)):
        void.add(islet(dice.uniform(0.9, 1.9), (CYAN, MAGENTA, "#9d8cff")[i % 3], i).move(x, dice.uniform(3, 5.5), z))
    for name, half in zip(("Void", "VoidFar"), valley.halves(void)):
        scene.mesh(name, half, at=(0, 0, STRIP_START_Z))
    for at, tilt, radius, light, way in RINGS:
        ring = scene.mesh("Ring", clockwork_ring(radius, light, 16), scene.empty("RingMount", at=at, turn=tilt))
        scene.clip(ring, "Idle", TURN_SECONDS, turn=motion.spin((0, 360 * way, 0), TURN_SECONDS))
    scene.export("TimeTrial/TimeTrialBackground")


for number, shape in enumerate(tile_shapes()):
    tiles.export_tile(f"TimeTrial/TargetTile{number}", shape)
tiles.export_waypoint("TimeTrial/Waypoint", pillar(CYAN, 4), OPAL, "#2b2185", CYAN)
tiles.export_wheel("TimeTrial/WheelOfFortuneTile", shaft(MAGENTA, 5))
export_strip()
