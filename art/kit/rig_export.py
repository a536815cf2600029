"""Writes a rig, the meshes bound to it and its clips as one .glb file.

The file is written here and not by Blender's exporter, which would put the skeleton under a node of
its own and turn each bone along its length; the game finds bones by path from the prefab's root.
"""

import json
import struct

import numpy as np
from mathutils import Matrix, Vector, geometry

from .scene import ASSETS, FRAME_RATE

STILL = 1e-4  # a track that strays less than this from a straight line needs no key there
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963
MIRROR = Matrix.Diagonal((-1, 1, 1, 1))  # between game axes and glTF's


def export_rigged(resource, rig, meshes, clips=(), rigid=None):
    """Writes assets/Model/<resource>.glb. `meshes` maps node names to shapes, modelled on the resting rig.

    A mesh is a skinned top-level node, unless `rigid` maps its name to a bone, whose child it then is.
    """
    file = _File()
    index = {name: number for number, name in enumerate(rig.bones)}
    rest = _local_poses(rig, {name: Matrix.Translation(bone.at) for name, bone in rig.bones.items()})
    for name, bone in rig.bones.items():
        file.add_node({"name": bone.node, "translation": rest[name][0]}, index.get(_file_parent(bone)))
    binds = [np.array(MIRROR @ Matrix.Translation(-bone.at) @ MIRROR).T.ravel() for bone in rig.bones.values()]
    file.add("skins", {"joints": list(index.values()), "inverseBindMatrices": file.accessor(binds, "float32")})
    for name, shape in meshes.items():
        _add_mesh(file, rig, index, name, shape, (rigid or {}).get(name))
    for clip in clips:
        _add_clip(file, rig, clip)
    file.save(ASSETS / "Model" / f"{resource}.glb")
    print(f"{resource}: {sum(shape.triangle_count() for shape in meshes.values())} triangles")


def _file_parent(bone):
    return None if bone.loose else bone.parent


def _local_poses(rig, world):
    """Each bone's translation, rotation and scale against its parent in the file, in glTF's axes."""
    poses = {}
    for name, bone in rig.bones.items():
        parent = _file_parent(bone)
        local = world[parent].inverted() @ world[name] if parent else world[name]
        at, turn, scale = (MIRROR @ local @ MIRROR).decompose()
        poses[name] = (list(at), [turn.x, turn.y, turn.z, turn.w], list(scale))
    return poses


def _triangles(shape, face):
    """Triples of positions in face.corners, wound for glTF."""
    points = [shape.points[i] for i in face.corners]
    for a, b, c in geometry.tessellate_polygon([points]):
        agrees = geometry.normal(points[a], points[b], points[c]).dot(shape.normal(face)) >= 0
        yield (a, c, b) if agrees else (a, b, c)


def _corners(shape, material, index, origin):
    """Position, normal, colour, texture point, joints and weights of every triangle's corners."""
    smooth = [Vector() for _ in shape.points]
    for face in shape.faces:
        for i in face.corners if face.smooth else ():
            smooth[i] += shape.normal(face)
    for face in shape.faces:
        for triangle in _triangles(shape, face) if face.material == material else ():
            for corner in triangle:
                i = face.corners[corner]
                normal = smooth[i].normalized() if face.smooth else shape.normal(face)
                ties = [(index[bone], weight) for bone, weight in shape.weights[i].items() if weight > 0]
                joints, weights = zip(*(ties + [(0, 0)] * 4)[:4])
                values = (*(MIRROR @ (shape.points[i] - origin)), *(MIRROR @ normal), *face.colours[corner],
                          *(face.uvs[corner] if face.uvs else (0, 0)), *joints, *weights)
                yield tuple(round(value, 5) for value in values)


