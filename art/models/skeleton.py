"""The skeleton: a peg-legged old soldier whose skull, peg, sword and shield fly off on their own."""

from types import SimpleNamespace

from kit import palette
from kit.clips import Clip, blink, sway
from kit.creature import EMBER, FLAME, export_forms, spike
from kit.primitives import box, cone, extrude, lathe, sphere, tube
from kit.rig import Rig, other_side, pose
from kit.shape import Shape, join

FOREST = SimpleNamespace(
    bone="#fffaea", old_bone="#d2c4a0", hollow="#261c38", eye=palette.rgba("#6ff6ff", 0), cloth="#8a4fe0",
    dark_cloth="#4a2c94", helm="#6c7c9c", crest="#a565ff", blade=palette.STEEL, edge=palette.WHITE,
    wood=palette.WOOD, shield="#7a44d0", trim=palette.GOLD, heart="#261c38")
LAVA = SimpleNamespace(
    bone="#d0c4c6", old_bone="#776a78", hollow="#3a0e10", eye=FLAME, cloth="#d8382a",
    dark_cloth="#701c24", helm="#6a5c78", crest=EMBER, blade=EMBER, edge=FLAME,
    wood="#6a4a44", shield="#544860", trim=EMBER, heart=EMBER)

SHOULDER, ELBOW, WRIST = (0.26, 1.18, 0), (0.34, 0.94, -0.02), (0.38, 0.71, 0.02)
HIP, KNEE, ANKLE = (0.13, 0.7, 0), (0.15, 0.4, 0.03), (0.16, 0.08, 0)
FIST = (0.39, 0.65, 0.03)
SHIELD = (-0.39, 0.68, 0.14)

rig = Rig(pelvis=(0, 0.73, 0), spine=(0, 0.82, 0), neck=(0, 1.23, 0), head=(0, 1.33, 0),
          shoulder=SHOULDER, elbow=ELBOW, wrist=WRIST, hip=HIP, knee=KNEE, ankle=ANKLE, knees=(0.35, 0, 1))
rig.add("skull", "head", (0, 1.6, 0.02), node="Skeleton_H", loose=True)
rig.add("peg", "r_calf", KNEE, node="Skeleton_F", loose=True)
rig.add("sword", "r_hand", FIST, node="Skeleton_W", loose=True)
rig.add("shield", "l_hand", SHIELD, node="Skeleton_S", loose=True)
rig.add("jaw", "skull", (0, 1.4, -0.02))
rig.add("eyes", "skull", (0, 1.58, 0.3))
rig.add("cape", "spine", (0, 1.2, -0.16))


def skull(look):
    dome = lathe([(0.2, 1.41), (0.32, 1.48), (0.33, 1.68), (0.28, 1.8)], 8).move(z=0.02)
    dome.gradient(look.old_bone, look.bone, span=(1.35, 1.52))
    socket = cone(0.115, 0.025, 7).turn(x=90).scale(1, 1.05, 1).place((0.135, 1.595, 0.322), (0, 13, 20))
    nose = spike((0, 1.455, 0.315), (0, 1.54, 0.33), 0.045, 3)
    teeth = join(box((0.065, 0.09, 0.1)).place((x, 1.395, 0.25 - abs(x) * 0.25), (0, x * 150, 0))
                 for x in (-0.12, -0.04, 0.04, 0.12))
    jaw = lathe([(0.13, 1.25), (0.21, 1.29), (0.21, 1.34)], 6).move(z=0.09).paint(look.bone)
    jaw.paint(look.hollow, lambda _, normal: normal.y > 0.9)
    pupils = cone(0.05, 0.03, 6).turn(x=90).place((0.125, 1.59, 0.345), (0, 13, 0)).both_sides().paint(look.eye)
    face = join([dome, (socket.both_sides() + nose).paint(look.hollow), teeth.paint(look.bone), helmet(look)])
    return face.bone("skull") + jaw.bone("jaw") + pupils.bone("eyes")


def helmet(look):
    bowl = lathe([(0.3, 0), (0.38, -0.02), (0.34, 0.06), (0.26, 0.18), (0, 0.25)], 8, caps=False).paint(look.helm)
    bowl.paint(look.trim, lambda centre, _: centre.y < 0.05)
    plume = tube([(0, 0.2, 0.04), (0, 0.33, -0.05), (0, 0.32, -0.24), (0, 0.12, -0.46)], [0.03, 0.09, 0.1, 0], 5, False)
    return (bowl + plume.paint(look.crest)).place((0, 1.72, -0.01), (-16, 0, 7))


