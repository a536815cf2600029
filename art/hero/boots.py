"""The lower armour meshes: breeches and a pair of boots."""

from kit.primitives import box, lathe, loft, sphere, tube
from kit.shape import join

from .dyes import ACCENT, CLOTH, DARK, GEM, LEATHER, METAL, PALE, TRIM
from .ornaments import horn, jewel, spike, wing
from .skeleton import ANKLE, HIP, KNEE, blend, paired

SIDES = 8


def _foot(dye, toe):
    def section(z, half, height):
        return [(x * half, y, z) for x, y in ((1, 0.035), (1, height * 0.65), (0.5, height), (-0.5, height),
                                              (-1, height * 0.65), (-1, 0.035))]

    upper = dye(loft([section(-0.125, 0.075, 0.16), section(0, 0.115, 0.2), section(0.11, 0.125, 0.165),
                      section(0.2, 0.11, 0.15), section(0.255, 0.06, 0.09)]))
    toe(upper, only=lambda number: number >= 12 and number != 24)
    sole = DARK(lathe([(1, 0), (1, 0.045)], SIDES).scale(0.14, 1, 0.22)).move(z=0.065)
    return upper + sole


def _legs(boot, cuff, toe, breeches=DARK, flare=0.135, on_shin=(), on_foot=()):
    """Ornaments are modelled for a right leg that stands on the origin."""
    seat = breeches(lathe([(0.12, 0.44), (0.285, 0.51), (0.26, 0.59)], SIDES).scale(1, 1, 0.66))
    thigh = breeches(tube([KNEE.lerp(ANKLE, 0.3), KNEE, HIP], [0.085, 0.1, 0.115], 6, caps=False).smooth())
    shaft = boot(lathe([(0.1, 0.1), (0.11, 0.25), (flare - 0.012, 0.25), (flare, 0.34), (0.08, 0.335)], SIDES,
                       caps=False))
    cuff(shaft, only=lambda number: number >= SIDES)
    leg = join([thigh.weigh(blend("r_thigh", "r_calf", 0.4, 0.3)), shaft.add(*on_shin).move(ANKLE.x).bone("r_calf"),
                _foot(boot, toe).add(*on_foot).turn(y=6).move(ANKLE.x).bone("r_foot")])
    return seat.bone("pelvis") + paired(leg)


def _knee_plate(dye):
    return dye(sphere((0.09, 0.09, 0.06), 6, 3)).move(0, 0.33, 0.11)


def leather_boots():
    return _legs(LEATHER, PALE, LEATHER, on_foot=[TRIM(box((0.09, 0.03, 0.06))).turn(x=18).move(0, 0.18, 0.11)])


def riding_boots():
    buckle = TRIM(box((0.1, 0.07, 0.04))).move(0, 0.21, 0.11)
    curl = LEATHER(horn([(0, 0.08, 0.21), (0, 0.08, 0.35), (0, 0.2, 0.34)], 0.06, 3, 4))
    return _legs(LEATHER, ACCENT, LEATHER, CLOTH, 0.16, [buckle], [curl])


def fur_boots():
    spikes = [TRIM(spike((0.09, 0.19, 0), (1, 0.2, 0), 0.13, 0.045)), jewel(0.05).move(0, 0.295, 0.15)]
    return _legs(CLOTH, PALE, METAL, flare=0.16, on_shin=spikes,
                 on_foot=[TRIM(spike((0, 0.09, 0.23), (0, 0.4, 1), 0.12, 0.05))])


def greaves():
    return _legs(METAL, TRIM, TRIM, CLOTH, on_shin=[_knee_plate(METAL), jewel(0.04).move(0, 0.33, 0.165)])


def dragon_greaves():
    claws = [PALE(spike((x, 0.08, 0.21), (x * 3, -0.2, 1), 0.17, 0.045)) for x in (-0.075, 0, 0.075)]
    shin = [_knee_plate(TRIM), GEM(spike((0, 0.34, 0.14), (0, 0.8, 1), 0.16, 0.05)),
            ACCENT(wing(0.24, 3)).turn(z=-25).turn(y=35).move(0.1, 0.17, -0.02)]
    return _legs(METAL, TRIM, METAL, ACCENT, on_shin=shin, on_foot=claws)


def winged_greaves():
    shin = [_knee_plate(TRIM), jewel(0.055).move(0, 0.33, 0.165),
            PALE(wing(0.33)).turn(z=-20).turn(y=30).move(0.1, 0.15, -0.02)]
    return _legs(TRIM, METAL, METAL, CLOTH, on_shin=shin)


LOWER_ARMOURS = {0: leather_boots, 1: riding_boots, 3: fur_boots, 4: greaves, 5: dragon_greaves, 6: winged_greaves}