def _add_mesh(file, rig, index, name, shape, bone):
    if not bone and not all(shape.weights):
        raise ValueError(f"{name} has a part that is bound to no bone")
    columns = {"POSITION": (0, 3), "NORMAL": (3, 6), "COLOR_0": (6, 10)}
    if any(face.uvs for face in shape.faces):
        columns["TEXCOORD_0"] = (10, 12)
    if not bone:
        columns.update(JOINTS_0=(12, 16), WEIGHTS_0=(16, 20))
    primitives = []
    for material in dict.fromkeys(face.material for face in shape.faces):
        numbers = {}
        corners = _corners(shape, material, index, rig.bones[bone].at if bone else Vector())
        indices = [[numbers.setdefault(corner, len(numbers))] for corner in corners]
        vertices = np.array(list(numbers))
        attributes = {key: file.accessor(vertices[:, start:end], "uint8" if key == "JOINTS_0" else "float32",
                                         VERTEX_BUFFER) for key, (start, end) in columns.items()}
        primitives.append({"attributes": attributes, "indices": file.accessor(indices, "uint16", INDEX_BUFFER),
                           "material": file.material(material)})
    node = {"name": name, "mesh": file.add("meshes", {"name": name, "primitives": primitives})}
    file.add_node(node if bone else {**node, "skin": 0}, index.get(bone))


def _add_clip(file, rig, clip):
    times = np.linspace(0, clip.length, round(clip.length * FRAME_RATE) + 1)
    frames = [_local_poses(rig, rig.solve(clip.sample(float(time)))) for time in times]
    samplers, channels = [], []
    for node, name in enumerate(rig.bones):
        for column, path in enumerate(("translation", "rotation", "scale")):
            track = np.array([frame[name][column] for frame in frames])
            if path == "rotation":
                for before, after in zip(track, track[1:]):
                    after *= 1 if before @ after >= 0 else -1
            kept = _telling_keys(track)
            channels.append({"sampler": len(samplers), "target": {"node": node, "path": path}})
            samplers.append({"input": file.accessor(times[kept, None], "float32"),
                             "output": file.accessor(track[kept].round(5), "float32")})
    file.add("animations", {"name": clip.name, "samplers": samplers, "channels": channels,
                            "extras": {"loop": clip.loop}})


def _telling_keys(track):
    kept = [0]
    for end in range(2, len(track)):
        line = np.linspace(track[kept[-1]], track[end], end - kept[-1] + 1)
        if np.abs(line - track[kept[-1]:end + 1]).max() > STILL:
            kept.append(end - 1)
    return kept + [len(track) - 1]


class _File:
    def __init__(self):
        self._json = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        self._bytes = bytearray()
        self._accessors = {}

    def add(self, kind, item):
        self._json.setdefault(kind, []).append(item)
        return len(self._json[kind]) - 1

    def add_node(self, node, parent):
        number = self.add("nodes", node)
        if parent is None:
            self._json["scenes"][0]["nodes"].append(number)
        else:
            self._json["nodes"][parent].setdefault("children", []).append(number)

    def material(self, name):
        known = self._json.get("materials", [])
        return known.index({"name": name}) if {"name": name} in known else self.add("materials", {"name": name})

    def accessor(self, rows, kind, target=None):
        """Equal data is stored once, which most tracks of most clips are."""
        array = np.array(rows).astype(kind) + 0  # adding zero turns -0 into 0
        key = (array.tobytes(), array.shape, kind, target)
        if key not in self._accessors:
            view = {"buffer": 0, "byteOffset": len(self._bytes), "byteLength": array.nbytes}
            self._bytes += array.tobytes() + bytes(-array.nbytes % 4)
            self._accessors[key] = self.add("accessors", {
                "bufferView": self.add("bufferViews", {**view, "target": target} if target else view),
                "componentType": COMPONENT_TYPES[kind], "type": ELEMENT_TYPES[array.shape[1]],
                "count": len(array), "min": array.min(0).tolist(), "max": array.max(0).tolist()})
        return self._accessors[key]

    def save(self, path):
        self._json["buffers"] = [{"byteLength": len(self._bytes)}]
        text = json.dumps(self._json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self._bytes), b"BIN") + self._bytes
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)
