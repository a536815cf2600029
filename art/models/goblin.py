"""The goblin: all ears and nose, under a floppy cap, with a club too big for him."""

from types import SimpleNamespace

from kit import palette
from kit.clips import Clip, blink, sway
from kit.creature import EMBER, FLAME, export_forms, eye, seam, spike
from kit.primitives import box, lathe, loft, sphere, tube
from kit.rig import Rig, blend, other_side, pose
from kit.shape import join

FOREST = SimpleNamespace(
    skin="#8ad43a", dark_skin="#4a9e35", nose="#c4dd4a", ear="#f09a7c", cap="#ee4a38", dark_cap="#b02a36",
    trim="#ffe9b8", tunic="#8a5230", eye="#fff6c8", pupil=palette.INK, mouth="#3c1a24", brow="#2b6430",
    club="#c98846", grip=palette.BARK, studs=palette.STEEL, cracks=None)
LAVA = SimpleNamespace(
    skin="#e06444", dark_skin="#6a3040", nose=palette.rgba("#ff9a50", 0.5), ear=palette.rgba("#ffa030", 0),
    cap="#b4aabe", dark_cap=EMBER, trim=FLAME, tunic="#4d4459", eye=FLAME, pupil="#7a1408", mouth=FLAME, brow="#2a1a24",
    club="#6f6478", grip="#3a3040", studs=FLAME, cracks=EMBER)

SHOULDER, ELBOW, WRIST = (0.2, 0.74, 0), (0.32, 0.57, -0.02), (0.38, 0.39, 0.02)
HIP, KNEE, ANKLE = (0.12, 0.42, 0), (0.15, 0.25, 0.03), (0.16, 0.08, 0)
FIST = (0.39, 0.33, 0.03)

rig = Rig(pelvis=(0, 0.43, 0), spine=(0, 0.5, 0), neck=(0, 0.78, 0), head=(0, 0.83, 0),
          shoulder=SHOULDER, elbow=ELBOW, wrist=WRIST, hip=HIP, knee=KNEE, ankle=ANKLE, knees=(0.4, 0, 1))
rig.add("eyes", "head", (0, 1.1, 0.27))
rig.add("cap", "head", (0, 1.42, -0.14))
rig.add("r_ear", "head", (0.3, 1.08, 0))
rig.add("l_ear", "head", (-0.3, 1.08, 0))
rig.add("club", "r_hand", FIST, node="Goblin_W", loose=True)


def ear(look):
    root = [(0.28, 1.19, 0), (0.3, 1.07, 0.03), (0.28, 0.98, 0.06), (0.28, 1.07, -0.1)]
    widest = [(0.48, 1.27, -0.08), (0.48, 1.11, -0.03), (0.5, 1.0, 0.08), (0.5, 1.08, -0.11)]
    outer = loft([root, widest, [(0.8, 1.27, -0.1)]], caps=False).gradient(look.dark_skin, look.skin, 0, (0.2, 0.5))
    inner = tube([(0.34, 1.08, 0.02), (0.48, 1.115, -0.04), (0.7, 1.225, -0.075)], [0, 0.075, 0], 4).paint(look.ear)
    return (outer + inner).bone("r_ear").both_sides(other_side)


def head(look):
    skull = lathe([(0, 0.79), (0.25, 0.83), (0.37, 0.95), (0.35, 1.12), (0.29, 1.28)], 8, caps=False)
    skull.scale(1, 1, 0.86).move(z=0.02).gradient(look.dark_skin, look.skin, span=(0.75, 1))
    nose = tube([(0, 1.06, 0.27), (0, 1.04, 0.42), (0, 0.98, 0.57)], [0.055, 0.085, 0], 5, caps=False)
    nose.gradient(look.skin, look.nose, 2)
    grin = [(-0.27, 1, 0.27), (-0.13, 0.92, 0.33), (0.13, 0.92, 0.33), (0.27, 1, 0.27)]
    tusk = spike((0.14, 0.89, 0.3), (0.18, 1.02, 0.37), 0.042).paint(palette.WHITE)
    brow = tube([(0.04, 1.18, 0.34), (0.17, 1.245, 0.32), (0.29, 1.25, 0.22)], [0.03, 0.04, 0], 4).paint(look.brow)
    face = join([skull, nose, seam(skull, grin, 0.035).paint(look.mouth), (tusk + brow).both_sides()]).bone("head")
    if look.cracks:
        scar = seam(skull, [(0.33, 1.2, 0.1), (0.36, 1.08, 0.16), (0.37, 1, 0.08), (0.3, 0.88, 0.14)], 0.025)
        face += scar.paint(look.cracks).both_sides().bone("head")
    eyes = eye((0.11, 0.11, 0.08), look.eye, look.pupil).place((0.15, 1.125, 0.265), (-10, 12, 0))
    return face + eyes.both_sides().bone("eyes") + ear(look)


