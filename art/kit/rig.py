"""The two-legged skeleton that the hero and every monster share.

Everything is in game axes (x right, y up, z forward) and degrees. At rest the arms and legs hang
down and every bone is unrotated, so a bone's axes are the character's and a ragdoll's colliders can
be written from the joint positions alone.

A pose is a dict of channels; `pose()` builds one and mirrors the plural names for you.

    pelvis spine neck head l_clavicle l_arm l_forearm l_hand l_thigh l_calf (and r_...), added bones
                 Euler angles against the parent. +x tips an upright bone forward and swings a hanging
                 one back, +y turns right, +z lifts the right arm outward.
    hips         the pelvis's offset from its rest position
    l_foot_at    the ankle's offset from its rest position; the leg bends to reach it
    l_foot       the foot's angles: against the ground while planted, else against the calf
    l_plant      1 (the default) obeys l_foot_at, 0 obeys l_thigh and l_calf
    l_hand_at    the wrist's position in the character's space
    l_reach      1 obeys l_hand_at and takes l_hand against the ground, 0 (the default) obeys the angles
    NAME_move, NAME_scale    any bone's offset and scale (blinks, breath, a tongue)
"""

from dataclasses import dataclass
from math import acos

from mathutils import Matrix, Quaternion, Vector

from . import space

SIDES = (("l", "L", -1), ("r", "R", 1))
PLURALS = {
    "clavicles": "clavicle", "arms": "arm", "forearms": "forearm", "hands": "hand", "hands_at": "hand_at",
    "reach": "reach", "thighs": "thigh", "calves": "calf", "feet": "foot", "feet_at": "foot_at",
    "plant": "plant", "ears": "ear",
}


def pose(*bases, **channels):
    """The bases with the channels laid over them. A plural sets the right side and mirrors it to the left."""
    result = {}
    for base in bases:
        result.update(base)
    for name, value in channels.items():
        if name in PLURALS:
            result["r_" + PLURALS[name]] = value
            result["l_" + PLURALS[name]] = _mirrored(name, value)
    result.update({name: value for name, value in channels.items() if name not in PLURALS})
    return result


def _mirrored(name, value):
    if not isinstance(value, tuple):
        return value
    x, y, z = value
    return (-x, y, z) if name.endswith("_at") else (x, -y, -z)


def channel(values, name):
    """A channel of a pose as a vector, or its resting value. A single number stands for all three axes."""
    return space.triple(values.get(name, 1 if name.endswith(("_scale", "_plant")) else 0))


def other_side(bone):
    """For Shape.both_sides: "r_hand" becomes "l_hand"."""
    return {"r_": "l_", "l_": "r_"}.get(bone[:2], bone[:2]) + bone[2:]


def blend(upper, lower, top, bottom):
    """For Shape.weigh: fades from one bone to the next between two heights."""

    def weights(point):
        share = max(0, min(1, (top - point.y) / (top - bottom)))
        return {upper: 1 - share, lower: share}

    return weights


def _turn(values, name):
    return space.rotation(channel(values, name)).to_quaternion()


@dataclass
class Bone:
    node: str  # its name in the exported file
    parent: str | None
    at: Vector
    loose: bool = False  # moves with its parent in clips, but is exported beside the skeleton's root


class Rig:
    """Joint positions are those of the right side; knees bend toward `knees`, elbows toward `elbows`."""

    def __init__(self, *, pelvis, spine, neck, head, shoulder, elbow, wrist, hip, knee, ankle,
                 knees=(0.15, 0, 1), elbows=(0.6, -0.3, -1)):
        self.bones = {}
        self._knees, self._elbows = knees, elbows
        self.add("root", None, (0, 0, 0), node="Bip001")
        self.add("pelvis", "root", pelvis, node="Bip001 Pelvis")
        self.add("spine", "pelvis", spine, node="Bip001 Spine")
        self.add("neck", "spine", neck, node="Bip001 Neck")
        self.add("head", "neck", head, node="Bip001 Head")
        clavicle = Vector(neck).lerp(Vector(shoulder), 0.3)
        arm = (("clavicle", "Clavicle", clavicle), ("arm", "UpperArm", shoulder),
               ("forearm", "Forearm", elbow), ("hand", "Hand", wrist))
        leg = (("thigh", "Thigh", hip), ("calf", "Calf", knee), ("foot", "Foot", ankle))
        for side, letter, sign in SIDES:
            for parent, limb in (("neck", arm), ("pelvis", leg)):
                for name, node, (x, y, z) in limb:
                    self.add(f"{side}_{name}", parent, (sign * x, y, z), node=f"Bip001 {letter} {node}")
                    parent = f"{side}_{name}"

    def add(self, name, parent, at, node=None, loose=False):
        """One more bone. A loose one (a weapon, a skull) follows `parent` in clips and can fly off alone."""
        self.bones[name] = Bone(node or name, parent, Vector(at), loose)

    def solve(self, values):
        """Every bone's matrix in the character's space."""
        world = {}
        for name, bone in self.bones.items():
            offset = bone.at + channel(values, "hips" if name == "pelvis" else name + "_move")
            local = Matrix.LocRotScale(offset, _turn(values, name), channel(values, name + "_scale"))
            if bone.parent:
                local = world[bone.parent] @ Matrix.Translation(-self.bones[bone.parent].at) @ local
            world[name] = local
            if name in ("l_foot", "r_foot", "l_hand", "r_hand"):
                self._bend_limb(world, values, name)
        return world

    def _bend_limb(self, world, values, end):
        side, sign = end[0], -1 if end[0] == "l" else 1
        target = channel(values, end + "_at")
        if end.endswith("foot"):
            weight, (x, y, z) = channel(values, side + "_plant").x, self._knees
            target += self.bones[end].at
        else:
            weight, (x, y, z) = channel(values, side + "_reach").x, self._elbows
        weight = min(weight, 1)
        if weight <= 0:
            return
        lower = self.bones[end].parent
        upper = self.bones[lower].parent
        body = world[self.bones[upper].parent].to_quaternion()
        joints = [self.bones[name].at for name in (upper, lower, end)]
        at = world[upper].translation.copy()
        turns = _two_bone_turns(joints, target - at, body, Vector((sign * x, y, z)))
        turns.append(_turn(values, end))
        for index, name in enumerate((upper, lower, end)):
            _, free_turn, scale = world[name].decompose()
            world[name] = Matrix.LocRotScale(at, free_turn.slerp(turns[index], weight), scale)
            if name != end:
                at = world[name] @ (joints[index + 1] - joints[index])


def _two_bone_turns(joints, reach, body, bend_toward):
    """The rotations of a limb's two bones that bring its end as near to `reach` as it goes."""
    upper, lower = joints[1] - joints[0], joints[2] - joints[1]
    a, b = upper.length, lower.length
    distance = max(abs(a - b) + 1e-4, min(reach.length, a + b - 1e-4))
    along = reach.normalized()
    hinge = along.cross(body @ bend_toward).normalized()
    middle = Quaternion(hinge, acos((a * a + distance * distance - b * b) / (2 * a * distance))) @ along * a
    rest_hinge = (upper + lower).cross(bend_toward)
    return [_frame(posed, hinge) @ _frame(rest, rest_hinge).inverted()
            for rest, posed in ((upper, middle), (lower, along * distance - middle))]


def _frame(direction, hinge):
    x = direction.normalized()
    y = hinge.cross(x).normalized()
    return Matrix((x, y, x.cross(y))).transposed().to_quaternion()
