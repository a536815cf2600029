"""The Minotaur: a mountain of shoulders on small hooves, with wide horns and a double axe."""

from types import SimpleNamespace

from kit import palette
from kit.clips import Clip, blink, sway
from kit.creature import EMBER, FLAME, export_forms, eye, seam, spike
from kit.primitives import box, cone, curve, extrude, lathe, sphere, torus, tube
from kit.rig import Rig, blend, other_side, pose
from kit.shape import join

FOREST = SimpleNamespace(
    hide="#c2693a", dark_hide="#7e3c2a", chest="#d98a4e", mane="#54303a", mane_tips="#96543e", muzzle="#ffd0b4",
    horn="#fff6dc", horn_root="#c9a878", eye=palette.rgba("#fff3c0", 0.3), pupil="#c81e1e",
    mouth=palette.rgba("#8c2034", 0.3), nostril="#3a1a20", cloth="#2f6fd0", iron="#6c7c9c", trim=palette.GOLD,
    blade="#9fb0c8", edge=palette.WHITE, hoof="#3a3040", cracks=None)
LAVA = SimpleNamespace(
    hide="#85728c", dark_hide="#54445e", chest="#a892a0", mane="#c8381e", mane_tips=FLAME, muzzle="#c8b4bc", horn=FLAME,
    horn_root="#8a2c1e", eye=FLAME, pupil=EMBER, mouth=EMBER, nostril=EMBER,
    cloth="#b82a2a", iron="#40384c", trim="#ff9a3a", blade="#8a7c94", edge=EMBER, hoof="#4a3c52", cracks=EMBER)

SHOULDER, ELBOW, WRIST = (1.15, 3.35, 0), (1.55, 2.55, -0.1), (1.68, 1.75, 0.1)
HIP, KNEE, ANKLE = (0.45, 1.7, 0), (0.58, 1, 0.15), (0.62, 0.35, -0.05)
FIST = (1.7, 1.48, 0.14)

rig = Rig(pelvis=(0, 1.8, 0), spine=(0, 2.1, 0), neck=(0, 3.5, 0.1), head=(0, 3.75, 0.35),
          shoulder=SHOULDER, elbow=ELBOW, wrist=WRIST, hip=HIP, knee=KNEE, ankle=ANKLE, knees=(0.35, 0, 1))
rig.add("jaw", "head", (0, 3.62, 0.7))
rig.add("eyes", "head", (0, 4.12, 1.02))
rig.add("r_ear", "head", (0.55, 4.02, 0.45))
rig.add("l_ear", "head", (-0.55, 4.02, 0.45))
rig.add("tail", "pelvis", (0, 1.85, -0.55))
rig.add("axe", "r_hand", FIST)


def head(look):
    skull = box((1.2, 1.05, 1.1), bevel=0.24,
                taper=0.92).move(0, 4.02, 0.55).gradient(look.dark_hide, look.hide, span=(3.3, 4))
    muzzle = box((0.98, 0.48, 0.75), bevel=0.15, taper=0.85).move(0, 3.78, 1.2).paint(look.muzzle)
    nostril = sphere((0.1, 0.085, 0.06), 5, 3).place((0.21, 3.87, 1.52), (-25, 0, 25)).paint(look.nostril)
    ring = torus(0.19, 0.045, 8, 4).place((0, 3.62, 1.61), (78, 0, 0)).paint(look.trim)
    brow = tube([(0.06, 4.19, 1.12), (0.32, 4.34, 1.08), (0.58, 4.38, 0.86)], [0.07, 0.1, 0.03], 4).paint(look.mane)
    horn = tube(curve([(0.42, 4.3, 0.5), (1.45, 4.2, 0.4), (1.55, 4.7, 0.75), (1.1, 5.1, 1)], 6),
                [0.25, 0.24, 0.22, 0.19, 0.15, 0.09, 0], 6,
                caps=False).gradient(look.horn_root, look.horn, span=(4.1, 4.8))
    forelock = join(spike((x, 4.45, z), (x * 1.6, 4.82 - abs(x) * 0.5, z + 0.38), 0.2, 5)
                    for x, z in ((0, 0.6), (-0.2, 0.45), (0.2, 0.45), (0, 0.2))).paint(look.mane)
    face = join([skull, muzzle, ring, forelock, (nostril + brow + horn).both_sides()]).bone("head")
    eyes = eye((0.16, 0.14, 0.09), look.eye, look.pupil, (0.42, 0.5)).place((0.3, 4.15, 1.07), (-8, 16, 14))
    ear = tube([(0.5, 4, 0.45), (0.82, 3.92, 0.47), (1.12, 3.82, 0.45)], [0.08, 0.17, 0], 4,
               caps=False).paint(look.hide)
    return join([face, jaw(look), eyes.both_sides().bone("eyes"), ear.bone("r_ear").both_sides(other_side)])