def cap(look):
    path = [(0, 1.25, -0.02), (0, 1.41, -0.08), (0, 1.5, -0.22), (0.03, 1.46, -0.4), (0.07, 1.33, -0.5)]
    cloth = tube(path, [0.31, 0.22, 0.14, 0.08, 0.02], 7, caps=False)
    cloth.gradient(look.dark_cap, look.cap, span=(1.15, 1.4))
    band = lathe([(0.32, -0.04), (0.34, 0.02), (0.27, 0.06)], 8, caps=False).place((0, 1.25, -0.03), (-17, 0, 0))
    bobble = sphere(0.08, 5, 3).move(0.08, 1.29, -0.52).paint(look.trim)
    cloth.add(band.paint(look.dark_cap), bobble)
    return cloth.weigh(lambda p: {"cap" if p.z < -0.33 and p.y > 1.2 else "head": 1})


def torso(look):
    chest = lathe([(0.24, 0.47), (0.26, 0.58), (0.2, 0.76), (0.08, 0.85)], 8, caps=False).scale(1, 1, 0.9)
    chest.gradient(look.dark_skin, look.skin).weigh(blend("spine", "pelvis", 0.58, 0.47))
    if look.cracks:
        scar = seam(chest, [(0.02, 0.78, 0.2), (0.11, 0.68, 0.22), (0.05, 0.6, 0.25), (0.16, 0.53, 0.2)], 0.035)
        chest += scar.paint(look.cracks).around(3).bone("spine")
    skirt = lathe([(0, 0.36), (0.29, 0.33), (0.25, 0.47)], 10, caps=False).paint(look.tunic)
    for point in skirt.points[1:11:2]:
        point.y -= 0.08
    belt = lathe([(0.27, 0.44), (0.27, 0.51), (0.2, 0.52)], 8, caps=False).paint(look.grip)
    buckle = box((0.12, 0.11, 0.04)).move(0, 0.475, 0.26).paint(palette.GOLD)
    return chest + (skirt + belt + buckle).scale(1, 1, 0.92).bone("pelvis")


def limbs(look):
    arm = tube([(0.14, 0.77, 0), ELBOW, WRIST], [0.075, 0.055, 0.075], 5, caps=False).paint(look.skin)
    fist = sphere((0.1, 0.1, 0.115), 6, 3).move(*FIST).paint(look.skin).bone("r_hand")
    leg = tube([HIP, KNEE, ANKLE], [0.08, 0.06, 0.06], 5, caps=False).paint(look.dark_skin)
    foot = lathe([(0.11, 0), (0.1, 0.07), (0, 0.13)], 6).scale(1, 1, 1.7).place((0.18, 0, 0.08), (0, 14, 0))
    return join([arm.weigh(blend("r_arm", "r_forearm", 0.64, 0.5)), fist, foot.paint(look.skin).bone("r_foot"),
                 leg.weigh(blend("r_thigh", "r_calf", 0.32, 0.18))]).both_sides(other_side)


def club(look):
    wood = lathe([(0.05, -0.16), (0.04, 0.16), (0.13, 0.45), (0.16, 0.66), (0.09, 0.76)], 6)
    wood.gradient(look.grip, look.club, span=(0.1, 0.5))
    studs = spike((0, 0.62, 0.11), (0, 0.65, 0.27), 0.055).around(3)
    studs += spike((0, 0.47, 0.09), (0, 0.47, 0.24), 0.05).around(3).turn(y=60)
    if look.cracks:
        wood.gradient(look.grip, look.cracks, span=(0.35, 0.8))
    return (wood + studs.paint(look.studs)).place(FIST, (90, 0, 0)).bone("club")


def build(look):
    return join(part(look) for part in (head, cap, torso, limbs, club))


STAND = pose(hips=(0, -0.04, 0), spine=(8, 0, 0), head=(-20, 0, 0), feet_at=(0.04, 0, 0),
             l_arm=(0, 0, -15), l_forearm=(-40, 0, 0), r_reach=1, r_hand_at=(0.42, 0.52, 0.18), r_hand=(-30, 38, 0))
BREATH = [sway(2, hips=(0, 0.018, 0), spine=(-2, 0, 0)),
          sway(2, 0.12, head=(3, 0, 0), r_hand_at=(0, 0.02, 0), r_hand=(-4, 0, 0), l_arm=(0, 0, -4)),
          sway(2, 0.25, **pose(ears=(0, 0, 7)), cap=(8, 0, 6))]
TRAILING = {"head": 0.04, "l_ear": 0.08, "r_ear": 0.08, "cap": 0.1}


def waiting(name, keys, *layers):
    return Clip(name, [(0, STAND), *keys, (4, STAND)], True, [*BREATH, blink(0.4, 3.3), *layers], TRAILING)


