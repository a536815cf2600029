"""Turns shapes into Blender objects, keys their clips and writes the .glb file."""

from dataclasses import replace
from pathlib import Path

import bpy
from mathutils import Vector

from . import space
from .shape import Shape

ASSETS = Path(__file__).resolve().parents[2] / "assets"
FRAME_RATE = 30


def reset():
    """Empties the scene for the next model."""
    data = bpy.data
    data.batch_remove([*data.objects, *data.meshes, *data.armatures, *data.actions, *data.materials])
    bpy.context.scene.render.fps = FRAME_RATE
    bpy.context.scene.frame_start = 0


def _node(name, data, parent, at, turn, scale):
    node = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(node)
    node.parent = parent
    node.rotation_mode = "QUATERNION"
    node.matrix_basis = space.blender_matrix(space.transform(at, turn, scale))
    node["rest"] = [float(value) for value in (*at, *turn, *space.triple(scale))]
    return node


def empty(name, parent=None, at=(0, 0, 0), turn=(0, 0, 0), scale=1):
    """A named point, placed relative to its parent. The game ignores the ".001" that Blender adds to repeated names."""
    return _node(name, None, parent, at, turn, scale)


def mesh(name, shape, parent=None, at=(0, 0, 0), turn=(0, 0, 0), scale=1):
    """A node that draws the shape, in one call for each material. Bone weights become vertex groups."""
    shape = shape.copy().apply(space.TO_BLENDER)
    normals = _smooth_normals(shape)
    shape, colours = _split_by_colour(shape)
    data = bpy.data.meshes.new(name)
    data.from_pydata(shape.points, [], [face.corners for face in shape.faces])
    _fill_faces(data, shape.faces)
    data.color_attributes.new("Colour", "FLOAT_COLOR", "POINT").data.foreach_set("color", colours)
    data.color_attributes.render_color_index = 0
    if any(face.smooth for face in shape.faces):
        data.use_auto_smooth = True
        data.normals_split_custom_set(normals)
    node = _node(name, data, parent, at, turn, scale)
    for index, weights in enumerate(shape.weights):
        for bone, weight in weights.items():
            group = node.vertex_groups.get(bone) or node.vertex_groups.new(name=bone)
            group.add([index], weight, "REPLACE")
    return node


def _smooth_normals(shape):
    """A normal for each corner, blended over the smooth faces that share its point."""
    sums = [Vector() for _ in shape.points]
    for face in shape.faces:
        for i in face.corners if face.smooth else ():
            sums[i] += shape.normal(face)
    return [sums[i].normalized() if face.smooth else shape.normal(face) for face in shape.faces for i in face.corners]


def _split_by_colour(shape):
    """Gives each point a single colour, because Blender 3.4's exporter scrambles colours that are kept by corner."""
    numbers = {}
    faces = []
    for face in shape.faces:
        corners = tuple(numbers.setdefault(key, len(numbers)) for key in zip(face.corners, face.colours))
        faces.append(replace(face, corners=corners))
    split = Shape(shape.points[i] for i, _ in numbers)
    split.faces, split.weights = faces, [shape.weights[i] for i, _ in numbers]
    return split, [channel for _, colour in numbers for channel in colour]


def twin(node, at, turn=(0, 0, 0), scale=1):
    """A sibling that draws the same mesh, which the file then holds only once."""
    return _node(node.name, node.data, node.parent, at, turn, scale)


def _material(name):
    """Only the name matters: the game looks it up in assets/Material/."""
    material = bpy.data.materials.get(name) or bpy.data.materials.new(name)
    material.diffuse_color = (1, 1, 1, 1)
    material.use_backface_culling = True
    return material


def _fill_faces(data, faces):
    materials = list(dict.fromkeys(face.material for face in faces))
    for name in materials:
        data.materials.append(_material(name))
    data.polygons.foreach_set("material_index", [materials.index(face.material) for face in faces])
    data.polygons.foreach_set("use_smooth", [face.smooth for face in faces])
    if any(face.uvs for face in faces):
        uvs = [uv for face in faces for uv in face.uvs or [(0, 0)] * len(face.corners)]
        data.uv_layers.new().data.foreach_set("uv", [value for u, v in uvs for value in (u, 1 - v)])
    data.update()


def clip(node, name, seconds, at=None, turn=None, scale=None):
    """Keys a node in the clip `name`; nodes that use the same name play together.

    Each channel is a function of the time in seconds (see motion.py) and replaces the node's resting value.
    """
    action = bpy.data.actions.new(f"{name} {node.name}")
    rest = list(node["rest"])
    poses = []
    for frame in range(round(seconds * FRAME_RATE) + 1):
        time = frame / FRAME_RATE
        values = [channel(time) if channel else rest[3 * i:3 * i + 3] for i, channel in enumerate((at, turn, scale))]
        poses.append(space.blender_matrix(space.transform(*values)).decompose())
        if frame:
            poses[-1][1].make_compatible(poses[-2][1])
    for i, (path, channel) in enumerate((("location", at), ("rotation_quaternion", turn), ("scale", scale))):
        if channel:
            _key_channel(action, path, [pose[i] for pose in poses])
    track = (node.animation_data or node.animation_data_create()).nla_tracks.new()
    track.name = name
    track.strips.new(name, 0, action)
    track.mute = True


def _key_channel(action, path, values):
    for axis in range(len(values[0])):
        keys = action.fcurves.new(path, index=axis).keyframe_points
        for frame, value in enumerate(values):
            keys.insert(frame, value[axis], options={"FAST"}).interpolation = "LINEAR"


def pose(name, seconds):
    """Shows a moment of a clip, for a preview. Export first: the pose stays."""
    for node in bpy.context.scene.objects:
        track = node.animation_data and node.animation_data.nla_tracks.get(name)
        if track:
            node.animation_data.action = track.strips[0].action
    frame = seconds * FRAME_RATE
    bpy.context.scene.frame_set(int(frame), subframe=frame % 1)


def export(resource):
    """Writes the whole scene to assets/Model/<resource>.glb."""
    path = ASSETS / "Model" / f"{resource}.glb"
    path.parent.mkdir(parents=True, exist_ok=True)
    nodes = bpy.context.scene.objects
    bpy.ops.export_scene.gltf(filepath=str(path), export_format="GLB", export_frame_range=False,
                              export_force_sampling=any(node.type == "ARMATURE" for node in nodes))
    triangles = sum(len(face.vertices) - 2 for node in nodes if node.type == "MESH" for face in node.data.polygons)
    print(f"{resource}: {triangles} triangles, {path.stat().st_size // 1024} KiB")
