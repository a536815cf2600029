"""Pictures of the textured models: the equipment icons and the portrait."""

import base64
import struct
import subprocess
import tempfile
import zlib
from functools import cache

import bpy
import numpy as np
from mathutils import Matrix, Vector

from kit import palette, preview, scene
from kit.shape import join

from .dyes import SIZE

OVERSAMPLING = 3
STUDIO = preview.Light(direction=(0.5, -0.65, -0.6), sun="#807660", sky="#b8bdc8", equator="#a8abb7", ground="#7c7c96",
                       fog="#000000", fog_range=(500, 600))
ICON_TURNS = {"Weapon": (0, 14, 42), "Helm": (16, 26, -8), "UpperArmor": (8, 14, 0), "LowerArmor": (14, 28, 0)}


@cache
def _texels(svg):
    with tempfile.NamedTemporaryFile(suffix=".png") as file:
        subprocess.run(["rsvg-convert", "-o", file.name], input=svg.encode(), check=True)
        return np.array(bpy.data.images.load(file.name).pixels).reshape(SIZE, SIZE, 4)[::-1, :, :3]


def posed(shape, rig, pose):
    """A copy of a skinned shape, bent into the pose."""
    skin = {name: matrix @ Matrix.Translation(-rig.bones[name].at) for name, matrix in rig.solve(pose).items()}
    shape = shape.copy()
    shape.points = [sum((skin[bone] @ point * weight for bone, weight in weights.items()), Vector())
                    for point, weights in zip(shape.points, shape.weights)]
    return shape


def render(parts, camera, size):
    """RGBA, bottom row first, of (shape, texture or None) pairs. It empties the scene."""
    def draw(shapes):
        scene.reset()
        scene.mesh("Subject", join(shapes))
        return preview.render(camera, size, STUDIO)

    def lookup(number, shape):
        """Self-lit in colours that tell each pixel's texture point and part."""
        shape = shape.copy()
        for face in shape.faces:
            face.colours = tuple((u, v, number / len(parts), 0) for u, v in face.uvs or [(0, 0)] * len(face.corners))
        return shape

    # Half brightness leaves room for light above 1, which the texture then darkens.
    colour = 2 * draw(shape.copy().recolour(lambda point, normal, own: palette.shade(own, 0.5)) for shape, _ in parts)
    where = draw(lookup(number, shape) for number, (shape, _) in enumerate(parts, 1))
    columns, rows = (np.minimum(where[..., axis] * SIZE, SIZE - 1).astype(int) for axis in (0, 1))
    owner = np.rint(where[..., 2] * len(parts))
    for number, (_, svg) in enumerate(parts, 1):
        if svg:
            colour[owner == number] *= _texels(svg)[rows, columns][owner == number]
    return np.dstack([colour.clip(0, 1), owner > 0])


def _outlined(image, width):
    solid = image[..., 3] > 0
    grown, padded = solid.copy(), np.pad(solid, width)
    for x in range(-width, width + 1):
        for y in range(-width, width + 1):
            if x * x + y * y <= width * width:
                grown |= np.roll(padded, (x, y), (0, 1))[width:-width, width:-width]
    image[~solid, :3] = palette.INK[:3]
    image[..., 3] = grown
    return image


def _png(image):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    pixels = (np.rint(image[::-1] * 51) * 5).astype(np.uint8)  # fewer levels pack far better
    header = struct.pack(">IIBBBBB", image.shape[1], image.shape[0], 8, 6, 0, 0, 0)
    rows = b"".join(b"\0" + row.tobytes() for row in pixels)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def sprite(parts, camera, units, pixels):
    """An outlined square picture as SVG text."""
    image = _outlined(render(parts, camera, (pixels * OVERSAMPLING,) * 2), 4 * OVERSAMPLING)
    image = image.reshape(pixels, OVERSAMPLING, pixels, OVERSAMPLING, 4).mean(axis=(1, 3))
    data = base64.b64encode(_png(image)).decode()
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{units}" height="{units}" viewBox="0 0 {units} {units}">\n'
            f'  <image width="{units}" height="{units}" href="data:image/png;base64,{data}"/>\n'
            '</svg>\n')


def framing(points, fill=0.9):
    """A far camera in front of the points, whose picture they fill by that share."""
    low, high = np.min(points, axis=0), np.max(points, axis=0)
    middle, distance = (low + high) / 2, 40
    fov = np.degrees((high - low)[:2].max() / fill / distance)
    return preview.Camera(tuple(middle + (0, 0, distance)), target=tuple(middle), fov=fov)


def icon(piece, shape):
    pitch, yaw, roll = ICON_TURNS[piece.slot]
    shape = shape.copy().turn(y=yaw).turn(x=pitch, z=roll)
    return sprite([(shape, piece.texture)], framing(shape.points), 128, 192)
