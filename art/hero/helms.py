"""The helm meshes. Each leaves the face free and is closed underneath, for the lobby shows it alone."""

from math import cos, radians, sin, sqrt

from mathutils import Vector

from kit.primitives import box, curve, extrude, lathe, loft, sphere, star, tube
from kit.shape import join

from .dyes import ACCENT, CLOTH, DARK, GEM, LEATHER, METAL, PALE, TRIM
from .ornaments import emblem_shield, feather, horn, jewel, plate, spike, wing
from .skeleton import blend

SIDES = 12
WIDTH, WIDEST_AT, TOP = 0.455, 1.46, 1.88

# The height of a helm's edge every 30 degrees, from the brow round to the nape.
CAP_EDGE = (1.61, 1.6, 1.56, 1.48, 1.42, 1.39, 1.38)
EAR_EDGE = (1.61, 1.6, 1.55, 1.42, 1.28, 1.24, 1.24)
CHEEK_EDGE = (1.58, 1.6, 1.5, 1.2, 1.2, 1.2, 1.18)


def _on_shell(side, height, out=0.0):
    radius = WIDTH * sqrt(max(0, 1 - (max(0, height - WIDEST_AT) / (TOP - WIDEST_AT)) ** 2)) + out
    return Vector((radius * sin(radians(30 * side)), height, radius * cos(radians(30 * side)) * 0.97))


def _shell(edge, dye=METAL, band=TRIM, band_out=0.028, band_height=0.075):
    """A dome with a raised band along its edge and a dark lining."""
    heights = [edge[min(side, SIDES - side)] for side in range(SIDES)]

    def ring(rise, share=0.0, out=0.0):
        return [_on_shell(side, low + rise + (TOP - low - rise) * share, out) for side, low in enumerate(heights)]

    dome = loft([*(ring(band_height * 0.7, share) for share in (0, 0.42, 0.78)), [(0, TOP, 0)]], caps=False)
    rim = loft([ring(0, out=-0.05), ring(0, out=band_out), ring(band_height, out=band_out + 0.012),
                ring(band_height, out=-0.01)], caps=False)
    lining = loft([[(0, 1.7, 0)], ring(0, out=-0.05)], caps=False)
    return join([dye(dome.smooth().gradient("#b9bdd0", "#ffffff")), band(rim), DARK(lining)])


def _ridge():
    path = [(0, WIDEST_AT + 0.425 * sin(radians(angle)), 0.445 * cos(radians(angle))) for angle in range(28, 180, 28)]
    return TRIM(tube(path, 0.04, 4))


def _plume(size=1.0):
    def lock(x, scale):
        path = curve([(0, 0, 0), (x * 0.3, 0.3, 0), (x, 0.3, -0.42), (x * 1.2, -0.12, -0.56)], 5)
        return tube(path, [0.04, 0.1, 0.125, 0.11, 0.07, 0], 5, caps=False).scale(scale * size)

    locks = join([lock(0, 1), lock(0.2, 0.72), lock(-0.2, 0.72)]).smooth().gradient("#c4b8c8", "#ffffff")
    return ACCENT(locks).move(y=TOP + 0.02).bone("plume")


def _cheek_guards():
    guard = extrude([(-0.1, 0.2), (0.1, 0.2), (0.11, -0.02), (0.03, -0.15), (-0.1, -0.1)], 0.05)
    stud = TRIM(sphere((0.07, 0.07, 0.05), 6, 2)).move(0.02, 0.14, 0.035)
    return (METAL(guard) + stud).turn(y=72).move(0.415, 1.32, 0.13).both_sides()