def jaw(look):
    chin = box((0.82, 0.26, 0.85), bevel=0.08).move(0, 3.44, 1.05).paint(look.muzzle)
    chin.paint(look.mouth, lambda _, normal: normal.y > 0.9)
    tusks = spike((0.36, 3.5, 1.36), (0.52, 3.86, 1.46), 0.085).both_sides().paint(palette.BONE)
    beard = spike((0, 3.4, 1.1), (0, 2.95, 1.25), 0.25, 5).paint(look.mane)
    return (chin + tusks + beard).bone("jaw")


def torso(look):
    trunk = lathe([(0.72, 1.9), (0.82, 2.3), (1.12, 2.9), (1.2, 3.35), (0.8, 3.8), (0, 3.95)], 10, caps=False)
    trunk.scale(1, 1, 0.72).gradient(look.dark_hide, look.hide, span=(1.7, 3))
    trunk.paint(look.chest, lambda centre, _: centre.z > 0.4 and centre.y < 2.9)
    breast = sphere((0.56, 0.42, 0.3), 7, 4).place((0.46, 3.05, 0.64), (0, 16, 8)).paint(look.chest)
    tufts = [(0, 3.9, -0.1, 0.45), (0.42, 3.75, -0.2, 0.36), (0, 3.6, -0.55, 0.42), (0.4, 3.4, -0.6, 0.3),
             (0, 3.1, -0.7, 0.3)]
    mane = join(spike((x, y - 0.1, z + 0.1), (x * 1.7, y + 0.4 + z * 0.6, z - 0.85), size, 5)
                for x, y, z, size in tufts + [(-x, y, z, size) for x, y, z, size in tufts if x])
    mane += sphere((0.88, 0.72, 0.62), 8, 4).move(0, 3.5, -0.35)
    parts = join([trunk, breast.copy().both_sides(), mane.gradient(look.mane, look.mane_tips, 2, (-0.6, -1.4))])
    if look.cracks:
        parts += join([seam(breast, [(0.15, 3.3, 1), (0.4, 3.12, 1), (0.5, 2.95, 1), (0.8, 2.85, 0.9)], 0.06),
                       seam(trunk, [(0.05, 2.75, 0.8), (0.25, 2.55, 0.8), (0.12, 2.35, 0.7), (0.35, 2.1, 0.6)], 0.06),
                       seam(trunk, [(0.9, 3.3, -0.7), (0.6, 2.9, -0.8), (0.65, 2.6, -0.6), (0.3, 2.2, -0.6)], 0.06),
                       ]).paint(look.cracks).both_sides()
    return parts.weigh(blend("spine", "pelvis", 2.4, 1.9))


def waist(look):
    belt = lathe([(0.76, 1.72), (0.84, 1.78), (0.84, 2.05), (0.72, 2.11)], 10).scale(1, 1, 0.78).paint(look.iron)
    buckle = lathe([(0.32, 0), (0.28, 0.1), (0.18, 0.1), (0, 0.2)], 8, caps=False).place((0, 1.92, 0.6), (90, 0, 0))
    flap = extrude([(-0.36, 0), (0.36, 0), (0.3, -0.7), (0, -0.92), (-0.3, -0.7)], 0.07).paint(look.cloth)
    flaps = flap.place((0, 1.78, 0.58), (-12, 0, 0)).around(2)
    tail = tube([(0, 1.85, -0.55), (0, 1.75, -1), (0, 1.35, -1.25)], [0.11, 0.08, 0.07], 5, caps=False).paint(look.hide)
    tuft = tube([(0, 1.4, -1.22), (0, 1.15, -1.33), (0, 0.8, -1.5)], [0.06, 0.2, 0], 5, caps=False).paint(look.mane)
    return (belt + buckle.paint(look.trim) + flaps).bone("pelvis") + (tail + tuft).bone("tail")