def look_out():
    left = pose(STAND, spine=(12, -18, 0), head=(-22, -38, 8), hips=(-0.04, -0.05, 0), l_ear=(0, 0, -22))
    right = pose(STAND, spine=(12, 14, 0), head=(-22, 34, -8), hips=(0.04, -0.05, 0), r_ear=(0, 0, 22))
    return waiting("A_stand_01", [(0.5, STAND), (0.85, left, "back"), (1.7, left), (2.15, right, "back"), (3.2, right)])


def scratch():
    itch = pose(STAND, spine=(6, 0, 8), head=(-14, -8, 20), l_reach=1, l_hand_at=(-0.44, 0.92, 0.14),
                l_hand=(-150, 0, 0), eyes_scale=(1, 0.55, 1))
    hanging = pose(STAND, l_hand_at=itch["l_hand_at"], l_hand=(0, 0, 0))
    return waiting("A_stand_02", [(0.6, hanging), (1.1, itch), (2.6, itch), (3.1, hanging)],
                   sway(0.25, during=(1.1, 2.6), l_hand_at=(0, 0.04, 0), l_ear=(0, 0, 10)))


def war_dance():
    def hop(side):
        foot = "r_foot_at" if side > 0 else "l_foot_at"
        return pose(STAND, hips=(-0.06 * side, 0, 0), spine=(-4, 0, 8 * side), head=(-22, 0, 8 * side), ears=(0, 0, 18),
                    r_hand_at=(0.5, 0.8, 0.25), r_hand=(-48, 35, 0), l_arm=(0, 0, -70),
                    **{foot: (0.1 * side, 0.17, 0.08)})

    down = pose(STAND, hips=(0, -0.11, 0), r_hand_at=(0.48, 0.58, 0.18), r_hand=(-45, 45, 0), ears=(0, 0, -12))
    steps = [key for i in range(4) for key in ((0.95 + i * 0.5, hop((-1) ** i), "out"), (1.2 + i * 0.5, down, "in"))]
    return waiting("A_stand_03", [(0.4, STAND), (0.7, down), *steps, (3.2, STAND)])


def discover():
    duck = pose(STAND, hips=(0, -0.13, 0), head=(0, 0, 0), ears=(0, 0, -20))
    start = pose(STAND, hips=(0, 0.32, 0), feet_at=(0.12, 0.4, 0.06), feet=(25, 0, 0), spine=(-12, 0, 0),
                 l_arm=(0, 0, -100), r_hand_at=(0.55, 1.05, 0.2), r_hand=(-35, 55, 0), ears=(0, 0, 30), eyes_scale=1.25)
    ready = pose(STAND, hips=(0, -0.08, 0), spine=(16, 0, 0), head=(-26, 0, 0), r_hand=(-55, 35, 0))
    return Clip("A_discover", [(0, STAND), (0.07, duck), (0.25, start, "out"), (0.42, duck, "in"), (0.6, ready, "back"),
                               (1, STAND)], lag=TRAILING)


def strike():
    """Played from 0.5 s at double speed, so the club must land at 1.1 s."""
    raised = pose(STAND, hips=(0, -0.03, -0.1), spine=(-14, 45, 6), head=(-8, -34, 0), l_foot_at=(-0.04, 0.12, 0.14),
                  r_hand_at=(0.42, 0.7, -0.42), r_hand=(-25, 140, 0), l_arm=(-60, 0, -30))
    over = pose(raised, hips=(0, 0.08, 0.14), spine=(5, 0, 0), head=(-15, 0, 0), l_foot_at=(-0.04, 0.2, 0.36),
                r_foot_at=(0.04, 0.12, 0.05), r_hand_at=(0.56, 0.82, 0.25), r_hand=(-22, 70, 0), ears=(0, 25, 15))
    blow = pose(STAND, hips=(0, -0.05, 0.3), spine=(24, -30, 0), head=(-30, 24, 0), l_foot_at=(-0.04, 0, 0.44),
                r_foot_at=(0.04, 0, 0.14), r_hand_at=(0.22, 0.66, 0.78), r_hand=(-18, -14, 0), l_arm=(45, 0, -35))
    through = pose(blow, hips=(0, -0.11, 0.32), spine=(30, -48, 0), r_hand_at=(0, 0.5, 0.72), r_hand=(4, -62, 0),
                   ears=(0, -15, -18), cap=(35, 0, 0))
    return Clip("A_hit_01", [(0, STAND), (0.6, raised), (0.85, pose(raised, r_hand=(-30, 165, 0))), (1, over, "in"),
                             (1.1, blow, "linear"), (1.25, through, "out"), (1.45, through), (2, STAND)], lag=TRAILING)


export_forms("Goblin", rig, build, [waiting("A_idle", []), look_out(), scratch(), war_dance(), discover(), strike()],
             FOREST, LAVA, shadow_reach=0.25)
