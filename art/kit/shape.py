"""Painted polygons in game coordinates, before they become a Blender object."""

import random
from dataclasses import dataclass, replace

from mathutils import Matrix, Vector, geometry

from . import palette, space


@dataclass
class Face:
    """Corners are indices of points; colours and uvs hold one entry for each corner."""

    corners: tuple
    colours: tuple
    uvs: tuple = None
    material: str = "Solid"
    smooth: bool = False


class Shape:
    """Operations change the shape and return it, so that they chain; `a + b` and `copy` make new shapes.

    A face looks along the cross product of its first two edges, and is invisible from behind.
    """

    def __init__(self, points=(), faces=()):
        self.points = [Vector(point) for point in points]
        self.faces = [Face(tuple(corners), (palette.WHITE,) * len(corners)) for corners in faces]
        self.weights = [{} for _ in self.points]

    def add(self, *others):
        for other in others:
            first = len(self.points)
            self.points += [point.copy() for point in other.points]
            self.weights += other.weights
            self.faces += [replace(face, corners=tuple(first + i for i in face.corners)) for face in other.faces]
        return self

    def copy(self):
        return Shape().add(self)

    def __add__(self, other):
        return self.copy().add(other)

    def centre(self, face):
        return sum((self.points[i] for i in face.corners), Vector()) / len(face.corners)

    def normal(self, face):
        return geometry.normal([self.points[i] for i in face.corners])

    def triangle_count(self):
        return sum(len(face.corners) - 2 for face in self.faces)

    # Placing and bending

    def warp(self, function):
        """Moves every point to function(point)."""
        self.points = [Vector(function(point)) for point in self.points]
        return self

    def apply(self, matrix):
        self.warp(lambda point: matrix @ point)
        return self.flip() if matrix.determinant() < 0 else self

    def move(self, x=0, y=0, z=0):
        return self.apply(Matrix.Translation((x, y, z)))

    def turn(self, x=0, y=0, z=0):
        return self.apply(space.rotation((x, y, z)))

    def scale(self, *factors):
        """One factor, or one for each axis."""
        return self.place(scale=factors if len(factors) == 3 else factors[0])

    def place(self, at=(0, 0, 0), turn=(0, 0, 0), scale=1):
        return self.apply(space.transform(at, turn, scale))

    def aim(self, direction):
        """Turns the shape's +y towards a direction."""
        return self.apply(Vector((0, 1, 0)).rotation_difference(Vector(direction)).to_matrix().to_4x4())

    def jitter(self, amount, seed=0):
        """Nudges every point by up to `amount` (a number, or one for each axis)."""
        dice = random.Random(seed)
        return self.warp(lambda point: point + Vector([dice.uniform(-a, a) for a in space.triple(amount)]))

    def mirrored(self, rename=lambda bone: bone):
        """A copy on the other side of x = 0, its bones renamed by `rename`."""
        twin = self.copy().scale(-1, 1, 1)
        twin.weights = [{rename(bone): weight for bone, weight in weights.items()} for weights in twin.weights]
        return twin

    def both_sides(self, rename=lambda bone: bone):
        return self.add(self.mirrored(rename))

    def around(self, count):
        """A new shape of `count` copies, spread evenly about the y axis."""
        return join(self.copy().turn(y=360 * i / count) for i in range(count))

    # Faces

    def flip(self):
        for face in self.faces:
            face.corners, face.colours, face.uvs = face.corners[::-1], face.colours[::-1], face.uvs and face.uvs[::-1]
        return self

    def two_sided(self):
        return self.add(self.copy().flip())

    def drop(self, unseen):
        """Removes the faces for which unseen(centre, normal) holds."""
        self.faces = [face for face in self.faces if not unseen(self.centre(face), self.normal(face))]
        return self

    def smooth(self, smooth=True):
        for face in self.faces:
            face.smooth = smooth
        return self

    def material(self, name):
        for face in self.faces:
            face.material = name
        return self

    # Colour

    def recolour(self, function):
        """Gives every corner function(point, face normal, present colour)."""
        for face in self.faces:
            normal = self.normal(face)
            face.colours = tuple(palette.rgba(function(self.points[i], normal, colour))
                                 for i, colour in zip(face.corners, face.colours))
        return self

    def paint(self, colour, where=None):
        """Paints all faces, or those for which where(centre, normal) holds."""
        for face in self.faces:
            if where is None or where(self.centre(face), self.normal(face)):
                face.colours = (palette.rgba(colour),) * len(face.corners)
        return self

    def gradient(self, low, high, axis=1, span=None):
        """Blends along an axis (0 x, 1 y, 2 z), over `span` or else over the whole shape."""
        values = [point[axis] for point in self.points]
        start, end = span or (min(values), max(values))
        return self.recolour(lambda point, *_: palette.mix(low, high, (point[axis] - start) / (end - start or 1)))

    def mottle(self, amount, seed=0):
        """Makes each face a little lighter or darker."""
        dice = random.Random(seed)
        for face in self.faces:
            factor = 1 + dice.uniform(-amount, amount)
            face.colours = tuple(palette.shade(colour, factor) for colour in face.colours)
        return self

    def alpha(self, alpha):
        return self.recolour(lambda point, normal, colour: palette.rgba(colour, alpha))

    def glow(self, amount=1.0):
        """Self-lights an opaque shape, whose alpha says how much the scene's light counts. Paint it first."""
        return self.alpha(1 - amount)

    # Skinning and texturing

    def bone(self, name):
        return self.weigh(lambda point: {name: 1.0})

    def weigh(self, function):
        """Gives every point the bone weights function(point), a dictionary by bone name."""
        self.weights = [function(point) for point in self.points]
        return self

    def uv(self, where):
        """One (u, v) for the whole shape, or a function of the point. (0, 0) is the picture's top left."""
        for face in self.faces:
            face.uvs = tuple(tuple(where(self.points[i]) if callable(where) else where) for i in face.corners)
        return self


def join(shapes):
    return Shape().add(*shapes)