def arm(look):
    upper = tube([(1.05, 3.5, 0), (1.25, 3.2, 0), (1.42, 2.85, -0.03), ELBOW], [0.35, 0.52, 0.47, 0.32], 7)
    lower = tube([(1.53, 2.7, -0.12), (1.59, 2.3, -0.04), WRIST], [0.26, 0.45, 0.3], 7)
    cuff = lathe([(0.36, 0), (0.42, 0.05), (0.42, 0.13), (0.47, 0.42), (0.4, 0.46)], 7, caps=False).paint(look.iron)
    cuff.paint(look.trim, lambda centre, _: centre.y < 0.12).place(WRIST, (-13, 0, 9))
    fist = box((0.62, 0.62, 0.72), bevel=0.16).move(*FIST) + box((0.24, 0.36, 0.26), bevel=0.07).move(1.44, 1.52, 0.42)
    plate = lathe([(0.6, -0.08), (0.7, -0.04), (0.65, 0.08), (0.46, 0.32), (0, 0.43)], 8).paint(look.iron)
    plate.paint(look.trim, lambda centre, _: centre.y < 0.06)
    studs = join(spike((0.1, 0.25, z), (0.25, 0.8, z * 1.7), 0.15, 5) for z in (-0.24, 0.24)).paint(look.horn)
    upper.paint(look.hide).add((plate + studs).place((1.27, 3.42, -0.05), (0, 0, -36)))
    return join([upper.bone("r_arm"), (lower.paint(look.hide) + cuff).bone("r_forearm"),
                 fist.paint(look.hide).bone("r_hand")])


def leg(look):
    thigh = tube([(0.4, 1.85, 0), (0.52, 1.4, 0.08), (0.59, 0.9, 0.16)], [0.38, 0.48, 0.28], 7).paint(look.dark_hide)
    calf = tube([(0.58, 1.1, 0.16), (0.6, 0.75, 0.05), ANKLE], [0.26, 0.3, 0.24], 7).paint(look.dark_hide)
    fetlock = lathe([(0.43, 0.27), (0.24, 0.62)], 10).paint(look.mane)
    for point in fetlock.points[0:10:2]:
        point.y += 0.12
    toes = box((0.35, 0.36, 0.78), bevel=0.05, taper=0.75).place((0.17, 0.18, 0.1), (0, 7, 0)).both_sides()
    hoof = (fetlock + toes.paint(look.hoof)).move(ANKLE[0], 0, ANKLE[2])
    return thigh.bone("r_thigh") + calf.bone("r_calf") + hoof.bone("r_foot")


def axe(look):
    haft = lathe([(0, -0.8), (0.17, -0.65), (0.1, -0.5), (0.1, 2.4)], 6).paint(palette.BARK)
    socket = lathe([(0.12, 1.5), (0.2, 1.6), (0.2, 2.2), (0.12, 2.3), (0, 2.8)], 6).paint(look.trim)
    outline = [(0.1, -0.24), (0.45, -0.32), (0.7, -0.85), (1.08, -0.45), (1.2, 0), (1.08, 0.45), (0.7, 0.85),
               (0.45, 0.32), (0.1, 0.24)]
    blade = extrude(outline, 0.22, bevel=0.11).paint(look.blade)
    blade.paint(look.edge, lambda centre, normal: centre.x > 0.7 and abs(normal.z) < 0.95)
    return (haft + socket + blade.move(y=1.9).both_sides().turn(y=90)).place(FIST, (90, 0, 0)).bone("axe")


def build(look):
    return join([head(look), torso(look), waist(look), (arm(look) + leg(look)).both_sides(other_side), axe(look)])


STAND = pose(hips=(0, -0.12, 0), spine=(5, 0, 0), head=(-15, 0, 0), feet_at=(0.18, 0, 0), feet=(0, 14, 0),
             l_arm=(5, 0, -6), l_forearm=(-35, 0, 0), r_reach=1, r_hand_at=(1.8, 2.1, 0.65), r_hand=(-40, 32, 0),
             axe=(0, 0, 105), head_scale=1.14)
