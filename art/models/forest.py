"""The forest theme: tiles, scenery strip, start platform and boss arena."""

import random

from kit import palette, scene
from kit.occlusion import bake_occlusion
from kit.primitives import circle, lathe, sheet, star
from kit.shape import Shape, join
from scenery import arena, forest, lobby, plants, tiles, valley
from scenery.masonry import arch, broken_column, cells, crag, fringe, paving, polar, ring_cells, sunflower, underside

# Where the game puts each model's origin, relative to the path's centre line or to the arena.
STRIP_X = -15
PLATFORM_ORIGIN = (-15, -12, -15.3)
FIRST_STRIP_Z = 44.5
BACKDROP_ORIGIN = (-15, -12, -30)


def verge(seed, bearings):
    """Grass and flowers at the rim, clear of where anyone stands."""
    plot = Shape()
    for i, bearing in enumerate(bearings):
        plot.add(plants.tuft(0.5, seed + i).place(polar(2.82, bearing, -0.07)))
        plot.add(plants.flower(0.17, forest.PETALS[(seed + i) % 3]).place(polar(2.82, bearing + 11)))
    return plot


def tile_tops():
    medallion = paving([circle(0.95, 8, 0.5)], ["#f2e3bd"], 0) + sheet(star(0.66, 0.3, 4), 0.01).paint("#d4b985")
    rings = ring_cells(0.92, 1.85, 6) + ring_cells(1.85, 2.8, 9, phase=0.3)
    yield medallion + paving(rings, forest.FLAGSTONES, 1) + verge(0, (10, 130, 250))

    crazy = paving(cells(circle(2.82, 14), sunflower(13, 2.7, 2)), forest.FLAGSTONES, 2, gap=0.05)
    toadstools = plants.toadstool(0.42).place(polar(2.75, 200, -0.07))
    toadstools.add(plants.toadstool(0.27).place(polar(2.85, 211, -0.07)))
    yield crazy + verge(1, (40, 110, 300)) + toadstools

    stones = cells(circle(2.82, 14), sunflower(17, 2.75, 5))
    overgrown = [cell for i, cell in enumerate(stones) if i not in (12, 15, 16)]
    shrub = plants.bush(0.42, lobby.SUNLIT_CROWNS[0], 3).place(polar(2.7, 175, -0.07))
    yield paving(overgrown, forest.FLAGSTONES, 3, gap=0.06) + verge(2, (20, 75, 150, 250, 320)) + shrub


def relative_to(origin):
    return tuple(-value for value in origin)


def export_strip_and_platform():
    stretch = forest.stretch()
    scene.reset()
    for name, half in zip(("Valley", "ValleyFar"), valley.halves(stretch)):
        scene.mesh(name, half, at=(-STRIP_X, 0, 0))
    scene.export("Forest/Forest_Repeat")

    scene.reset()
    stage = scene.empty("Stage", at=relative_to(PLATFORM_ORIGIN))
    for name, half in zip(("Valley", "ValleyFar"), valley.halves(stretch)):
        floor = scene.mesh(name, half, stage, (0, valley.GROUND_Y, FIRST_STRIP_Z - valley.LENGTH))
        for stretches_back in (2, 3):
            scene.twin(floor, (0, valley.GROUND_Y, FIRST_STRIP_Z - stretches_back * valley.LENGTH))
    scene.mesh("Plaza", lobby.plaza() + lobby.lawn(), stage)
    for piece in lobby.garden_pieces():
        scene.mesh("Garden", piece, stage)
    scene.mesh("Vista", lobby.vista(), stage)
    x, _, z = lobby.BRAZIER
    for side in (-1, 1):
        arena.add_fire(stage, (side * x, 1.18, z), 0.7, side / 4)
    scene.export("Forest/Forest_Platform")


def bluff(radius, top, seed):
    """A grass-topped tower of rock rising from the valley floor."""
    dice = random.Random(seed)
    heights = [valley.GROUND_Y + (top - valley.GROUND_Y) * share for share in (0, 0.4, 0.72, 0.78, 0.99)]
    radii = [radius * share for share in (1.25, 0.95, 0.85, 0.96, 0.92)]
    cliff = crag(list(zip(radii, heights)), 7, seed, radius * 0.04)
    cliff.gradient(forest.DEPTHS, "#d1b98c").mottle(0.08, seed)
    return cliff + fringe(radius, [dice.uniform(0.6, 2.4) for _ in range(14)], forest.TURF).move(y=top)


