"""The hero's joints. The wrist lies in the middle of the fist, so the fist turns in place around its weapon."""

from mathutils import Matrix, Vector

from kit import space
from kit.rig import Rig, channel

SHOULDER, ELBOW, FIST = Vector((0.3, 0.99, 0)), Vector((0.43, 0.79, -0.01)), Vector((0.53, 0.55, 0))
HIP, KNEE, ANKLE = Vector((0.14, 0.54, 0)), Vector((0.16, 0.33, 0.01)), Vector((0.17, 0.12, 0))
EYE_HEIGHT, MOUTH_HEIGHT = 1.365, 1.205
BALANCE_POINT = Vector((0, 1, 0))


class HeroRig(Rig):
    """Takes l_hand_at and r_hand_at against the chest, and adds two channels that carry the whole posed body:
    `tumble` turns it about its balance point and `leap` moves it."""

    def __init__(self):
        super().__init__(pelvis=(0, 0.58, 0), spine=(0, 0.7, 0), neck=(0, 1.04, 0), head=(0, 1.12, 0),
                         shoulder=SHOULDER, elbow=ELBOW, wrist=FIST, hip=HIP, knee=KNEE, ankle=ANKLE)
        self.add("eyes", "head", (0, EYE_HEIGHT - 0.02, 0.36), node="Eyes")
        self.add("mouth", "head", (0, MOUTH_HEIGHT + 0.02, 0.34), node="Mouth")
        self.add("plume", "head", (0, 1.86, 0), node="Plume")
        self.add("cape", "spine", (0, 1.04, -0.22), node="Cape")
        self.add("weapon", "r_hand", FIST, loose=True)
        self.add("TrailBase", "weapon", FIST + Vector((0, 0.25, 0)))
        self.add("TrailTip", "weapon", FIST + Vector((0, 1.25, 0)))

    def solve(self, values):
        chest = super().solve(values)["spine"] @ Matrix.Translation(-self.bones["spine"].at)
        hands = {name: chest @ channel(values, name) for name in ("l_hand_at", "r_hand_at")}
        carried = space.transform(BALANCE_POINT + channel(values, "leap"), channel(values, "tumble"))
        carried @= Matrix.Translation(-BALANCE_POINT)
        return {name: matrix if name == "root" else carried @ matrix
                for name, matrix in super().solve({**values, **hands}).items()}


def paired(shape):
    """The shape of the right side together with its twin on the left."""
    return shape.both_sides(lambda bone: "l_" + bone[2:] if bone.startswith("r_") else bone)


def blend(upper, lower, top, bottom):
    """Bone weights that pass from one bone to the other between two heights."""
    def weights(point):
        share = min(1, max(0, (top - point.y) / (top - bottom)))
        return {bone: weight for bone, weight in ((upper, 1 - share), (lower, share)) if weight > 0}

    return weights