TRAILING = {"head": 0.05, "jaw": 0.05, "tail": 0.15, "l_ear": 0.12, "r_ear": 0.12, "l_forearm": 0.08}


def idle():
    layers = [sway(2, hips=(0, 0.05, 0), spine=(-2.5, 0, 0), **pose(clavicles=(0, 0, 3))), blink(1.3, 3.6),
              sway(2, 0.15, head=(3, 0, 0), r_hand_at=(0, 0.07, 0), r_hand=(-3, 0, 0), l_forearm=(-5, 0, 0)),
              sway(4, head=(0, 7, 0)), sway(2, 0.3, tail=(0, 0, 22)), sway(0.2, during=(2.4, 2.9), l_ear=(0, 0, 18))]
    return Clip("idle", [(0, STAND), (4, STAND)], True, layers)


def roar():
    """Cut short after a second at his entrance, so it peaks early."""
    inhale = pose(STAND, hips=(0, -0.3, 0), spine=(22, 0, 0), head=(10, 0, 0), l_forearm=(-80, 0, 0))
    bellow = pose(STAND, hips=(0, -0.08, 0.1), spine=(-12, 0, 0), head=(-16, 0, 0), jaw=(38, 0, 0), ears=(0, 20, 20),
                  l_arm=(-15, 0, -60), l_forearm=(-70, 0, -30), r_hand_at=(2.4, 3.7, 0.5), r_hand=(-72, 40, 0),
                  tail=(50, 0, 0))
    return Clip("normal_01", [(0, STAND), (0.2, inhale), (0.45, bellow, "back"), (1.3, bellow), (1.8, STAND)],
                layers=[sway(0.2, during=(0.45, 1.3), head=(0, 6, 3), spine=(0, 1, 0))], lag=TRAILING)


def charge():
    """He paws the ground, rears from 1.5 s, is carried forward from 2 s and brings the axe down at 2.5 s.

    His entrance and his escape are leaps that use the same clip from 1.5 s.
    """
    low = pose(STAND, hips=(0, -0.35, -0.15), spine=(30, 0, 0), head=(-14, 0, 0), l_arm=(10, 0, -20),
               r_hand_at=(1.9, 1.9, 0.5), r_hand=(-25, 35, 0), tail=(60, 0, 0), ears=(0, 30, 0))
    paw = pose(low, l_foot_at=(-0.18, 0.4, 0.5), head=(-14, 0, 7))
    scrape = pose(low, l_foot_at=(-0.18, 0.18, -0.85), l_foot=(30, -14, 0), head=(-10, 0, -7))
    coiled = pose(low, hips=(0, -0.55, -0.25), r_hand_at=(2.1, 2.7, 0.3), r_hand=(-75, 30, 0), axe=(0, 0, 0))
    reared = pose(STAND, hips=(0, 0.1, -0.15), spine=(-16, 20, 0), head=(0, -16, 0), jaw=(30, 0, 0), axe=(0, 0, 0),
                  r_hand_at=(1.95, 4.5, -0.7), r_hand=(-130, -10, 0), l_arm=(-55, 0, -35), l_foot_at=(-0.18, 0.7, 0.6),
                  r_foot_at=(0.18, 0.05, -0.1))
    flying = pose(reared, hips=(0, 0.65, 0.1), spine=(6, 16, 0), head=(-6, -12, 0), r_hand_at=(1.95, 5.2, -0.2),
                  r_hand=(-150, -10, 0), l_foot_at=(-0.18, 1.1, 0.8), r_foot_at=(0.18, 0.9, -0.9), r_foot=(50, 0, 0),
                  tail=(70, 0, 0))
    over = pose(flying, hips=(0, 0.2, 0), spine=(20, -5, 0), r_hand_at=(1.6, 4.3, 1.5), r_hand=(-60, -12, 0),
                l_foot_at=(-0.18, 0.4, 0.7), r_foot_at=(0.18, 0.4, -0.7))
    slam = pose(STAND, hips=(0, -0.6, -0.3), spine=(36, -18, 0), head=(-30, 14, 0), jaw=(20, 0, 0), axe=(0, 0, 0),
                r_hand_at=(1.05, 1.45, 1.3), r_hand=(2, -28, 0), l_arm=(25, 0, -35), l_foot_at=(-0.3, 0, 0.4),
                r_foot_at=(0.25, 0, -0.6))
    return Clip("skill_01", [(0, STAND), (0.35, low), (0.55, paw), (0.75, scrape, "in"), (1, paw), (1.2, scrape, "in"),
                             (1.5, coiled), (1.95, reared), (2.27, flying, "out"), (2.4, over, "in"),
                             (2.5, slam, "linear"), (2.63, pose(slam, hips=(0, -0.72, -0.3)), "out"), (2.9, slam),
                             (3.5, STAND)], lag=TRAILING)


