"""Quick pictures of the Blender scene, shaded as the game shades: for judging a model while making it."""

from dataclasses import dataclass
from math import radians, tan

import bpy
import numpy as np
from mathutils import Vector

from . import palette, space

NEAR = 0.3


@dataclass
class Camera:
    """Looks at `target`, or else along the Euler angles `turn`. The field of view is vertical."""

    at: tuple
    turn: tuple = (0, 0, 0)
    target: tuple = None
    fov: float = 60

    def axes(self):
        """Right, up and forward, as columns."""
        if self.target is None:
            return np.array(space.rotation(self.turn).to_3x3())
        forward = (Vector(self.target) - Vector(self.at)).normalized()
        right = Vector((0, 1, 0)).cross(forward).normalized()
        return np.array([right, forward.cross(right), forward]).T


@dataclass
class Light:
    """The sun shines along `direction`; the ambient blends from `ground` through `equator` to `sky`."""

    direction: tuple = (0.45, -0.8, -0.3)
    sun: str = "#998c73"
    sky: str = "#8c99a6"
    equator: str = "#808a8c"
    ground: str = "#4d5957"
    fog: str = "#5f9ea0"
    fog_range: tuple = (40, 120)


def _rgb(colour):
    return np.array(palette.rgba(colour)[:3])


def _read(items, field, width, kind=np.float32):
    values = np.empty(len(items) * width, kind)
    items.foreach_get(field, values)
    return values.reshape(-1, width)


def _triangles(node, light, tints):
    """Positions, shaded colours and material names of a posed node's triangles."""
    data = node.to_mesh()
    data.calc_loop_triangles()
    data.calc_normals_split()
    matrix = np.array(space.TO_GAME @ node.matrix_world)
    loops = _read(data.loop_triangles, "loops", 3, np.int32)
    vertices = _read(data.loop_triangles, "vertices", 3, np.int32)
    points = _read(data.vertices, "co", 3)[vertices]
    normals = _read(data.loops, "normal", 3)[loops] @ np.linalg.pinv(matrix[:3, :3])
    normals /= np.linalg.norm(normals, axis=2, keepdims=True) + 1e-9
    painted = data.color_attributes[0]
    colours = _read(painted.data, "color", 4)[vertices if painted.domain == "POINT" else loops]
    names = np.array([m.name for m in data.materials])[_read(data.loop_triangles, "material_index", 1, np.int32)[:, 0]]
    for name, tint in tints.items():
        chosen = names == name
        if chosen.any() and callable(tint):
            uvs = _read(data.uv_layers[0].data, "uv", 2)[loops[chosen]]
            colours[chosen, :, :3] *= [[_rgb(tint(u, 1 - v)) for u, v in corners] for corners in uvs]
        elif chosen.any():
            colours[chosen, :, :3] *= _rgb(tint)

    up = normals[..., 1:2]
    lit = _rgb(light.equator) * (1 - abs(up)) + np.where(up > 0, _rgb(light.sky), _rgb(light.ground)) * abs(up)
    lit += _rgb(light.sun) * np.maximum(0, normals @ -np.array(Vector(light.direction).normalized()))[..., None]
    opaque = ~np.isin(names, ("Translucent", "Glow"))
    colours[opaque, :, :3] *= (1 + (lit - 1) * colours[..., 3:])[opaque]
    return points @ matrix[:3, :3].T + matrix[:3, 3], colours, names


def _clip_near(corners):
    """Cuts a triangle, whose rows are view position and colour, at the near plane."""
    if corners[:, 2].min() >= NEAR:
        return [corners]
    kept = []
    for a, b in zip(corners, np.roll(corners, -1, 0)):
        if a[2] >= NEAR:
            kept.append(a)
        if (a[2] >= NEAR) != (b[2] >= NEAR):
            kept.append(a + (b - a) * (NEAR - a[2]) / (b[2] - a[2]))
    return [np.array([kept[0], kept[i], kept[i + 1]]) for i in range(1, len(kept) - 1)]