def boss_ledge():
    x, y, z = arena.BOSS_LEDGE
    gate = arch(2.7, 4, 1.3, lobby.GATE_STONES, 2, bevel=0).move(0, y, -3)
    trees = join(plants.pine(8, forest.NEEDLES, side).move(side * 5, y, -1.5) for side in (-1, 1))
    vines = join(plants.ivy(4 + i * 7 % 5, i, 0.8).move(0, y - 1, 6.6).turn(y=22 * i - 66) for i in range(7))
    fires = (arena.brazier(lobby.GATE_STONES[0]) + arena.flame(1).move(y=1.2)).scale(1.5).move(3.2, y, 1.5).both_sides()
    return ((bluff(6.5, y, 1) + vines).move(z=-2) + gate + trees + fires).turn(y=150).move(x, 0, z)


def arena_sector(number, sectors):
    """One slice of the glade round the arena; slices are separate nodes so that those out of view cost nothing."""
    dice = random.Random(number)
    width = 360 / sectors
    glade = Shape()
    for i in range(3):
        top = dice.uniform(2, 11)
        at = polar(dice.uniform(41, 45), width * (number + i / 3))
        trees = join(plants.pine(dice.uniform(6, 9), forest.NEEDLES, i + k)
                     .place(polar(3.5, 170 * k + 50 * i, top - 0.5)) for k in range(2))
        glade.add((bluff(dice.uniform(7.5, 9), top, number * 3 + i) + trees).place(at))
    for i in range(3):
        tree = plants.broadleaf(dice.uniform(7, 10), forest.CROWNS[i], number * 5 + i, lobes=2).drop(underside)
        glade.add(tree.place(polar(21 + i % 2 * 7, width * (number + i / 3), valley.GROUND_Y)))
    for i in range(6):
        at = polar(dice.uniform(24, 35), width * (number + (i + 0.5) / 6), valley.GROUND_Y)
        glade.add(plants.pine(dice.uniform(8, 13), forest.NEEDLES, i).place(at))
    glade.add(broken_column(0.9, dice.uniform(5, 11), forest.RUIN, "#4f9455", number)
              .place(polar(18.5, width * (number + 0.2), valley.GROUND_Y)))
    return glade


def export_arena():
    arena.export_anchor("Forest/BossStageFloorAnchor", ("#b9ad92", "#a9a088", "#9fae7c"), (forest.DEPTHS, "#8a8a76"),
                        "#3d4a35", 95)
    arena.export_floor("Forest/Floor")
    scene.reset()
    glade = scene.empty("Glade", at=relative_to(BACKDROP_ORIGIN))
    ground = lathe([(46, 0), (26, 0), (19.5, 0), (18, -0.6)], 20, caps=False).jitter((0.6, 0.05, 0.6))
    ground.recolour(lambda point, *_: palette.mix("#4f8f66", "#1b544a", (point.length - 18) / 9))
    moat = sheet(circle(20, 12), -0.3).paint("#58b8c8").material("Water").glow().uv(lambda p: (p.x / 10, p.z / 10))
    scene.mesh("Ground", ground + moat, glade, (0, valley.GROUND_Y, 0))
    scene.mesh("Ledge", bake_occlusion(boss_ledge(), 2, tint=forest.SHADOW), glade)
    for number in range(6):
        scene.mesh("Woods", bake_occlusion(arena_sector(number, 6), 3, tint=forest.SHADOW), glade)
    scene.export("Forest/Boss_Forest_End")


for number, top in enumerate(tile_tops()):
    tiles.export_tile(f"Forest/TargetTile{number}", forest.pillar(number) + top)
tiles.export_waypoint("Forest/Waypoint", forest.pillar(4), forest.FLAGSTONES, "#27789c", "#8ffcff")
tiles.export_wheel("Forest/WheelOfFortuneTile", forest.shaft(5))
export_strip_and_platform()
export_arena()
