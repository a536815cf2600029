"""Game space (left-handed, y up, z forward) and its relation to Blender's (right-handed, z up)."""

from math import radians

from mathutils import Euler, Matrix, Vector

TO_BLENDER = Matrix(((-1, 0, 0, 0), (0, 0, -1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))
TO_GAME = TO_BLENDER.inverted()


def triple(value):
    """A vector from three numbers, or from one that stands for all three."""
    return Vector((value,) * 3 if isinstance(value, (int, float)) else value)


def rotation(angles):
    """The game's Euler angles: applied z, then x, then y; positive x pitches the nose down."""
    return Euler([radians(angle) for angle in angles], "ZXY").to_matrix().to_4x4()


def transform(at=(0, 0, 0), turn=(0, 0, 0), scale=1):
    return Matrix.Translation(at) @ rotation(turn) @ Matrix.Diagonal(triple(scale)).to_4x4()


def blender_point(point):
    return TO_BLENDER @ Vector(point)


def blender_matrix(matrix):
    return TO_BLENDER @ matrix @ TO_GAME
