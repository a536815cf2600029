"""The shapes that models are put together from. All start white and flat-shaded."""

from itertools import product
from math import cos, pi, sin

import bmesh
from mathutils import Vector

from . import space
from .shape import Shape


def _from_bmesh(mesh):
    mesh.verts.index_update()
    shape = Shape([vertex.co for vertex in mesh.verts], [[v.index for v in face.verts] for face in mesh.faces])
    mesh.free()
    return shape


def _area(outline):
    """Positive for an anticlockwise outline."""
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, [*outline[1:], outline[0]])) / 2


def circle(radius, sides, phase=0.0):
    """An anticlockwise outline; `phase` turns it by that share of one side."""
    angles = [2 * pi * (i + phase) / sides for i in range(sides)]
    return [(radius * cos(angle), radius * sin(angle)) for angle in angles]


def star(outer, inner, points=5):
    """An outline whose first tip points up."""
    return [(y * (inner if i % 2 else outer), x * (inner if i % 2 else outer))
            for i, (x, y) in enumerate(circle(1, 2 * points))]


def inset(outline, distance):
    """The outline with every edge moved inward."""
    points = [Vector(point) for point in outline]
    inward = distance if _area(outline) > 0 else -distance
    moved = []
    for i, point in enumerate(points):
        before = (point - points[i - 1]).normalized()
        after = (points[(i + 1) % len(points)] - point).normalized()
        mitre = (before + after) / max(0.4, 1 + before.dot(after))
        moved.append(tuple(point + Vector((-mitre.y, mitre.x)) * inward))
    return moved


def loft(rings, caps=True):
    """Skins rings of equally many points; a ring of one point is a tip. Rings that rise along y run from +z to +x."""
    points, faces, rows = [], [], []
    sides = max(len(ring) for ring in rings)
    for ring in rings:
        rows.append([len(points) + i % len(ring) for i in range(sides)])
        points += ring
    for low, high in zip(rows, rows[1:]):
        for i in range(sides):
            faces.append(list(dict.fromkeys((low[i - 1], low[i], high[i], high[i - 1]))))
    if caps:
        faces += [list(dict.fromkeys(row)) for row in (rows[0][::-1], rows[-1])]
    return Shape(points, [face for face in faces if len(face) > 2])


def lathe(profile, sides=8, caps=True, phase=0.5):
    """Spins (radius, y) pairs, listed from the bottom up, about y. By default a flat side faces +z."""
    return loft([[(x, y, z) for z, x in circle(radius, sides, phase)] if radius else [(0, y, 0)]
                 for radius, y in profile], caps)


def cylinder(radius, height, sides=8, bevel=0.0):
    """Stands on the origin."""
    if not bevel:
        return lathe([(radius, 0), (radius, height)], sides)
    return lathe([(radius - bevel, 0), (radius, bevel), (radius, height - bevel), (radius - bevel, height)], sides)


def cone(radius, height, sides=8, top=0.0):
    """Stands on the origin; `top` is the radius of a blunt tip."""
    return lathe([(radius, 0), (top, height)], sides)


def sphere(radius, sides=8, rings=5):
    """Centred; `radius` is a number or one for each axis."""
    profile = [(sin(pi * i / rings) if 0 < i < rings else 0, -cos(pi * i / rings)) for i in range(rings + 1)]
    return lathe(profile, sides).place(scale=radius)


def blob(radius, detail=1, rough=0.15, seed=0):
    """A centred lump of 20 triangles, or 80 at detail 2."""
    mesh = bmesh.new()
    bmesh.ops.create_icosphere(mesh, subdivisions=detail, radius=1)
    return _from_bmesh(mesh).jitter(rough, seed).place(scale=radius)


def torus(radius, thickness, sides=12, tube_sides=4):
    """Lies flat about the origin; `thickness` is the tube's radius."""
    section = circle(thickness, tube_sides)
    return lathe([(radius + x, y) for x, y in section + section[:1]], sides, caps=False)


