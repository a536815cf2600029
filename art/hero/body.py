"""What shows of the hero whatever he wears: head, face, hair and gloves."""

from mathutils import Vector
from mathutils.bvhtree import BVHTree

from kit import palette
from kit.occlusion import bake_occlusion
from kit.primitives import box, circle, lathe, loft, sphere, tube
from kit.shape import join

from .skeleton import EYE_HEIGHT, FIST, MOUTH_HEIGHT, paired

SKIN, BLUSH, HAIR, DARK_HAIR, GLOVE = "#ffd0a6", "#ffab94", "#e08a30", "#93481c", "#a86636"
FACE_GLOW = 0.45  # keeps the face readable in the shade of a brim


def _skull():
    profile = [(0, 1.07), (0.2, 1.09), (0.335, 1.17), (0.39, 1.28), (0.395, 1.42), (0.37, 1.56), (0.27, 1.7), (0, 1.76)]
    return lathe(profile, 14).scale(1, 1, 0.93).smooth().paint(SKIN)


def _features(skull):
    surface = BVHTree.FromPolygons(skull.points, [face.corners for face in skull.faces])

    def patch(outline, x, y, layer, colour):
        """A painted patch that lies on the face, over those of lower layers."""
        def draped(point):
            return surface.ray_cast(Vector((x + point.x, y + point.y, 1)), Vector((0, 0, -1)))[0] + lift

        lift = Vector((0, 0, 0.004 + 0.004 * layer))
        middle = sum((Vector((*point, 0)) for point in outline), Vector()) / len(outline)
        return loft([[(*point, 0) for point in outline], [middle]], caps=False).warp(draped).smooth().paint(colour)

    def oval(width, height, sides=10):
        return [(x * width, y * height) for x, y in circle(1, sides, 0.5)]

    eye = join([patch(oval(0.084, 0.101), 0.158, EYE_HEIGHT + 0.008, 0, "#4a2418"),
                patch(oval(0.078, 0.092), 0.157, EYE_HEIGHT - 0.003, 1, palette.WHITE),
                patch(oval(0.058, 0.076), 0.148, EYE_HEIGHT, 2, palette.WHITE).gradient("#49b6f5", "#173f8f"),
                patch(oval(0.034, 0.047, 8), 0.147, EYE_HEIGHT + 0.004, 3, palette.INK)])
    glints = [patch(oval(0.02, 0.023, 6), x + 0.022, EYE_HEIGHT + 0.035, 4, palette.WHITE) for x in (-0.148, 0.148)]
    brow = patch([(-0.072, -0.012), (0.015, 0.002), (0.08, -0.012), (0.025, 0.036), (-0.068, 0.022)],
                 0.16, EYE_HEIGHT + 0.128, 1, DARK_HAIR)
    cheek = patch(oval(0.045, 0.024, 8), 0.235, 1.24, 2, BLUSH)
    grin = [(-0.085, 0.022), (-0.05, -0.018), (0, -0.032), (0.055, -0.014), (0.092, 0.032), (0, 0.014)]
    teeth = [(-0.066, 0.016), (-0.04, -0.002), (0.045, 0.002), (0.072, 0.024), (0, 0.012)]
    mouth = patch(grin, 0, MOUTH_HEIGHT, 1.5, "#8c2a2a") + patch(teeth, 0, MOUTH_HEIGHT, 3, palette.WHITE)
    return join([eye.both_sides().add(*glints).bone("eyes"), (brow + cheek).both_sides().bone("head"),
                 mouth.bone("mouth")])


def _hair():
    back = lathe([(0.3, 1.14), (0.405, 1.22), (0.415, 1.42), (0.39, 1.6)], 12, caps=False).scale(1, 1, 0.96)
    back.drop(lambda centre, normal: centre.z > -0.02).gradient(DARK_HAIR, HAIR)
    fringe = [tube([(x, 1.66, z - 0.06), (x + 0.01, 1.585, z), (x + sweep, tip, z + 0.01)], [0.06, 0.068, 0], 4,
                   caps=False)
              for x, z, sweep, tip in ((-0.21, 0.285, -0.07, 1.52), (-0.09, 0.335, 0.04, 1.53),
                                       (0.01, 0.345, 0.03, 1.49), (0.13, 0.325, 0.06, 1.545), (0.23, 0.27, 0.07, 1.51))]
    sideburn = tube([(0.33, 1.6, 0.1), (0.365, 1.47, 0.1), (0.375, 1.33, 0.13)], [0.06, 0.06, 0], 4, caps=False)
    return back + join([*fringe, sideburn.both_sides()]).gradient("#f7b04a", HAIR)


def _fist():
    fingers = box((0.21, 0.2, 0.22), bevel=0.055).move(z=0.01)
    thumb = sphere((0.05, 0.045, 0.08), 5, 3).move(-0.085, 0.07, 0.05)
    return (fingers + thumb).smooth().gradient(palette.LEATHER, GLOVE).move(*FIST).bone("r_hand")


def body():
    skull = _skull()
    nose = sphere((0.04, 0.032, 0.04), 6, 3).move(0, 1.285, 0.36).smooth().paint("#ffb48e")
    ear = sphere((0.05, 0.075, 0.045), 6, 3).move(0.4, 1.34, 0.02).smooth().paint("#ffbd96")
    head = bake_occlusion(skull + _hair(), reach=0.15, strength=0.5, tint=(0.7, 0.35, 0.3)).add(nose, ear.both_sides())
    return (head.bone("head") + _features(skull)).glow(FACE_GLOW) + paired(_fist())
