"""The treasure vault of the chest shop, seen from -z, and the pedestal on which a single chest is opened."""

import random

from mathutils import Vector

from kit import palette, scene
from kit.motion import wave
from kit.occlusion import bake_occlusion
from kit.palette import mix, shade
from kit.primitives import blob, box, extrude, lathe, star
from kit.shape import join
from scenery.masonry import band, crystal, halo, paving, polar, ring_cells, underside

PAINTED_LIGHT = Vector((-0.3, 0.8, -0.52)).normalized()
GLOOM = "#141728"
SLATE = ("#5663a0", "#4d5a96", "#5d6bab")
SANDSTONE = ("#e6d2a4", "#dcc594", "#eddcb4")
GOLD = ("#d98a16", "#ffe066")
CLOTH = ("#8c1f38", "#d23a4c")
FLOOR_Y = -0.7
WALL_Z = 7.2
DAIS_RADIUS = 5.3


def painted(shape):
    """The chest screens light everything flat white, so the form is painted in."""
    return shape.recolour(
        lambda point, normal, colour: shade(colour, 1 + (0.4 * normal.dot(PAINTED_LIGHT) - 0.32) * colour[3]))


def in_gloom(shape):
    """Sinks what is far from the dais into the colour of the camera's background."""
    def dimmed(point, _, colour):
        distance = Vector((point.x * 1.1, point.y * 0.9, (point.z - 1.5) * 0.85)).length
        return (*mix(colour, GLOOM, (distance - 4.5) / 6.5 * colour[3])[:3], colour[3])

    return shape.recolour(dimmed)


