"""The weapon meshes. Each stands upright with its grip on the origin, flat in the xy plane, its edge towards +x."""

from math import cos, pi, sin

from mathutils import Vector

from kit.primitives import box, circle, curve, extrude, lathe, loft, sphere, star, torus, tube
from kit.shape import join

from .dyes import ACCENT, CLOTH, DARK, GEM, LEATHER, METAL, PALE, TRIM
from .ornaments import feather, horn, jewel, plate, spike, wing


def _blade(stations, core=METAL, edge=METAL, flat=0.4):
    """Rises through (middle x, y, half width) stations; a width of 0 is the point."""
    section = ((-flat, 1), (flat, 1), (1, 0), (flat, -1), (-flat, -1), (-1, 0))
    shape = edge(loft([[(x + across * half, y, 0.038 * side) for across, side in section] if half else [(x, y, 0)]
                       for x, y, half in stations]).gradient("#c5cad8", "#ffffff"))
    return core(shape, only=lambda number: number % 3 == 1)


def _grip():
    return LEATHER(lathe([(0.042, -0.16), (0.042, 0.15)], 6)) + TRIM(sphere(0.07, 6, 3)).move(y=-0.19)


def _haft(top, bottom=-0.28, dye=LEATHER):
    ferrule = TRIM(lathe([(0, -0.07), (0.08, 0), (0.065, 0.07)], 6)).move(y=bottom)
    return dye(lathe([(0.052, bottom), (0.052, top)], 6)) + ferrule


def _band(y, radius=0.07, dye=TRIM):
    return dye(lathe([(radius, y - 0.035), (radius, y + 0.035)], 6))


def _guard(half, sweep=0.04):
    return TRIM(plate([(0, 0.11), (half - 0.04, 0.12 + sweep / 2), (half, 0.13 + sweep), (half, 0.22 + sweep),
                       (0.07, 0.2), (0, 0.25)], 0.12, 0.02))


def _edged(outline, cutting_edge):
    """An axe's bit: the outline with a bright, thin rim laid along one side of it."""
    rim = [*cutting_edge, *[(x * 1.2 + 0.01, y * 1.14) for x, y in reversed(cutting_edge)]]
    return METAL(extrude(outline, 0.08).gradient("#aab0c8", "#ffffff")) + PALE(extrude(rim, 0.045))


def squire_sword():
    return join([_grip(), _guard(0.22), _blade([(0, 0.2, 0.1), (0, 0.95, 0.12), (0, 1.17, 0)], core=CLOTH, flat=0.25)])


def woodcutter_axe():
    edge = [(0.3, -0.22), (0.35, -0.07), (0.35, 0.07), (0.31, 0.19)]
    bit = _edged([(-0.12, -0.08), (0.12, -0.08), *edge, (0.12, 0.09), (-0.12, 0.09)], edge)
    return join([_haft(1.05), bit.scale(1.15, 1.25, 1.45).move(y=0.85), _band(0.62, dye=ACCENT)])


def oak_cudgel():
    club = LEATHER(lathe([(0.06, -0.22), (0.045, 0.1), (0.09, 0.45), (0.175, 0.85), (0.16, 1.02), (0.08, 1.09)],
                         7).mottle(0.1))
    studs = METAL(spike((0, 0.82, 0.16), (0, 0, 1), 0.11, 0.055)).around(6)
    sprout = CLOTH(feather(0.24, 0.13)).turn(z=-55).move(0.08, 0.5)
    return join([club, TRIM(lathe([(0.165, 0.75), (0.19, 0.89)], 7)), studs, sprout, _band(0.17, 0.07, PALE)])


def skillet():
    pan = METAL(lathe([(0, -0.05), (0.27, -0.05), (0.35, 0.06), (0.31, 0.06), (0.25, -0.01), (0, -0.01)], 12))
    DARK(pan, only=lambda number: number >= 36)
    scorch = DARK(lathe([(0.13, -0.058), (0.21, -0.058)], 12, caps=False).two_sided())
    egg = PALE(lathe([(0.19, -0.01), (0.17, 0.015), (0, 0.015)], 9).jitter((0.02, 0, 0.02)))
    yolk = TRIM(sphere((0.075, 0.05, 0.075), 7, 3).smooth()).move(0.02, 0.02, 0.02)
    return join([_haft(0.3, -0.17), METAL(box((0.09, 0.2, 0.05))).move(y=0.38),
                 join([pan, scorch, egg, yolk]).turn(x=90).move(y=0.76)])


def cutlass():
    bow = TRIM(tube(curve([(0.12, 0.17, 0), (0.3, 0.05, 0), (0.2, -0.2, 0), (0, -0.19, 0)], 4), 0.032, 4))
    blade = _blade([(0, 0.18, 0.07), (0.04, 0.55, 0.09), (0.02, 0.85, 0.135), (-0.05, 1.03, 0.13), (-0.26, 1.24, 0)])
    return join([_grip(), bow, _guard(0.17, 0), blade, ACCENT(feather(0.25, 0.1)).turn(z=150).move(y=-0.2)])


