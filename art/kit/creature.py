"""Features that the monsters share, and the export of each in its forest and its lava form."""

from mathutils import Vector
from mathutils.bvhtree import BVHTree

from . import palette
from .occlusion import bake_occlusion
from .primitives import cone, lathe, sphere, tube
from .rig_export import export_rigged

# An alpha of 0 is self-lit.
EMBER = palette.rgba(palette.EMBER, 0)
FLAME = palette.rgba(palette.FLAME, 0)
GLINT = palette.rgba(palette.WHITE, 0)
FILL_LIGHT = 0.2  # creatures are this much self-lit, so that a face turned from the sun still reads


def nearest(surface, point):
    """The closest point of a shape, and the way it faces there."""
    tree = BVHTree.FromPolygons(surface.points, [face.corners for face in surface.faces])
    return tree.find_nearest(Vector(point))[:2]


def spike(base, tip, radius, sides=4):
    """A tooth, claw or thorn, open at the base."""
    return tube([base, tip], [radius, 0], sides, caps=False)


def wart(surface, near, radius, height=0.3):
    """A low bump on a shape; its height is a share of its radius."""
    at, normal = nearest(surface, near)
    bump = lathe([(1, -0.2), (0.7, height * 0.7), (0, height)], 5, caps=False)
    return bump.scale(radius).aim(normal).move(*at)


def seam(surface, path, width):
    """A line laid on a shape, pointed at both ends: a mouth, a scar, a glowing crack."""
    points = [nearest(surface, point)[0] for point in path]
    return tube(points, [0, *[width] * (len(points) - 2), 0], 3)


def eye(radius, white, pupil, pupil_size=(0.5, 0.55)):
    """Centred and looking along +z."""
    ball = sphere(1, 8, 4).turn(x=90).paint(white).smooth().drop(lambda centre, _: centre.z < -0.7)
    dot = lathe([(1, 0.8), (0.7, 0.99), (0, 1.06)], 6, caps=False).turn(x=90).scale(*pupil_size, 1).paint(pupil)
    glint = cone(0.17, 0.1, 4).turn(x=90).move(0.17, 0.22, 1).paint(GLINT)
    return (ball + dot + glint).place(scale=radius)


def export_forms(name, rig, build, clips, forest, lava, shadow_reach):
    """`build` makes the skinned shape from a look."""
    for theme, look in (("Forest", forest), ("InstantDungeonLava", lava)):
        body = bake_occlusion(build(look), reach=shadow_reach, strength=0.55)
        body.recolour(lambda point, normal, colour: palette.rgba(colour, colour[3] * (1 - FILL_LIGHT)))
        export_rigged(f"Enemy/{theme}/{name}", rig, {"Body": body}, clips)
