"""Soft shadow in creases and under overhangs, baked into the vertex colours."""

from math import cos, pi, sin, sqrt

from mathutils import Vector
from mathutils.bvhtree import BVHTree

from . import palette
from .shape import join

BLENDED_MATERIALS = ("Translucent", "Glow")
GOLDEN_ANGLE = pi * (3 - sqrt(5))


def _hemisphere(count):
    """Directions about +z, denser where light counts for more."""
    heights = [(i + 0.5) / count for i in range(count)]
    return [Vector((sqrt(h) * cos(i * GOLDEN_ANGLE), sqrt(h) * sin(i * GOLDEN_ANGLE), sqrt(1 - h)))
            for i, h in enumerate(heights)]


def bake_occlusion(shape, reach=0.6, strength=0.6, others=(), tint=(0.1, 0.08, 0.22), rays=24):
    """Darkens corners towards `tint` by what lies within `reach`, in the shape or in `others`. Glow is spared."""
    blockers = join([shape, *others])
    tree = BVHTree.FromPolygons(blockers.points,
                                [face.corners for face in blockers.faces if face.material not in BLENDED_MATERIALS])
    directions = _hemisphere(rays)

    def covered(point, normal):
        turn = normal.to_track_quat("Z", "Y")
        origin = point + normal * reach * 0.02
        distances = (tree.ray_cast(origin, turn @ direction, reach)[3] for direction in directions)
        return sum(1 - (distance / reach) ** 2 for distance in distances if distance is not None) / rays

    faces = [face for face in shape.faces if face.material not in BLENDED_MATERIALS]
    samples = {}
    for number, face in enumerate(faces):
        centre, normal = shape.centre(face), shape.normal(face)
        for i in face.corners:
            # Sampling a little inside the face keeps a corner that is buried in a neighbour from going black.
            cover = covered(shape.points[i].lerp(centre, 0.15), normal)
            samples.setdefault(i if face.smooth else (number, i), []).append(cover)

    for number, face in enumerate(faces):
        colours = []
        for i, colour in zip(face.corners, face.colours):
            covers = samples[i if face.smooth else (number, i)]
            shadow = (*(channel * dark for channel, dark in zip(colour[:3], tint)), colour[3])
            colours.append(palette.mix(colour, shadow, strength * colour[3] * sum(covers) / len(covers)))
        face.colours = tuple(colours)
    return shape