def boar_spear():
    head = _blade([(0, 0.85, 0.04), (0, 1.02, 0.18), (0, 1.45, 0)], flat=0.1)
    tassel = join(ACCENT(feather(0.3, 0.11)).turn(z=angle).move(y=0.8) for angle in (145, 215))
    return join([_haft(0.86, -0.38), head, _guard(0.18, 0.06).move(y=0.66), tassel])


def morning_star():
    directions = [(0, 1, 0), *[(x, y, z) for y, phase in ((0.5, 0), (-0.4, 0.5)) for x, z in circle(0.87, 5, phase)]]
    spikes = [TRIM(spike(Vector(way) * 0.18, way, 0.19, 0.075)) for way in directions]
    return join([_haft(0.75), _band(0.66), _band(0.2), METAL(sphere(0.22, 8, 5)).add(*spikes).move(y=0.9)])


def thornleaf():
    leaf = _blade([(0, 0.18, 0.04), (0.01, 0.42, 0.17), (0.03, 0.7, 0.18), (0, 1.0, 0.1), (-0.06, 1.27, 0)], PALE,
                  flat=0.12)
    vine = LEATHER(horn([(0, 0.15, 0), (0.3, 0.1, 0), (0.26, 0.36, 0)], 0.06))
    petals = ACCENT(extrude(star(0.12, 0.08), 0.12)) + jewel(0.05, 1.8)
    return join([_grip(), leaf, vine.both_sides(), petals.move(y=0.18)])


def frostbite():
    def shard(length, angle):
        return METAL(feather(length, 0.15)).turn(z=angle).move(y=0.14)

    blade = _blade([(0, 0.2, 0.07), (0, 0.52, 0.15), (0, 0.56, 0.09), (0, 0.88, 0.15), (0, 0.92, 0.1), (0, 1.33, 0)],
                   GEM)
    return join([_grip(), blade, (shard(0.42, -42) + shard(0.33, -85)).both_sides(), jewel(0.11, 0.9).move(y=0.17)])


def rune_hammer():
    head = METAL(box((0.56, 0.34, 0.3), 0.04)) + TRIM(box((0.1, 0.41, 0.37), 0.03)).move(0.27).both_sides()
    rune = GEM(extrude([(0, 0.13), (0.11, 0), (0, -0.13), (-0.11, 0)], 0.32)) + DARK(box((0.06, 0.06, 0.33))).turn(z=45)
    return join([_haft(0.75), _band(0.66), head.add(rune,
                                                    TRIM(spike((0, 0.16, 0), (0, 1, 0), 0.16, 0.08))).move(y=0.9)])


def moon_reaper():
    blade = _blade([(0, -0.1, 0.07), (-0.06, 0.15, 0.14), (-0.03, 0.42, 0.13), (0.1, 0.64, 0.08), (0.34, 0.8, 0)],
                   edge=GEM, flat=0.6)
    moon = TRIM(sphere(0.11, 6, 3)).add(TRIM(spike((-0.05, 0, 0), (-1, 0.3, 0), 0.26, 0.07)), jewel(0.06, 2.2))
    return join([_haft(1.1, -0.35), _band(0.5), _band(0.85), (blade.turn(z=-90) + moon).move(y=1.1)])


def tidecaller():
    prong = METAL(tube(curve([(0, 0.78, 0), (0.32, 0.76, 0), (0.24, 1.12, 0)], 4), 0.055, 4))
    barb = _blade([(0, 0, 0.03), (0, 0.04, 0.115), (0, 0.3, 0)], GEM, flat=0.3)
    fin = ACCENT(wing(0.22, 2, 35)).turn(z=-75).move(y=0.68)
    return join([_haft(1.2, -0.35, METAL), join([prong, barb.copy().move(0.24, 1.06), fin]).both_sides(),
                 barb.move(y=1.17), jewel(0.1, 1).move(y=0.79)])


def minotaurs_bane():
    edge = [(0.3, -0.33), (0.4, -0.17), (0.43, 0), (0.4, 0.17), (0.3, 0.33)]
    bit = _edged([(0, -0.09), (0.17, -0.12), *edge, (0.17, 0.12), (0, 0.09)], edge) + jewel(0.11, 0.9).move(0.28)
    tusk = PALE(horn([(0.04, 0.1, 0), (0.2, 0.26, 0), (0.08, 0.46, 0)], 0.05, 3, 4))
    boss = TRIM(plate([(0, -0.2), (0.08, -0.12), (0.12, 0.12), (0, 0.17)], 0.16, 0.03))
    return join([_haft(0.9, -0.32), _band(0.45), (bit + tusk).both_sides().add(boss).move(y=0.9)])


