"""The lava dungeon: tiles, scenery strip, and the lake with the boss arena at its end."""

import random

from kit import palette, scene
from kit.occlusion import bake_occlusion
from kit.primitives import circle, curve, lathe, sheet, star
from kit.shape import Shape, join
from scenery import arena, lava, tiles, valley
from scenery.masonry import arch, cells, paving, polar, prism, ramp, ring_cells, sunflower

# Where things lie relative to the origins that the game gives these models.
STRIP_CENTRE_X = 15.5
ARENA_CENTRE = (30, 0, 30)
LAKE_RADIUS = 25
GORGE_MOUTH_Z = -30
# How far either side of the gorge's centre line its middle band reaches.
GORGE_BAND = 10
# The bearing of each column beside the boss's ledge, and how far below it the column ends.
LEDGE_STEPS = ((-75, 2), (-42, 7), (42, 5), (75, 3))


def tile_tops():
    outline = circle(2.8, 12, 0.5)
    honeycomb = [(0, 0), *circle(1.2, 6), *circle(2.1, 6, 0.5), *circle(2.4, 6)]
    yield paving(cells(outline, honeycomb), lava.ASH, 0, gap=0.015, bevel=0.09)

    remains = lava.skull(0.5).turn(y=160).move(z=2.55) + lava.bone(0.7).turn(y=60).place(polar(2.5, 24))
    yield paving(cells(outline, sunflower(12, 2.7, 4)), lava.ASH, 1, gap=0.025, bevel=0.09) + remains

    medallion = paving([circle(1.1, 6)], lava.ASH, 2, 0.02) + sheet(star(0.8, 0.3, 3), 0.01).paint("#b09890")
    shards = join(lava.fire_crystals(height, i).place(polar(2.72, 150 * i)) for i, height in enumerate((0.75, 0.5)))
    rings = ring_cells(1.1, 1.95, 6, 1, 0.5) + ring_cells(1.95, 2.75, 12, 1, 0.5)
    yield medallion + paving(rings, lava.ASH, 2, 0.02) + shards


def export_strip():
    scene.reset()
    for seed in range(2):
        for name, half in zip(("Gorge", "GorgeFar"), valley.halves(lava.stretch(seed))):
            for side, band in zip(("Left", "", "Right"), valley.sides(half, GORGE_BAND)):
                scene.mesh(name + side, band, at=(STRIP_CENTRE_X, 0, (seed - 1) * valley.LENGTH))
    scene.export("InstantDungeonLava/Boss_Lava_Pattern")


def tower(radius, height, seed):
    """A great basalt column standing in the lake's heat."""
    column = lathe([(radius, y) for y in (-1, 2.5, min(7, height - 1), height)], 6).turn(y=seed * 23)
    ramp(column, (-1, lava.HEAT), (2.5, "#6b2a24"), (7, "#43344a"), (24, "#85708a"))
    return column.mottle(0.12, seed)


def lava_fall(width, height):
    """Pours from `height` towards +z."""
    path = curve([(0, height, -2), (0, height + 0.3, 1.4), (0, height * 0.7, 1.3), (0, -0.5, 1.8)], 5)
    fall = Shape([(side * width / 2, y, z) for _, y, z in path for side in (1, -1)],
                 [(i, i + 1, i + 3, i + 2) for i in range(0, 10, 2)])
    return fall.gradient(lava.RIVER_MIDDLE, palette.FLAME).glow().material("Lava").uv(lambda p: (p.x / 6, p.y / 15))