def torso(look):
    core = lathe([(0.045, 0.74), (0.05, 0.9), (0.16, 0.96), (0.17, 1.2), (0.05, 1.24), (0.05, 1.42)], 5, caps=False)
    core.scale(1, 1, 0.75).paint(look.old_bone).paint(look.heart, lambda centre, _: 0.92 < centre.y < 1.2)
    ribs = join(lathe([(radius - 0.05, y - 0.04), (radius, y), (radius - 0.05, y + 0.03)], 6, caps=False)
                for radius, y in ((0.19, 0.93), (0.24, 1.03), (0.26, 1.13))).scale(1, 1, 0.82).paint(look.bone)
    scarf = lathe([(0.2, 1.17), (0.25, 1.22), (0.1, 1.29)], 6, caps=False).paint(look.cloth)
    kilt = lathe([(0.29, 0.58), (0.22, 0.76), (0, 0.79)], 8, caps=False).gradient(look.dark_cloth, look.cloth)
    for point in kilt.points[0:8:2]:
        point.y -= 0.09
    buckle = box((0.1, 0.09, 0.04)).move(0, 0.73, 0.19).paint(look.trim)
    return join([(core + ribs + scarf).bone("spine"), (kilt.scale(1, 1, 0.85) + buckle).bone("pelvis"), cape(look)])


def cape(look):
    collar = [(x * 0.1, 1.24, -0.19 + abs(x) * 0.03) for x in range(-2, 3)]
    hem = [(x * 0.19, 0.74 if x % 2 else 0.58, -0.4 + abs(x) * 0.04 + x % 2 * 0.07) for x in range(-2, 3)]
    cloth = Shape(collar + hem, [(i, i + 1, i + 6, i + 5) for i in range(4)]).gradient(look.dark_cloth, look.cloth)
    return cloth.two_sided().weigh(lambda point: {"spine" if point.y > 1.1 else "cape": 1})


def long_bone(look, start, end):
    def at(share):
        return [a + (b - a) * share for a, b in zip(start, end)]

    return tube([at(-0.12), at(0.05), at(0.35), at(1)], [0, 0.1, 0.052, 0.068], 4, caps=False).paint(look.bone)


def limbs(look):
    paired = join([long_bone(look, SHOULDER, ELBOW).bone("r_arm"), long_bone(look, ELBOW, WRIST).bone("r_forearm"),
                   sphere(0.095, 5, 3).move(*FIST).paint(look.bone).bone("r_hand"),
                   long_bone(look, HIP, KNEE).bone("r_thigh")]).both_sides(other_side)
    boot = box((0.17, 0.13, 0.32), taper=0.7).move(0.17, 0.065, 0.07) + cone(0.06, 0.14, 5, top=0.1).move(0.16, 0.1, 0)
    whole_leg = long_bone(look, KNEE, ANKLE).bone("r_calf") + boot.paint(look.wood).bone("r_foot")
    peg = tube([(0.15, 0.43, 0.03), (0.15, 0.3, 0.02), (0.155, 0.24, 0.015), (0.16, 0, 0)], [0.09, 0.09, 0.05, 0.04], 5)
    return paired + whole_leg.mirrored(other_side) + peg.paint(look.wood).bone("peg")


def sword(look):
    outline = [(-0.05, 0.12), (0.05, 0.12), (0.08, 0.38), (0.14, 0.66), (-0.05, 0.92), (-0.08, 0.45)]
    blade = extrude(outline, 0.05, bevel=0.025).gradient(look.blade, look.edge)
    hilt = box((0.3, 0.055, 0.08)).move(y=0.11) + box((0.05, 0.26, 0.05)).move(y=-0.03)
    return (blade + hilt.paint(look.trim)).turn(y=15).place(FIST, (90, 0, 0)).bone("sword")


def shield(look):
    disc = lathe([(0, 0), (0.31, 0), (0.3, 0.05), (0.25, 0.05), (0.09, 0.08), (0, 0.16)], 8).paint(look.trim)
    disc.paint(look.shield, lambda centre,
               _: 0.055 < centre.y < 0.08).paint(look.wood, lambda _, normal: normal.y < -0.9)
    return disc.place(SHIELD, (90, 0, 0)).move(z=-0.02).bone("shield")