def dais(radius, height, sides):
    """Its top lies at y 0: a round carpet with a golden hem, in a ring of stones."""
    hem = radius * 0.84
    stones = paving(ring_cells(hem, radius, sides // 2), SANDSTONE, 3, radius * 0.006, radius * 0.014)
    drum = lathe([(radius * 1.03, -height), (radius * 1.03, -height * 0.7), (radius * 0.97, -height * 0.6),
                  (radius * 0.97, -radius * 0.012)], sides).drop(underside).gradient("#6b5a58", "#b9a27c")
    carpet = lathe([(hem, 0.004), (hem * 0.55, 0.004), (0, 0.004)], sides, caps=False)
    carpet.recolour(lambda point, *_: mix("#3d4f9e", "#232a63", point.length / hem))
    trim = band(hem * 0.96, hem * 1.01, sides, 0.012) + band(hem * 0.9, hem * 0.915, sides, 0.012)
    return stones + drum + carpet + trim.paint(palette.GOLD)


def floor():
    squares = [[(x, z), (x + 2, z), (x + 2, z + 2), (x, z + 2)] for x in range(-11, 11, 2) for z in range(-12, 8, 2)]
    runner = join(box((3.2, 0.06, 1)).move(z=-5 - i).paint(CLOTH[1])
                  + box((0.16, 0.08, 1)).move(1.36, 0, -5 - i).paint(palette.GOLD).both_sides() for i in range(8))
    return (paving(squares, SLATE, 5) + runner).move(y=FLOOR_Y)


def wall():
    dice = random.Random(2)
    bricks = join(box((1.94, 0.96, 0.6), 0.08).move(2 * column + row % 2, row + 0.5, WALL_Z + 0.3)
                  .paint(shade(dice.choice(SLATE), dice.uniform(0.9, 1.1)))
                  for row in range(10) for column in range(-5, 5))
    return bricks.drop(lambda centre, normal: normal.z > 0.1).move(y=FLOOR_Y)


def banner(width, top, bottom):
    half = width / 2
    outline = [(0, bottom), (half, bottom + half * 0.7), (half, top), (-half, top), (-half, bottom + half * 0.7)]
    hem = extrude(outline, 0.06).gradient(*GOLD)
    cloth = extrude([(x * 0.86, y + 0.16) for x, y in outline], 0.06).gradient(*reversed(CLOTH)).move(z=-0.04)
    emblem = extrude(star(half * 0.58, half * 0.26), 0.1, 0.03).gradient(*GOLD).move(0, bottom + half * 1.25, -0.1)
    return (hem + cloth + emblem).move(z=WALL_Z - 0.1)


def column():
    profile = [(0.85, 0), (0.85, 0.5), (0.62, 0.75), *((0.56, y) for y in range(1, 11, 2))]
    rings = join(lathe([(0.58, y), (0.66, y + 0.08), (0.66, y + 0.24), (0.58, y + 0.32)], 8, caps=False)
                 for y in (0.8, 4.6))
    return lathe(profile, 8, caps=False).paint("#8590c8") + rings.paint(palette.GOLD)


def brazier():
    stand = lathe([(0.5, 0), (0.42, 0.2), (0.16, 0.4), (0.14, 1.5), (0.5, 1.8), (0.58, 2.1), (0.45, 2.1)], 8)
    return stand.drop(underside).gradient(*GOLD)


def flame():
    outer = lathe([(0.3, 0), (0.42, 0.25), (0.24, 0.7), (0, 1.2)], 6).gradient(palette.EMBER, palette.FLAME)
    heart = lathe([(0.16, 0), (0.24, 0.2), (0, 0.7)], 6).paint("#fff4c0").move(z=-0.26)
    return (outer + heart).glow()


def coin(dice):
    disc = lathe([(0.17, 0), (0.17, 0.06)], 7).drop(underside).paint(mix(*GOLD, dice.uniform(0.5, 1)))
    return disc.turn(x=dice.uniform(-25, 25), y=dice.uniform(0, 360))


def hoard(radius, seed):
    dice = random.Random(seed)
    height = radius * 0.62

    def on_heap(share):
        return polar(radius * share, dice.uniform(0, 360), height * max(0, 1 - share * share) ** 0.5 + 0.03)

    heap = blob((radius, height, radius), 2, 0.05, seed).drop(underside).gradient("#b86a10", "#ffd24a", span=(0, height))
    coins = join(coin(dice).place(on_heap(dice.uniform(0.1, 1.5))) for _ in range(int(34 * radius)))
    gems = join(crystal(0.17, 0.5, shade(colour, 0.7), mix(colour, palette.WHITE, 0.5))
                .turn(x=dice.uniform(-35, 35), z=dice.uniform(-35, 35)).place(on_heap(dice.uniform(0.3, 0.8)))
                for colour in (palette.RUBY, palette.EMERALD, palette.CYAN))
    return (heap.mottle(0.1, seed) + coins + gems).glow(0.45)


def vault():
    fittings = (column().move(4.9, 0, WALL_Z - 0.5) + brazier().move(3.3, 0, 5.7)).both_sides()
    for seed, (x, z, radius) in enumerate([(-5.4, 4.4, 1.5), (5.5, 4.2, 1.4), (-3.5, -5.6, 0.9), (3.6, -5.7, 0.8)]):
        fittings.add(hoard(radius, seed).move(x, 0, z))
    fittings.move(y=FLOOR_Y).add(banner(2.4, 9, 0.6), banner(1.4, 9, 2.6).move(x=2.9).both_sides())
    room = bake_occlusion(floor() + wall() + fittings + dais(DAIS_RADIUS, -FLOOR_Y, 40), 0.5, 0.3, rays=12)
    return in_gloom(painted(room))


scene.reset()
root = scene.mesh("Vault", vault())
for side in (-1, 1):
    fire = scene.mesh("Fire", flame(), root, (3.3 * side, FLOOR_Y + 2.05, 5.7))
    scene.clip(fire, "Idle", 2, scale=wave(1, (-0.06, 0.16, -0.06), 2 / (4 + side)), turn=wave(0, (0, 0, 5), 2 / 3))
scene.export("Prop/Vault")

scene.reset()
scene.mesh("Pedestal", painted(dais(1.5, 0.34, 32)) + halo(0, 1.15, 20, "#0a0c18", 0.75, 0, "Translucent").move(y=0.02))
scene.export("Prop/Pedestal")