def box(size, bevel=0.0, taper=1.0):
    """Centred; `taper` scales the top. 12 triangles, or 44 with a bevel."""
    half = space.triple(size) / 2
    corners = list(product((-1, 1), repeat=3))
    if bevel:
        points = [[sign[i] * (half[i] - (0 if i == axis else bevel)) for i in range(3)]
                  for sign in corners for axis in range(3)]
        shape = Shape(points, _bevelled_box_faces(corners))
        for face in shape.faces:
            if shape.normal(face).dot(shape.centre(face)) < 0:
                face.corners = face.corners[::-1]
    else:
        shape = loft([[(x * half.x, y, z * half.z) for x, z in ((1, 1), (1, -1), (-1, -1), (-1, 1))]
                      for y in (-half.y, half.y)])

    def tapered(point):
        width = 1 + (taper - 1) * (point.y / half.y + 1) / 2
        return point.x * width, point.y, point.z * width

    return shape.warp(tapered)


def _bevelled_box_faces(corners):
    """Each corner of the box has three points, one on each of the sides that meet there."""
    def point(axis, signs, side):
        return 3 * corners.index(tuple(signs[(i - axis) % 3] for i in range(3))) + (axis + side) % 3

    square = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    faces = [(3 * i, 3 * i + 1, 3 * i + 2) for i in range(8)]
    for axis in range(3):
        faces += [[point(axis, (end, a, b), 0) for a, b in square] for end in (-1, 1)]
        faces += [[point(axis, (end, a, b), side) for end, side in ((-1, 1), (1, 1), (1, 2), (-1, 2))]
                  for a, b in square]
    return faces


def tube(path, radius, sides=6, caps=True):
    """Follows a list of points; `radius` is a number or one for each point, 0 making a tip."""
    path = [Vector(point) for point in path]
    radii = [radius] * len(path) if isinstance(radius, (int, float)) else radius
    rings, heading, across = [], Vector((0, 1, 0)), Vector((0, 0, 1))
    for i, (point, size) in enumerate(zip(path, radii)):
        tangent = (path[min(i + 1, len(path) - 1)] - path[max(i - 1, 0)]).normalized()
        across, heading = heading.rotation_difference(tangent) @ across, tangent
        side = heading.cross(across)
        rings.append([point + across * a + side * b for a, b in circle(size, sides, 0.5)] if size else [point])
    return loft(rings, caps)


def curve(controls, steps):
    """Points along the Bezier curve of any number of control points, as a path for `tube`."""
    def at(t):
        points = [Vector(control) for control in controls]
        while len(points) > 1:
            points = [a.lerp(b, t) for a, b in zip(points, points[1:])]
        return points[0]

    return [at(i / steps) for i in range(steps + 1)]


def extrude(outline, depth, bevel=0.0):
    """Thickens an outline of (x, y) pairs along z, centred. A bevel of half the depth gives a blade's edge."""
    outline = list(outline) if _area(outline) > 0 else list(outline)[::-1]
    half = depth / 2
    layers = [(outline, -half), (outline, half)]
    if bevel:
        rim = [(outline, bevel - half), (outline, half - bevel)] if bevel < half else [(outline, 0)]
        layers = [(inset(outline, bevel), -half), *rim, (inset(outline, bevel), half)]
    return loft([[(x, y, z) for x, y in ring] for ring, z in layers])


def sheet(outline, y=0.0):
    """One face that looks up, from an outline of (x, z) pairs."""
    outline = list(outline) if _area(outline) < 0 else list(outline)[::-1]
    return Shape([(x, y, z) for x, z in outline], [range(len(outline))])


def slab(outline, bottom, top, bevel=0.0):
    """Raises an outline of (x, z) pairs, with a bevelled top and no underside."""
    outline = list(outline) if _area(outline) < 0 else list(outline)[::-1]
    layers = [(outline, bottom), (outline, top - bevel)] if top - bevel > bottom else [(outline, bottom)]
    if bevel:
        layers.append((inset(outline, bevel), top))
    shape = loft([[(x, y, z) for x, z in ring] for ring, y in layers])
    del shape.faces[-2]
    return shape