def _raised_visor():
    """A slotted visor, pushed up onto the brow."""
    def rib(x, z, half):
        return [(x * 0.93, half, z * 0.9), (x, 0, z), (x * 0.96, -half, z * 0.95), (x * 0.8, 0, z * 0.7)]

    half = [(0.5, 0, 0.05), (0.43, 0.28, 0.09), (0.25, 0.49, 0.12)]
    visor = METAL(loft([*(rib(-x, z, h) for x, z, h in half), rib(0, 0.62, 0.135),
                        *(rib(*each) for each in half[::-1])]))
    slots = [DARK(box((0.035, 0.14, 0.05))).turn(y=28).move(x, 0, 0.595 - 0.52 * x) for x in (0.06, 0.135, 0.21)]
    hinge = TRIM(sphere((0.05, 0.085, 0.085), 6, 4)).move(0.5)
    return (visor + join([*slots, hinge]).both_sides()).turn(x=-25).move(y=1.5, z=-0.02)


def plumed_cap():
    socket = TRIM(lathe([(0.08, TOP - 0.02), (0.05, TOP + 0.07)], 6))
    return join([_shell(EAR_EDGE, band=CLOTH), _raised_visor(), socket]).bone("head") + _plume()


def feathered_hat():
    def brim(radius, drop):
        curl = (radius - 0.4) / 0.26
        return [(radius * sin(radians(angle)),
                 1.57 + drop + 0.05 * cos(radians(angle)) + curl * 0.085 * (1 - cos(radians(3 * angle))),
                 radius * cos(radians(angle))) for angle in range(0, 360, 30)]

    rim = CLOTH(loft([brim(0.38, 0), brim(0.62, -0.01), brim(0.66, 0), brim(0.66, 0.035), brim(0.6, 0.035),
                      brim(0.38, 0.03)],
                     caps=False))
    TRIM(rim, only=lambda number: 1 <= number // SIDES <= 3)
    lining = DARK(loft([[(0, 1.75, 0)], brim(0.38, 0)], caps=False))
    crown = CLOTH(lathe([(0.445, 1.57), (0.385, 1.8), (0.27, 1.95), (0, 1.99)], SIDES, caps=False).smooth())
    band = LEATHER(lathe([(0.455, 1.62), (0.415, 1.76), (0.385, 1.77)], SIDES, caps=False))
    # Three sets share this hat, and the badge tells them apart.
    badge = emblem_shield().scale(1.3, 1.3, 1).turn(x=-17).move(0, 1.83, 0.43)
    feathers = join(dye(feather(length, 0.22)).turn(y=25).turn(x=tilt, z=tilt * 0.7).move(0.33, 1.7, 0.1)
                    for dye, length, tilt in ((ACCENT, 0.75, -22), (PALE, 0.62, -45), (ACCENT, 0.52, -68)))
    return join([rim, lining, crown, band, badge]).bone("head") + feathers.weigh(blend("plume", "head", 2.8, 1.8))


def crested_helm():
    outline = [(0.3, 0.2), (0.43, 0.48), (0.25, 0.5), (0.19, 0.68), (0.02, 0.6), (-0.14, 0.72), (-0.25, 0.55),
               (-0.47, 0.56), (-0.47, 0.35), (-0.66, 0.24), (-0.42, 0.02), (0, 0.25)]
    crest = ACCENT(extrude(outline, 0.11, 0.035).gradient("#b0a8c0", "#ffffff")).turn(y=-90).move(y=WIDEST_AT)
    nasal = TRIM(plate([(0, -0.15), (0.05, -0.02), (0.07, 0.1), (0, 0.15)], 0.05)).turn(x=-10).move(0, 1.6, 0.45)
    return join([_shell(CHEEK_EDGE), crest, nasal, _cheek_guards()]).bone("head")


def horned_helm():
    tusk = PALE(horn([(0.36, 1.68, 0), (0.78, 1.68, 0.02), (0.8, 2.0, 0.08), (0.58, 2.2, 0.12)], 0.125, 5, 6).smooth()
                .gradient("#cdb59a", "#ffffff"))
    socket = TRIM(tube([(0.33, 1.68, 0), (0.49, 1.69, 0)], 0.15, 6))
    shell = _shell(CAP_EDGE, band=PALE, band_out=0.06, band_height=0.11)
    return join([shell, _ridge(), (tusk + socket).both_sides(), TRIM(spike((0, TOP, 0), (0, 1, 0), 0.2, 0.07)),
                 jewel(0.085).turn(x=-15).move(0, 1.68, 0.46)]).bone("head")


def winged_helm():
    wings = PALE(wing(0.72).gradient("#c9d3ee", "#ffffff")).turn(y=35).turn(z=-12).move(0.44, 1.5, 0.04).both_sides()
    beak = TRIM(horn([(0, 1.76, 0.26), (0, 1.8, 0.55), (0, 1.6, 0.62)], 0.15, 3, 4))
    eyes = jewel(0.055).turn(x=-35, y=30).move(0.19, 1.745, 0.29).both_sides()
    return join([_shell(CHEEK_EDGE), wings, beak, eyes, _cheek_guards()]).bone("head") + _plume(0.95)


def dragon_helm():
    snout = METAL(tube([(0, 1.77, 0.15), (0, 1.74, 0.44), (0, 1.71, 0.62), (0, 1.69, 0.7)], [0.18, 0.125, 0.1, 0.05],
                       6)).scale(1.5, 1, 1)
    fangs = [PALE(spike((x, 1.66, z), (0, -1, 0.1), 0.13, 0.035, 3)) for x, z in ((0.08, 0.6), (0.12, 0.49))]
    eye = jewel(0.08).scale(1.5, 0.7, 1).turn(z=25).turn(x=-25, y=35).move(0.19, 1.86, 0.34)
    brow = METAL(spike((0.13, 1.84, 0.33), (0.6, 0.6, -0.6), 0.3, 0.09))
    antler = TRIM(horn([(0.24, 1.76, 0), (0.5, 1.95, -0.05), (0.36, 2.15, -0.2), (0.52, 2.32, -0.36)], 0.1, 5))
    frill = ACCENT(wing(0.44, 3, 32)).turn(z=-35).turn(y=30).move(0.43, 1.42, 0)
    spines = [GEM(spike((0, WIDEST_AT + 0.39 * sin(radians(a)), 0.41 * cos(radians(a))),
                        (0, sin(radians(a + 15)), cos(radians(a + 15))), 0.26, 0.1)) for a in (85, 115, 145, 175)]
    nostril = DARK(sphere(0.028, 4, 2)).move(0.055, 1.765, 0.655)
    side = join([*fangs, nostril, eye, brow, antler, frill])
    return join([_shell(CHEEK_EDGE), snout, side.both_sides(), *spines]).bone("head")


def sun_crown():
    cap = _shell((1.6, 1.6, 1.58, 1.54, 1.5, 1.48, 1.47), dye=ACCENT, band=PALE, band_out=0.05, band_height=0.09)
    point = TRIM(plate([(0.16, 0), (0.17, 0.13), (0.07, 0.16), (0, 0.36)], 0.05)) + jewel(0.055, 1).move(y=0.11)
    points = point.turn(x=12).move(0, 1.64, 0.385).around(7).warp(lambda at: at + Vector((0, 0.12 * at.z - 0.02, 0)))
    orb = TRIM(sphere(0.08, 6, 3)).move(y=TOP + 0.06)
    rays = join(GEM(feather(0.6 if angle % 40 else 0.8, 0.15)).turn(z=angle) for angle in range(-80, 81, 20))
    sun = TRIM(extrude(star(0.12, 0.07, 6), 0.05)).move(y=TOP + 0.22)
    return join([cap, points, orb, sun, rays.turn(x=-14).move(0, 1.62, -0.38)]).bone("head")


HELMS = {0: plumed_cap, 1: feathered_hat, 2: crested_helm, 3: horned_helm, 4: winged_helm, 5: dragon_helm, 6: sun_crown}