def _draw(image, depths, corners, material, focal, light):
    height, width = depths.shape
    xs = (width / 2 + focal * corners[:, 0] / corners[:, 2]).tolist()
    ys = (height / 2 + focal * corners[:, 1] / corners[:, 2]).tolist()
    left, right = max(0, int(min(xs))), min(width, int(max(xs)) + 1)
    low, high = max(0, int(min(ys))), min(height, int(max(ys)) + 1)
    area = (xs[1] - xs[0]) * (ys[2] - ys[0]) - (xs[2] - xs[0]) * (ys[1] - ys[0])
    if left >= right or low >= high or area < 1e-6:
        return
    x, y = np.arange(left, right) + 0.5, np.arange(low, high)[:, None] + 0.5
    shares = np.stack([((xs[a] - x) * (ys[b] - y) - (xs[b] - x) * (ys[a] - y)) / area
                       for a, b in ((1, 2), (2, 0), (0, 1))], axis=2)
    rows, columns = np.nonzero(shares.min(axis=2) >= -1e-7)
    shares = shares[rows, columns] / corners[:, 2]
    values = shares @ corners / shares.sum(axis=1, keepdims=True)
    nearer = values[:, 2] < depths[rows + low, columns + left]
    pixels, values = (rows[nearer] + low, columns[nearer] + left), values[nearer]
    start, end = light.fog_range
    fog = np.clip((np.linalg.norm(values[:, :3], axis=1, keepdims=True) - start) / (end - start), 0, 1)
    colour, alpha = values[:, 3:6] * (1 - fog), values[:, 6:]
    if material == "Glow":
        image[pixels] += colour * alpha
    elif material == "Translucent":
        image[pixels] += (colour + _rgb(light.fog) * fog - image[pixels]) * alpha
    else:
        image[pixels], depths[pixels] = colour + _rgb(light.fog) * fog, values[:, 2]


def render(camera, size=(640, 1136), light=Light(), tints=None):
    """The scene as it is posed now, bottom row first. `tints` maps a material to a colour or a function of (u, v)."""
    graph = bpy.context.evaluated_depsgraph_get()
    parts = [_triangles(node.evaluated_get(graph), light, tints or {})
             for node in bpy.context.scene.objects if node.type == "MESH" and not node.hide_render]
    points, colours, names = (np.concatenate(column) for column in zip(*parts))
    triangles = np.concatenate([(points - np.array(camera.at)) @ camera.axes(), colours], axis=2)
    image = np.tile(_rgb(light.fog), (size[1], size[0], 1))
    depths = np.full(image.shape[:2], np.inf)
    focal = size[1] / 2 / tan(radians(camera.fov / 2))
    blended = np.isin(names, ("Translucent", "Glow"))
    distances = triangles[:, :, 2].mean(axis=1)
    for i in np.lexsort((np.where(blended, -distances, distances), blended)):
        for corners in _clip_near(triangles[i]) if triangles[i, :, 2].max() > NEAR else ():
            _draw(image, depths, corners, names[i], focal, light)
    return np.clip(image, 0, 1)


def save(path, images, columns=None):
    """Writes rendered pictures of one size as a PNG, side by side in rows of `columns`."""
    columns = columns or len(images)
    images = [*images, *[np.zeros_like(images[0])] * (-len(images) % columns)]
    pixels = np.vstack([np.hstack(images[i:i + columns]) for i in range(0, len(images), columns)][::-1])
    image = bpy.data.images.new("Preview", pixels.shape[1], pixels.shape[0])
    image.pixels.foreach_set(np.dstack([pixels, np.ones(pixels.shape[:2])]).astype(np.float32).ravel())
    image.filepath_raw, image.file_format = str(path), "PNG"
    image.save()
    bpy.data.images.remove(image)


def picture(path, camera, **options):
    save(path, [render(camera, **options)])
