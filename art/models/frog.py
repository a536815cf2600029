"""The frog: a squat, spotted bully whose whole upper half is a lid over his tongue."""

from types import SimpleNamespace

from kit import palette
from kit.clips import Clip, blink, sway
from kit.creature import EMBER, FLAME, export_forms, eye, spike, wart
from kit.primitives import lathe, sphere, tube
from kit.rig import Rig, other_side, pose
from kit.shape import join

FOREST = SimpleNamespace(
    skin="#2cc0ae", dark_skin="#17788a", belly=palette.rgba("#fff0b0", 0.65), lip="#14505e", spots="#ffb02e",
    toes="#ff8a2e", eye="#ffe45c", pupil=palette.INK, mouth=palette.rgba("#8c2440", 0.2),
    tongue=palette.rgba("#ff7a9c", 0.4))
LAVA = SimpleNamespace(
    skin="#8c7894", dark_skin="#4a3a56", belly=palette.rgba("#ff9a2e", 0.3), lip="#4a1c24", spots=EMBER, toes=EMBER,
    eye=FLAME, pupil="#7a1408", mouth=palette.rgba("#c22a10", 0), tongue=FLAME)

SHOULDER, ELBOW, WRIST = (0.36, 0.42, 0.22), (0.54, 0.26, 0.26), (0.45, 0.06, 0.42)
HIP, KNEE, ANKLE = (0.3, 0.25, -0.42), (0.72, 0.42, -0.08), (0.64, 0.08, -0.38)
LIPS = 0.56

rig = Rig(pelvis=(0, 0.3, -0.35), spine=(0, 0.36, -0.1), neck=(0, 0.48, -0.1), head=(0, LIPS, -0.12),
          shoulder=SHOULDER, elbow=ELBOW, wrist=WRIST, hip=HIP, knee=KNEE, ankle=ANKLE,
          knees=(0.42, 0.25, 0.32), elbows=(1, 0, -0.4))
rig.add("eyes", "head", (0, 0.86, 0.3))
rig.add("throat", "spine", (0, 0.42, 0.3))
rig.add("tongue", "spine", (0, LIPS, 0.35))


def head(look):
    """The upper jaw, hinged at the back."""
    lid = lathe([(0.56, 0), (0.6, 0.045), (0.55, 0.15), (0.38, 0.27), (0, 0.32)],
                10).place((0, LIPS, 0.16), scale=(1, 1, 0.86))
    lid.gradient(look.dark_skin, look.skin, span=(0.35, 0.75))
    lid.paint(look.lip, lambda centre, _: centre.y < LIPS + 0.04 and centre.z > 0)
    lid.paint(look.mouth, lambda _, normal: normal.y < -0.95)
    socket = sphere(0.2, 7, 4).move(0.29, 0.85, 0.24).paint(look.skin).drop(lambda centre, _: centre.y < 0.72)
    brow = tube([(0.11, 0.92, 0.37), (0.28, 1.02, 0.3), (0.45, 1, 0.22), (0.5, 0.88, 0.2)], [0.03, 0.055, 0.045, 0], 4)
    brow.paint(look.dark_skin)
    nostril = spike((0.08, 0.7, 0.57), (0.08, 0.735, 0.6), 0.035).paint(palette.INK)
    spots = wart(lid, (0, 0.9, 0), 0.12) + wart(lid, (0.26, 0.85, -0.12), 0.08).both_sides()
    eyes = eye(0.165, look.eye, look.pupil, (0.58, 0.42)).place((0.29, 0.87, 0.33), (-22, 8, 0)).both_sides()
    return join([lid, (socket + brow + nostril).both_sides(), spots.paint(look.spots)]).bone("head") + eyes.bone("eyes")


def body(look):
    jaw = lathe([(0, 0.1), (0.38, 0.16), (0.55, 0.38), (0.6, LIPS - 0.05), (0.56, LIPS - 0.01)], 10)
    jaw.place((0, 0, 0.16), scale=(1, 1, 0.86)).paint(look.dark_skin)
    jaw.paint(look.belly, lambda centre, _: centre.z > 0.2).paint(look.mouth, lambda _, normal: normal.y > 0.95)
    throat = sphere((0.34, 0.18, 0.24), 8, 4).move(0, 0.34, 0.37).paint(look.belly).drop(lambda c, _: c.z < 0.28)
    rump = sphere((0.58, 0.37, 0.56), 8, 5).place((0, 0.43, -0.23), (-24, 0, 0))
    rump.gradient(look.dark_skin, look.skin, span=(0.15, 0.6))
    rump.paint(look.mouth, lambda centre, _: centre.z > 0.05 and centre.y > 0.45)
    spots = wart(rump, (0, 0.7, -0.5), 0.13) + wart(rump, (0.3, 0.6, -0.52), 0.09).both_sides()
    return jaw.bone("spine") + throat.bone("throat") + (rump + spots.paint(look.spots)).bone("pelvis")


