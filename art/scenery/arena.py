"""The boss arena's anchor: its rows, its fly-in and the terrace that the floors are sunk into."""

import random

from kit import motion, palette, scene
from kit.occlusion import bake_occlusion
from kit.palette import shade
from kit.primitives import box, circle, inset, lathe, sheet, slab
from kit.shape import Shape, join

from .masonry import cells, polar, ramp, sunflower, underside

FLOOR_SIZE = 2.5
FLOOR_HEIGHT = 5
GRID = 8
HALF_WIDTH = FLOOR_SIZE * GRID / 2
BED_Y = -0.3
BOSS_LEDGE = (-17.2, 11.7, 25.7)
FLY_IN_SECONDS = 4
SQUARE_CORNER = 2 ** 0.5


def _grid_line(index):
    return (index - (GRID - 1) / 2) * FLOOR_SIZE


def square_lathe(profile):
    """A square tower of (half width, y) pairs, open at both ends."""
    return lathe([(half * SQUARE_CORNER, y) for half, y in profile], 4, caps=False)


def flame(height):
    outer = lathe([(0.2, 0), (0.36, 0.25), (0.2, 0.6), (0, 1)], 5, caps=False).gradient(palette.FLAME, "#ff5a1f")
    tongue = outer.copy().scale(0.55).turn(z=-24).move(x=0.16).around(3)
    return (outer + tongue).scale(height).glow()


def brazier(stone):
    """Its fire sits at y 1.25."""
    foot = lathe([(0.42, 0), (0.4, 0.16), (0.24, 0.26), (0.2, 0.85)], 6, caps=False).gradient(shade(stone, 0.8), stone)
    bowl = lathe([(0.18, 0.82), (0.44, 1.05), (0.5, 1.28), (0.4, 1.28), (0, 1.15)], 8, caps=False)
    return foot + bowl.gradient(palette.DARK_GOLD, palette.GOLD)


def add_fire(parent, at, height, phase=0.0):
    """A flame that flickers in the two seconds of the clip "Idle"."""
    fire = scene.mesh("Fire", flame(height), parent, at)
    scene.clip(fire, "Idle", 2, turn=motion.spin((0, 360, 0), 2),
               scale=motion.wave(1, (-0.08, 0.16, -0.08), 0.4, phase))


def _rubble(stone, seed):
    """What shows where a floor is smashed or raised: broken plates just under the sunk floors' tops."""
    dice = random.Random(seed)
    bed = Shape()
    for i in range(GRID * GRID):
        for cell in cells(circle(1.15 * SQUARE_CORNER, 4, 0.5), sunflower(4, 1.1, seed + i)):
            plate = sheet(inset(cell, 0.09)).paint(shade(stone, dice.uniform(0.6, 0.9)))
            plate.turn(dice.uniform(-3, 3), 90 * (i % 4), dice.uniform(-3, 3))
            bed.add(plate.move(_grid_line(i % GRID), BED_Y / 2, _grid_line(i // GRID)))
    return bed


def _terrace(stones, wall, bed):
    dice = random.Random(4)
    edge = HALF_WIDTH + 1
    kerb = Shape()
    for side in range(4):
        for i in range(5):
            block = box((3.95, 0.9, 1), 0.12).drop(underside).paint(dice.choice(stones))
            kerb.add(block.move(4 * i - 8, -0.4, HALF_WIDTH + 0.5).turn(y=90 * side))
    base = square_lathe([(edge + 1, -12.5), (edge - 0.2, -6), (edge - 0.5, -5.8), (edge - 0.5, -1.6), (edge, -0.8)])
    buttress = slab(circle(1.1, 4, 0.5), -12.5, -1.5, 0.4).move(z=edge - 0.3)
    base.add(join(buttress.copy().move(x=x) for x in (-4, 4)).around(4))
    tower = square_lathe([(1.3, -12.5), (0.85, -1), (1.05, -0.6), (1.05, 0.2), (0.9, 0.35), (0, 0.35)])
    base.add(tower.move(edge - 0.1, 0, edge - 0.1).around(4))
    ramp(base, (-12, wall[0]), (-3, wall[1]), (0.3, stones[0]))
    fires = brazier(stones[0]).scale(1.4).move(edge, 0.35, edge).around(4)
    pit = sheet(circle(HALF_WIDTH * SQUARE_CORNER, 4, 0.5), BED_Y).paint(bed)
    return bake_occlusion(kerb + base + fires, 1.2) + pit


def _add_fly_in(start_bearing, end_bearing, end_reach):
    """The camera sweeps down and round to where the hero arrives, always facing the arena's middle."""
    bearing = motion.keys((0, (0, start_bearing, 0)), (FLY_IN_SECONDS, (0, end_bearing, 0)))
    reach_and_height = motion.keys((0, (28, 21, 0)), (FLY_IN_SECONDS, (end_reach, 5.5, 0)))
    pitch = motion.keys((0, (36, 0, 0)), (FLY_IN_SECONDS, (17, 0, 0)))

    def at(time):
        reach, height, _ = reach_and_height(time)
        return polar(reach, bearing(time).y, height)

    def turn(time):
        return pitch(time).x, bearing(time).y + 180, 0

    node = scene.empty("CameraNode", at=at(0), turn=turn(0))
    scene.clip(node, "BossStageEntranceAngle", FLY_IN_SECONDS, at=at, turn=turn)


def export_anchor(resource, stones, wall, bed, start_bearing):
    scene.reset()
    for row in range(GRID):
        scene.empty(f"Row{row}", at=(0, 0, _grid_line(row)))
    fires = flame(1.5).move(HALF_WIDTH + 1, 2, HALF_WIDTH + 1).around(4)
    scene.mesh("Terrace", _terrace(stones, wall, bed) + _rubble(stones[0], 7) + fires)
    _add_fly_in(start_bearing, 178, 16)
    scene.export(resource)


def export_floor(resource):
    """Pale, so that the game's green for a safe floor shows clearly."""
    scene.reset()
    half, top = FLOOR_SIZE / 2 - 0.03, FLOOR_HEIGHT
    shaft = square_lathe([(half, BED_Y), (half - 0.12, 0.7), (half - 0.12, top - 1), (half, top - 0.8),
                          (half, top - 0.1), (half - 0.1, top)])
    ramp(shaft, (0, "#7d7a70"), (top - 1, "#b5a88e"), (top, "#d9c9a4"))
    border = square_lathe([(half - 0.1, top), (0.86, top)]).paint("#dccba5")
    groove = square_lathe([(0.86, top), (0.78, top - 0.04)]).paint("#a8977a")
    panel = square_lathe([(0.78, top - 0.04), (0, top)]).paint("#d2bf98").mottle(0.035, 2)
    carving = Shape([(0, 1.2, 0), (0.5, 2.35, 0), (0, 3.5, 0), (-0.5, 2.35, 0)], [range(4)]).paint("#6f6a62")
    block = join([shaft, border, groove, panel, carving.move(z=half - 0.11).around(4)])
    scene.mesh("Floor", block.material("ArenaFloor"))
    scene.export(resource)