def boss_ledge():
    x, y, z = arena.BOSS_LEDGE
    top = y - valley.GROUND_Y - 0.1
    steps = join(tower(2, top - drop, i).place(polar(5.2, bearing)) for i, (bearing, drop) in enumerate(LEDGE_STEPS))
    gate = arch(2.8, 4, 1.4, ("#8a7890", "#73647e"), 2, bevel=0).move(0, top, -2.5)
    furnace = sheet([(-3, 0), (3, 0), (3, 5), (1.6, 6.8), (-1.6, 6.8), (-3, 5)]).turn(x=-90).flip()
    furnace.gradient(palette.FLAME, "#c22a10").glow().move(0, top, -2.8)
    fires = (arena.brazier("#5a4d60") + arena.flame(1.2).move(y=1.2)).scale(1.5).move(3.7, top, 0.5).both_sides()
    rock = bake_occlusion(tower(5.6, top, 0).move(z=-0.5) + steps + gate, 2, tint=lava.SHADOW)
    spill = lava_fall(1.8, top - 1.5).move(z=4.2)
    for i, (bearing, drop) in enumerate(LEDGE_STEPS):
        spill.add(lava.fire_crystals(2.2, i).place(polar(6, bearing, top - drop)))
    return (rock + spill + furnace + fires + lava.skull(2.2).move(0, top + 6.5, -1.9)).turn(y=150).move(x, 0, z)


def crater_sector(number, sectors):
    """One slice of the crater's wall, left open where the path comes in, as its first and its second half.

    Each half is a mesh of its own, so that the camera leaves out the one beside or behind it.
    """
    dice = random.Random(number)
    halves = Shape(), Shape()
    for i in range(6):
        wall = halves[i // 3]
        bearing = 360 / sectors * (number + i / 6)
        if abs(bearing - 180) < 25:
            continue
        height, step = dice.uniform(15, 27), dice.uniform(8, 15)
        wall.add(tower(4.4, height, i).place(polar(dice.uniform(37, 40), bearing)),
                 tower(3.2, step, i + 1).place(polar(32.5, bearing + 5)))
        if i % 2:
            wall.add(lava.fire_crystals(3.2, i).place(polar(31.5, bearing + 5, step)))
        if i == 1:
            wall.add(lava_fall(2.6, height).turn(y=bearing + 180).place(polar(33.5, bearing)))
        else:
            wall.add(lava.outcrop(dice.uniform(3, 7), i, 3, 1.4).place(polar(27, bearing)))
        wall.add(lava.crust(dice.uniform(0.9, 2), i).place(polar(dice.uniform(16, 24), bearing, -0.3)))
    return halves


def lake():
    """Fills the crater from the gorge's last stretch onward, and meets the gorge's banks with a shore of columns."""
    def heat(point, *_):
        return palette.mix(lava.RIVER_EDGE, lava.RIVER_MIDDLE, (point.length - 10) / 9)

    surface = lathe([(radius, -0.4) for radius in (56, LAKE_RADIUS, 19, 10)], 16, caps=False).recolour(heat)
    surface.glow().material("Lava").uv(lambda p: (p.x / 10, p.z / 10))
    shore = join(prism(2, 1 + i % 3 * 0.8 + i * 0.25, (lava.HEAT, lava.COLUMN_SIDES[1]), lava.COLUMN_TOPS[i % 3])
                 .move(6.4 + 3 * i, -0.5, GORGE_MOUTH_Z + i % 2 * 1.2) for i in range(9))
    return surface + shore.both_sides()


def export_arena():
    arena.export_anchor("InstantDungeonLava/BossStageFloorAnchor", ("#6b5e70", "#5a4d60", "#75666e"),
                        ("#b5401a", "#302634"), palette.rgba("#e8531a", 0), 230)
    scene.reset()
    crater = scene.empty("Crater", at=ARENA_CENTRE)
    scene.mesh("Lake", lake(), crater)
    scene.mesh("Ledge", boss_ledge(), crater)
    for number in range(6):
        for half in crater_sector(number, 6):
            if half.faces:  # the half where the path comes in has no columns
                scene.mesh("Wall", half, crater)
    scene.export("InstantDungeonLava/Boss_Lava_End")


for number, top in enumerate(tile_tops()):
    tiles.export_tile(f"InstantDungeonLava/TargetTile{number}", lava.pillar(number) + top)
tiles.export_waypoint("InstantDungeonLava/Waypoint", lava.pillar(4), lava.ASH, "#5c2030", "#ffc94d")
tiles.export_wheel("InstantDungeonLava/WheelOfFortuneTile", lava.shaft(5))
export_strip()
export_arena()