def tongue(look):
    """Its root stays in the mouth, so that moving the bone stretches it."""
    shape = tube([(0, LIPS, 0), (0, LIPS, 0.28), (0, LIPS, 0.4), (0, LIPS, 0.52)], [0.08, 0.06, 0.13, 0], 5, caps=False)
    return shape.paint(look.tongue).weigh(lambda point: {"tongue" if point.z > 0.15 else "spine": 1})


def toes(look, at, heading, length):
    toe = tube([(0, 0.06, -0.03), (0, 0.045, length * 0.75), (0, 0.03, length)], [0.045, 0.07, 0], 4, caps=False)
    toe.gradient(look.skin, look.toes, 2, (0, length * 0.6))
    return join(toe.copy().place((at[0], 0, at[2]), (0, heading + spread, 0)) for spread in (-32, 0, 32))


def limbs(look):
    def limb(start, end, radii, bone):
        middle = [(a + b) / 2 for a, b in zip(start, end)]
        return tube([start, middle, end], radii, 6).gradient(look.dark_skin, look.skin, span=(0, 0.4)).bone(bone)

    thigh = limb(HIP, (0.76, 0.44, -0.05), [0.15, 0.24, 0.12], "r_thigh")
    arm = tube([SHOULDER, ELBOW, WRIST], [0.12, 0.09, 0.06], 5, caps=False).paint(look.skin)
    arm.weigh(lambda point: {"r_arm" if point.y > 0.2 else "r_forearm": 1})
    return join([thigh, wart(thigh, (0.55, 0.6, -0.28), 0.09).paint(look.spots).bone("r_thigh"),
                 limb(KNEE, ANKLE, [0.11, 0.11, 0.06], "r_calf"), toes(look, ANKLE, 48, 0.42).bone("r_foot"),
                 arm, toes(look, WRIST, 10, 0.27).bone("r_hand")]).both_sides(other_side)


def build(look):
    return join(part(look) for part in (head, body, tongue, limbs))


SIT = pose(reach=1, hands_at=WRIST, spine=(-4, 0, 0))
SQUASH = pose(SIT, hips=(0, -0.07, -0.04), spine=(4, 0, 0), eyes_scale=(1, 0.6, 1))


def idle():
    croak = pose(SIT, spine=(-12, 0, 0), throat_scale=(1.45, 1.4, 1.6), throat_move=(0, -0.02, 0.08), hips=(0, 0.02, 0))
    gape = pose(SIT, head=(-12, 0, 0))
    return Clip("A_idle", [(0, SIT), (1.3, SIT), (1.6, croak, "back"), (1.85, SIT), (2.1, croak, "back"), (2.4, gape),
                           (2.7, SIT), (4, SIT)], True,
                [sway(2, hips=(0, 0.02, 0)), sway(4, spine=(0, 5, 2)), sway(1, throat_scale=0.06), blink(0.6, 3.3)])


def jump():
    rising = pose(SIT, hips=(0, 0.42, 0), pelvis=(-24, 0, 0), feet_at=(-0.08, 0.14, -0.1), feet=(35, 0, 0),
                  hands_at=(0.6, 0.85, 0.45), hands=(30, 0, 0), head=(-14, 0, 0), eyes_scale=1.12)
    top = pose(rising, hips=(0, 0.62, 0), pelvis=(-6, 0, 0), feet_at=(0.12, 0.6, -0.1), hands_at=(0.72, 0.9, 0.4),
               hands=(-15, 0, 0), head=(-22, 0, 0))
    return Clip("A_jump", [(0, SIT), (0.1, SQUASH), (0.2, rising, "linear"), (0.33, top, "out"), (0.5, SIT, "in"),
                           (0.58, SQUASH, "out"), (0.8, SIT, "back"), (1, SIT)])


def strike():
    """Played from 0.3 s, so the tongue must land at 0.6 s."""
    gulp = pose(SQUASH, hips=(0, -0.04, -0.16), spine=(-12, 0, 0), throat_scale=1.45)
    lash = pose(SIT, hips=(0, 0.14, 0.16), pelvis=(-10, 0, 0), head=(-42, 0, 0), hands_at=(0.55, 0.25, 0.6),
                tongue_move=(0, 0.16, 0.62), eyes_scale=1.1)
    return Clip("A_hit_03", [(0, SIT), (0.43, gulp), (0.57, lash, "in"), (0.64, lash),
                             (0.78, pose(SIT, head=(-25, 0, 0))), (0.87, SQUASH, "in"), (1.2, SIT, "back")],
                lag={"tongue_move": 0.03})


export_forms("Frog", rig, build, [idle(), jump(), strike()], FOREST, LAVA, shadow_reach=0.25)