def build(look):
    return join(part(look) for part in (skull, torso, limbs, sword, shield))


GUARD = pose(hips=(0, -0.04, 0), spine=(5, 0, 0), head=(-18, 0, 0), l_foot_at=(-0.05, 0, 0.08),
             r_foot_at=(0.06, 0.005, -0.04), reach=1, r_hand_at=(0.45, 0.88, 0.22), r_hand=(-32, 42, 0),
             l_hand_at=(-0.38, 0.9, 0.22), l_hand=(-22, -32, 0))
TRAILING = {"head": 0.04, "cape": 0.1, "jaw": 0.03}


def idle():
    loll = pose(GUARD, head=(-16, -22, 13), hips=(-0.03, -0.05, 0))
    layers = [sway(2, hips=(0, 0.02, 0), spine=(-2, 0, 0)), sway(2, 0.3, cape=(7, 0, 4)), blink(0.7, 3.4),
              sway(2, 0.15, **pose(hands_at=(0, 0.025, 0)), r_hand=(-4, 0, 0), head=(3, 0, 0)),
              sway(0.2, during=(1.6, 2.6), jaw=(9, 0, 0), skull_move=(0, 0.008, 0))]
    return Clip("A_idle", [(0, GUARD), (1, GUARD), (1.4, pose(loll, jaw=(10, 0, 0)), "back"),
                           (2.6, pose(loll, jaw=(10, 0, 0))), (3.2, GUARD), (4, GUARD)], True, layers, TRAILING)


def discover():
    """He jumps out of his skull."""
    duck = pose(GUARD, hips=(0, -0.13, 0), head=(0, 0, 0))
    start = pose(GUARD, hips=(0, 0.16, 0), feet_at=(0.1, 0.22, 0), spine=(-10, 0, 0), skull_move=(0, 0.3, 0.04),
                 jaw=(35, 0, 0), eyes_scale=(1.1, 1.6, 1), hands_at=(0.62, 1.35, 0.15), r_hand=(-70, 60, 0),
                 cape=(40, 0, 0))
    return Clip("A_discover",
                [(0, GUARD), (0.07, duck), (0.24, start, "out"), (0.42, duck, "in"), (0.65, GUARD, "back"),
                               (1, GUARD)], layers=[sway(0.2, during=(0.45, 0.95), skull=(0, 0, 8))],
                lag={**TRAILING, "skull_move": 0.05})


def strike():
    """Played from seven tenths of its length, 1.4 s, so the sword must land at 1.7 s."""
    raised = pose(GUARD, hips=(0, -0.05, -0.08), spine=(-12, 35, 0), head=(-8, -30, 0), jaw=(25, 0, 0),
                  r_hand_at=(0.55, 1.45, -0.25), r_hand=(-130, -28, 0), l_hand_at=(-0.15, 1, 0.4), l_hand=(-10, 0, 0))
    over = pose(raised, hips=(0, -0.02, 0.08), spine=(4, 0, 0), head=(-14, 0, 0), l_foot_at=(-0.05, 0.14, 0.3),
                r_hand_at=(0.58, 1.45, 0.3), r_hand=(-70, 20, 0))
    blow = pose(GUARD, hips=(0, -0.11, 0.22), spine=(20, -30, 0), head=(-26, 26, 0), l_foot_at=(-0.05, 0, 0.45),
                r_hand_at=(0.2, 1, 0.75), r_hand=(-8, -14, 0), l_hand_at=(-0.5, 0.85, 0.05), l_hand=(0, -80, 0),
                jaw=(25, 0, 0), cape=(35, 0, 0))
    through = pose(blow, spine=(26, -40, 0), r_hand_at=(0.02, 0.75, 0.65), r_hand=(24, -35, 0))
    return Clip("A_hit_01", [(0, GUARD), (0.8, GUARD), (1.4, raised), (1.53, pose(raised, r_hand=(-150, -28, 0))),
                             (1.63, over, "in"), (1.7, blow, "linear"), (1.8, through, "out"), (2, GUARD)],
                lag=TRAILING)


export_forms("Skeleton", rig, build, [idle(), discover(), strike()], FOREST, LAVA, shadow_reach=0.2)