DAZED = pose(STAND, hips=(0, -0.3, 0), spine=(13, 0, 0), head=(-18, 0, 0), jaw=(18, 0, 0), eyes_scale=(1, 0.5, 1),
             ears=(0, 0, -25), l_arm=(-12, 0, 0), l_forearm=(-10, 0, 0), r_hand_at=(1.8, 1.55, 0.55),
             r_hand=(14, 25, 0), axe=(0, 0, 85))


def stunned(name, phase):
    """Half a reel lasts the 0.75 s after which the two stun clips take turns, so together they go round."""
    layers = [sway(1.5, phase, hips=(0.14, 0, 0), spine=(0, 0, -7), tail=(0, 0, 20)),
              sway(1.5, phase + 0.25, spine=(5, 0, 0)), sway(1.5, phase + 0.12, head=(0, 8, -14), l_arm=(0, 0, 8)),
              sway(1.5, phase + 0.37, head=(9, 0, 0))]
    return Clip(name, [(0, DAZED), (7, DAZED)], layers=layers)


def death():
    """Its first second is also his flinch, so he keeps his feet until then. He falls back, clear of the chest."""
    struck = pose(STAND, hips=(0, -0.1, -0.25), spine=(-24, -12, 0), head=(-24, 0, 10), jaw=(35, 0, 0),
                  eyes_scale=(1, 0.2, 1), l_arm=(-45, 0, -45), r_hand_at=(2.2, 3, 0.5), r_hand=(-60, 45, 0),
                  l_foot_at=(-0.18, 0.5, 0.5), l_foot=(-25, -14, 0))
    stumble = pose(struck, hips=(0, -0.25, -0.3), spine=(-10, 10, 0), l_foot_at=(-0.18, 0, -0.4), l_foot=(0, -14, 0),
                   r_foot_at=(0.18, 0.35, 0.3))
    reeling = pose(DAZED, hips=(0, -0.3, -0.2), l_foot_at=(-0.18, 0, -0.4))
    tipping = pose(struck, hips=(0, -0.25, -0.7), pelvis=(-22, 0, 0), spine=(-6, 0, 0), head=(5, 0, 0),
                   l_foot_at=(-0.18, 0, -0.4), r_hand_at=(2.2, 3, -0.6))
    flat = pose(struck, hips=(0, -1.15, -1.7), pelvis=(-84, 0, 0), spine=(0, 0, 0), head=(-6, 22, 0), jaw=(22, 0, 0),
                feet_at=(0.35, 0.05, -0.25), feet=(-70, 25, 0), l_arm=(12, 0, -45), l_forearm=(0, 0, -15),
                tail=(-45, 0, 0), r_hand_at=(2.6, 0.4, -2.6), r_hand=(0, 50, 0), axe=(0, 0, 90), eyes_scale=(1, 0.1, 1))
    bounce = pose(flat, hips=(0, -0.9, -1.75), head=(14, 10, 0), feet_at=(0.35, 1.1, -0.4), r_hand_at=(2.6, 0.9, -2.6))
    return Clip("death_01", [(0, STAND), (0.17, struck, "out"), (0.48, stumble), (0.85, reeling), (1.1, reeling),
                             (1.45, tipping, "in"), (1.72, flat, "linear"), (1.9, bounce, "out"), (2.15, flat, "in"),
                             (3, flat)],
                lag=TRAILING)


export_forms("Minotaurs", rig, build,
             [idle(), roar(), charge(), stunned("skill_02", 0), stunned("skill_03", 0.5), death()], FOREST, LAVA,
             shadow_reach=0.7)
