"""The upper armour meshes: a body with sleeves, and what each style adds to it."""

from math import cos, radians, sin

from kit.primitives import box, extrude, lathe, loft, sphere, star, torus, tube
from kit.shape import join

from .dyes import ACCENT, CLOTH, DARK, GEM, LEATHER, METAL, PALE, TRIM, emblazon
from .ornaments import emblem_shield, feather, horn, jewel, plate, spike, wing
from .skeleton import ELBOW, FIST, SHOULDER, blend, paired

DEPTH = 0.82  # of the trunk, against its width
SIDES = 10


def _round(profile, caps=False):
    return lathe(profile, SIDES, caps).scale(1, 1, DEPTH)


def _trunk(dye, skirt=CLOTH, hem=TRIM, length=0.46):
    chest = _round([(0.27, 0.66), (0.315, 0.84), (0.3, 0.99), (0.17, 1.1)]).smooth()
    chest = emblazon(chest, 0.865, 0.19) if dye is CLOTH else dye(chest)
    tails = skirt(_round([(0, 0.56), (0.35, length), (0.34, length + 0.045), (0.275, 0.66)]))
    DARK(hem(tails, only=lambda number: number // SIDES == 1), only=lambda number: number < SIDES)
    belt = LEATHER(_round([(0.3, 0.62), (0.3, 0.71), (0.27, 0.715)]))
    buckle = TRIM(box((0.14, 0.12, 0.05))).add(DARK(box((0.06, 0.05, 0.056)))).move(0, 0.665, 0.24)
    neck = DARK(_round([(0.17, 1.1), (0, 1.08)]))
    return (chest + neck).weigh(blend("spine", "pelvis", 0.8, 0.66)) + join([tails, belt, buckle]).bone("pelvis")


def _arm(sleeve, cuff, *on_cuff):
    limb = sleeve(tube([SHOULDER, ELBOW, ELBOW.lerp(FIST, 0.5)], [0.1, 0.088, 0.08], 6).smooth())
    gauntlet = cuff(tube([ELBOW.lerp(FIST, share) for share in (0.16, 0.28, 0.8)], [0.125, 0.125, 0.085], 6))
    TRIM(gauntlet, only=lambda number: number < 6)
    return limb.weigh(blend("r_arm", "r_forearm", 0.86, 0.74)) + gauntlet.add(*on_cuff).bone("r_forearm")


def _pauldron(size, dye=METAL, rim=TRIM, ornament=None):
    """An ornament is modelled on the shoulder plate's own origin."""
    cap = dye(lathe([(0, 0), (size, -0.02), (size, 0.025), (size * 0.72, size * 0.62), (0, size * 0.85)], 8))
    rim(cap, only=lambda number: number // 8 == 1)
    return (cap + ornament if ornament else cap).turn(z=-32).move(SHOULDER.x + 0.06, SHOULDER.y - 0.04).bone("r_arm")


def _collar(dye, thickness=0.065):
    return dye(torus(0.22, thickness, 8, 4).smooth()).turn(x=8).move(y=1.06).bone("spine")


def _cape(hem, width, jagged=0.0):
    """The emblem is on its back, which is the side that the player mostly sees."""
    def row(share, drop=0.0):
        half, height = 0.2 + (width - 0.2) * share ** 0.7, 1.06 + (hem - 1.06) * share - drop
        return [(half * sin(radians(a)) / 0.87, height - jagged * (share == 1) * (i % 2 == 0),
                 -0.12 - 0.16 * share ** 0.5 - 0.15 * cos(radians(a)) - 0.03 * share * (i % 2))
                for i, a in enumerate(range(60, -61, -20))]

    def cloth(rows):
        return loft(rows, caps=False).drop(lambda centre, normal: abs(centre.x) < 1e-4)

    back = cloth([row(1), row(0.6), row(0.25), row(0)])
    lining = ACCENT(back.copy().flip())
    edge = TRIM(cloth([row(1, 0.05), row(1)]).two_sided())
    return join([emblazon(back, (hem + 1) / 2, 0.27), lining, edge]).weigh(blend("spine", "cape", 1.06, 0.85))


def _breastplate_badge():
    return emblem_shield().move(0, 0.87, 0.245).bone("spine")


def _tassets():
    tasset = METAL(plate([(0, -0.13), (0.1, -0.08), (0.09, 0.09)], 0.04)).turn(x=-20).move(0, 0.53, 0.33)
    return join(tasset.copy().turn(y=angle) for angle in (45, 95)).scale(1, 1, 0.9).both_sides().bone("pelvis")


def tunic():
    knot = ACCENT(feather(0.2, 0.13)).turn(x=-12, z=150).move(0.15, 1.05, 0.24).bone("spine")
    return join([_trunk(CLOTH), paired(_arm(PALE, LEATHER) + _pauldron(0.15)), _collar(ACCENT), knot,
                 _cape(0.56, 0.33)])


def jerkin():
    mantle = ACCENT(lathe([(0.43, 0.92), (0.34, 1.05), (0.18, 1.12)], 12, caps=False).two_sided()).scale(1, 1, 0.78)
    mantle.warp(lambda at: (at.x, at.y + (0.09 * max(0, at.z) / 0.33 if at.y < 1 else 0), at.z))
    pouch = LEATHER(box((0.14, 0.15, 0.1), taper=0.85)) + TRIM(box((0.04, 0.04, 0.11)))
    brooch = jewel(0.055).move(0, 1.03, 0.29)
    return join([_trunk(CLOTH, skirt=LEATHER, length=0.42), paired(_arm(PALE, DARK)), (mantle + brooch).bone("spine"),
                 pouch.turn(y=40).move(0.23, 0.57, 0.22).both_sides().bone("pelvis"), _cape(0.5, 0.34, 0.08)])


def spiked_mail():
    spikes = join(PALE(spike((x, 0.1, z), (x * 4, 1, z * 4), 0.2, 0.055)) for x, z in ((0.08, 0.08), (0.08, -0.08)))
    studs = join(TRIM(spike((0, 0.54, 0.29), (0, 0.4, 1), 0.06, 0.04)).turn(y=angle) for angle in (-60, -22, 22, 60))
    return join([_trunk(CLOTH, skirt=METAL, hem=PALE, length=0.42), studs.bone("pelvis"), _collar(PALE, 0.095),
                 paired(_arm(DARK, METAL) + _pauldron(0.2, ornament=spikes)), _cape(0.42, 0.4, 0.1)])


def plate_armour():
    upper_plate = _pauldron(0.17).move(-0.02, 0.075)
    return join([_trunk(METAL), _breastplate_badge(), _tassets(), _collar(TRIM, 0.05), _cape(0.32, 0.42),
                 paired(join([_arm(CLOTH, METAL), _pauldron(0.205), upper_plate]))])


def dragon_armour():
    claws = join(TRIM(horn([(0.05, 0.08, z), (0.2, 0.2, z), (0.16, 0.36, z * 1.4)], 0.06, 3, 4)) for z in (-0.09, 0.09))
    web = [(0, 0), (0.3, 0.42), (0.72, 0.5), (0.62, 0.24), (0.74, 0), (0.52, -0.02), (0.5, -0.28), (0.3, -0.12),
           (0.12, -0.26)]
    ribs = [tube([(0, 0, 0), (0.3, 0.42, 0), (0.78, 0.52, 0)], [0.04, 0.045, 0], 4),
            *(tube([(0.3, 0.42, 0), (*web[i], 0)], [0.035, 0], 4) for i in (4, 6))]
    bat_wing = (ACCENT(extrude(web, 0.02)) + METAL(join(ribs))).turn(y=25).move(0.14, 0.86, -0.27)
    heart = TRIM(extrude(star(0.16, 0.09, 4), 0.05)).add(jewel(0.1, 0.8)).move(0, 0.87, 0.255)
    fin = GEM(spike(ELBOW.lerp(FIST, 0.4), (1, 0.6, -0.5), 0.26, 0.07))
    tail = ACCENT(horn([(0, 0.6, -0.2), (0, 0.3, -0.4), (0, 0.36, -0.75)], 0.1, 3, 4)).bone("pelvis")
    return join([_trunk(METAL, skirt=ACCENT), _tassets(), _collar(TRIM, 0.05),
                 (heart + bat_wing.both_sides()).bone("spine"),
                 paired(_arm(ACCENT, METAL, fin) + _pauldron(0.22, ornament=claws)), tail])


def royal_armour():
    rays = PALE(wing(0.36, 3, 30)).turn(z=-5).move(0.08, 0.08) + jewel(0.06).move(0, 0.07, 0.185)
    sun = TRIM(extrude(star(0.17, 0.1, 8), 0.05)).add(GEM(sphere((0.075, 0.075, 0.06), 6, 3))).move(0, 0.86, 0.255)
    return join([_trunk(METAL, hem=PALE, length=0.4), _tassets(), sun.bone("spine"), _collar(PALE, 0.085),
                 _cape(0.22, 0.52), paired(_arm(CLOTH, TRIM) + _pauldron(0.22, TRIM, METAL, rays))])


UPPER_ARMOURS = {0: tunic, 1: jerkin, 3: spiked_mail, 4: plate_armour, 5: dragon_armour, 6: royal_armour}