def thunderbolt():
    bolt = _blade([(0, 0.2, 0.07), (0.1, 0.58, 0.12), (-0.06, 0.6, 0.13), (0.08, 0.96, 0.11), (-0.07, 0.98, 0.11),
                   (0.06, 1.42, 0)],
                  PALE, GEM)
    cloud = join(CLOTH(sphere(size, 6, 4).smooth()).move(x, y) for x, y, size in ((0, 0.22, 0.125), (0.15, 0.19, 0.095),
                                                                                  (-0.15, 0.19, 0.095)))
    return join([_grip(), bolt, cloud, TRIM(spike((0.2, 0.2, 0), (1, 0.6, 0), 0.2, 0.055)).both_sides()])


def nightfang():
    blade = _blade([(0, 0.2, 0.08), (0.02, 0.42, 0.16), (0.04, 0.47, 0.1), (0.06, 0.7, 0.16), (0.06, 0.75, 0.1),
                    (0.03, 1.02, 0.13), (-0.14, 1.38, 0)], edge=GEM, flat=0.65)
    bat = TRIM(plate([(0, 0.08), (0.12, 0.15), (0.2, 0.07), (0.27, 0.17), (0.39, 0.14), (0.3, 0.37), (0.08, 0.26),
                      (0, 0.3)], 0.09))
    return join([_grip(), blade, bat, jewel(0.08, 1.2).move(y=0.19)])


def dragonfire():
    flame = _blade([(0.04 * (-1) ** i, 0.22 + 0.2 * i, half) for i,
                    half in enumerate((0.12, 0.19, 0.18, 0.17, 0.15, 0.1, 0))],
                   GEM, flat=0.55)
    licks = [GEM(feather(0.3, 0.11)).turn(z=-28 * side).move(0.13 * side, y) for side,
             y in ((1, 0.58), (-1, 0.78), (1, 0.98))]
    wings = (ACCENT(wing(0.42, 3, 28)).turn(z=-45).move(0.05, 0.17)
             + TRIM(horn([(0, 0.16, 0), (0.3, 0.2, 0), (0.3, 0.55, 0)], 0.075))).both_sides()
    return join([_grip(), flame, *licks, wings, TRIM(sphere(0.115, 6, 3)).add(jewel(0.075, 2)).move(y=0.2)])


def dawnbringer():
    blade = _blade([(0, 0.25, 0.15), (0, 0.5, 0.115), (0, 1.12, 0.15), (0, 1.18, 0.19), (0, 1.5, 0)], GEM, flat=0.35)
    sun = TRIM(extrude(star(0.22, 0.13, 8), 0.1)) + ACCENT(sphere((0.085, 0.085, 0.09), 6, 3))
    wings = PALE(wing(0.48, 4, 19)).turn(z=-50).move(0.05, 0.2).both_sides()
    return join([_grip(), blade, sun.move(y=0.26), wings, GEM(torus(0.27, 0.018, 10, 3)).turn(x=70).move(y=0.9)])


def _bow(y):
    loop = CLOTH(feather(0.24, 0.2)).turn(z=-70) + CLOTH(feather(0.26, 0.1)).turn(z=-145)
    bow = loop.both_sides().add(TRIM(sphere(0.06, 6, 3))).move(0, y, 0.06)
    return bow + bow.copy().turn(y=180)


def peppermint_crook():
    path = [(0, -0.25 + 0.115 * i, 0) for i in range(11)]
    path += [(0.21 - 0.21 * cos(pi * i / 6), 0.98 + 0.21 * sin(pi * i / 6), 0) for i in range(7)] + [(0.42, 0.86, 0)]
    cane = PALE(tube(path, 0.075, 6).smooth())
    cane.warp(lambda at: (at.x, at.y + (0.6 * at.x if at.y < 0.95 else 0) * (at.x < 0.1), at.z))
    return ACCENT(cane, only=lambda number: number // 6 % 2) + _bow(0.5)


def sugar_rush():
    sides, profile = 12, [(0.02, -0.07), (0.14, -0.085), (0.27, -0.08), (0.38, -0.045), (0.4, 0)]
    profile += [(radius, -y) for radius, y in reversed(profile[:-1])]
    sweet = PALE(loft([[(x, y, z) for z, x in circle(radius, sides, radius * 7)] for radius, y in profile]).smooth())
    for stripe, dye in ((0, ACCENT), (2, GEM), (4, TRIM)):
        dye(sweet, only=lambda number: number % 6 == stripe or (stripe == 0 and number % 6 == 5))
    return join([_haft(0.6, dye=PALE), sweet.turn(x=90).move(y=0.93), _bow(0.47)])


WEAPONS = dict(enumerate([
    squire_sword, oak_cudgel, cutlass, morning_star, frostbite, moon_reaper, tidecaller, minotaurs_bane, thunderbolt,
                          nightfang,
    woodcutter_axe, skillet, boar_spear, thornleaf, rune_hammer, dragonfire, dawnbringer, peppermint_crook, sugar_rush,
]))
