"""The hero's clips. With an unturned hand the weapon points up, edge forward; +x chops it down."""

from kit.clips import Clip, blink, sway
from kit.rig import pose

NORMAL_BLOW, FATAL_BLOW = 8 / 30, 14 / 30  # the last exported frames before the game deals its damage
SHOUT, SQUINT = (0.85, 2, 1), (1, 0.65, 1)
TRAILING = {"cape": 0.06, "plume": 0.07, "head": 0.02}

STAND = pose(reach=1, weapon=(0, -90, 0), hips=(0, -0.025, 0), spine=(-2, -6, 0), head=(0, 6, 0), cape=(4, 0, 0),
             feet_at=(0.04, 0, 0), feet=(0, 12, 0),
             r_hand_at=(0.6, 0.72, 0.18), r_hand=(22, 72, 0), l_hand_at=(-0.5, 0.6, 0.08), l_hand=(40, 20, 0))
CROUCH = pose(STAND, hips=(0, -0.21, -0.05), spine=(26, 0, 0), head=(-14, 0, 0), feet_at=(0.09, 0, 0), feet=(0, 22, 0),
              r_hand_at=(0.68, 0.8, 0.05), r_hand=(58, 85, 0), l_hand_at=(-0.62, 0.74, 0.15), cape=(12, 0, 0),
              plume=(20, 0, 0))
SOAR = pose(STAND, hips=(0, 0.03, 0), spine=(-8, 0, 0), head=(-10, 0, 0), l_foot_at=(0, 0.2, 0.16),
            r_foot_at=(0, 0.07, -0.2), feet=(40, 0, 0), r_hand_at=(0.66, 0.8, -0.2), r_hand=(75, 130, 0),
            l_hand_at=(-0.6, 1.22, 0.24), cape=(35, 0, 0), plume=(-25, 0, 0))
TUCK = pose(STAND, spine=(28, 0, 0), head=(14, 0, 0), feet_at=(0, 0.27, 0.14), feet=(25, 0, 0),
            hands_at=(0.52, 0.76, 0.2), r_hand=(80, 95, 0), cape=(35, 0, 0), plume=(-25, 0, 0))
FALL = pose(STAND, spine=(6, 0, 0), head=(8, 0, 0), l_foot_at=(-0.05, 0.14, 0.15), r_foot_at=(0.05, 0.06, -0.08),
            feet=(20, 10, 0), hands_at=(0.74, 1.1, 0.05), r_hand=(42, 95, 0), cape=(75, 0, 0), plume=(22, 0, 0))
SALUTE = pose(STAND, hips=(0, -0.01, 0), spine=(-7, -8, 7), head=(-8, 10, 5), r_clavicle=(0, 0, 18),
              r_hand_at=(0.68, 1.38, 0.14), r_hand=(17, 85, 0), l_hand_at=(-0.38, 0.68, 0.1), feet_at=(0.08, 0, 0),
              mouth_scale=(1.1, 1.7, 1), cape=(16, 0, 0))


def _idle():
    breath = sway(2, hips=(0, 0.014, 0), spine=(-1.8, 0, 0))
    drift = sway(2, 0.15, head=(2, 0, 0), r_hand=(2.5, 0, 0), r_hand_at=(0, 0.014, 0), l_hand_at=(0, 0.014, 0))
    breeze = sway(2, 0.3, cape=(4, 0, 2), plume=(5, 0, 3))
    glance = pose(STAND, head=(-2, -5, 3), spine=(-2, -9, 0), hips=(-0.015, -0.025, 0))
    return Clip("idle", [(0, STAND), (1.5, STAND), (2.1, glance), (3.1, glance), (4, STAND)], loop=True,
                layers=[breath, drift, breeze, blink(1.5, 3.4)])


def _jump():
    """Played at half speed. The somersault is over before the shortest jump lands."""
    turned = (360, 0, 0)
    return Clip("jump_00", [(0, CROUCH), (0.07, SOAR, "out"), (0.11, pose(SOAR, tumble=(15, 0, 0)), "in"),
                            (0.19, pose(TUCK, tumble=(140, 0, 0)), "linear"),
                            (0.27, pose(TUCK, tumble=(275, 0, 0)), "linear"), (0.38, pose(FALL, tumble=turned), "out"),
                            (1, pose(FALL, tumble=turned, spine=(12, 0, 0)))],
                layers=[sway(0.14, during=(0.3, 1), cape=(9, 0, 0), plume=(5, 0, 0))])


def _land():
    deepest = pose(CROUCH, hips=(0, -0.24, -0.05), spine=(30, 0, 0))
    return Clip("jump_01", [(0, FALL), (0.36, FALL), (0.5, deepest, "out"), (0.7, CROUCH), (1, STAND)], lag=TRAILING)


def _dash():
    lean = pose(STAND, head=(-18, 0, 0), r_hand_at=(0.62, 0.76, -0.15), r_hand=(62, 140, 0), cape=(45, 0, 0),
                plume=(-18, 0, 0))

    def stride(front, back, twist):
        return pose(lean, hips=(0, -0.06, 0), spine=(24, twist, 0), l_hand_at=(-0.48, 0.8, 0.12 - twist / 50),
                    **{f"{front}_foot_at": (0, 0.06, 0.26), f"{front}_foot": (-20, 0, 0),
                       f"{back}_foot_at": (0, 0.16, -0.3), f"{back}_foot": (60, 0, 0)})

    def passing(down, up):
        return pose(lean, hips=(0, -0.09, 0), spine=(27, 0, 0), l_hand_at=(-0.5, 0.74, 0.12),
                    **{f"{down}_foot_at": (0, 0, 0), f"{up}_foot_at": (0, 0.2, 0), f"{up}_foot": (30, 0, 0)})

    poses = [stride("l", "r", 10), passing("l", "r"), stride("r", "l", -10), passing("r", "l"), stride("l", "r", 10)]
    return Clip("atk_11", [(0.1 * i, each, "linear") for i, each in enumerate(poses)], loop=True,
                layers=[sway(0.2, cape=(9, 0, 0), plume=(7, 0, 0))])


def _slash():
    ready = pose(STAND, r_hand=(0, 20, -40))
    wound = pose(STAND, hips=(0.03, -0.1, -0.08), pelvis=(0, 22, 0), spine=(-4, 36, 0), head=(0, -42, 0),
                 eyes_scale=SQUINT, l_foot_at=(-0.04, 0, 0.14), r_foot_at=(0.08, 0, -0.14),
                 r_hand_at=(0.72, 1.04, 0.02), r_hand=(0, 70, -62), l_hand_at=(-0.42, 0.9, 0.34))
    hit = pose(wound, hips=(0, -0.13, 0.16), pelvis=(0, -18, 0), spine=(14, -34, 0), head=(-8, 40, 0),
               mouth_scale=SHOUT, l_foot_at=(-0.04, 0, -0.06), r_foot_at=(0.06, 0, 0.3), r_hand_at=(0.6, 0.95, 0.38),
               r_hand=(0, -108, -88), l_hand_at=(-0.62, 0.8, -0.1), cape=(40, 0, 20), plume=(0, 0, -20))
    through = pose(hit, pelvis=(0, -26, 0), spine=(16, -48, 0), head=(-8, 50, 0), r_hand_at=(0.3, 0.88, 0.48),
                   r_hand=(0, -178, -94))
    return Clip("atk_04", [(0, ready), (0.13, wound, "out"), (NORMAL_BLOW, hit, "in"), (0.36, through, "out"),
                           (0.46, pose(through, cape=(15, 0, 0))), (0.8, ready)], lag=TRAILING)


def _fatality():
    """He springs up in a whirl and brings the weapon down with all his weight."""
    coiled = pose(CROUCH, spine=(24, 25, 0), r_hand=(40, 60, 0))
    raised = pose(SOAR, leap=(0, 0.75, -0.05), tumble=(-14, -360, 0), spine=(-16, 22, 0), head=(8, -16, 0),
                  r_clavicle=(0, 0, 20), r_hand_at=(0.64, 1.38, 0), r_hand=(-70, 0, -12), l_hand_at=(-0.55, 1, 0.35),
                  eyes_scale=SQUINT)
    struck = pose(CROUCH, tumble=(0, -360, 0), hips=(0, -0.2, 0.18), pelvis=(0, -4, 0), spine=(24, -10, 0),
                  head=(-26, 12, 0), l_foot_at=(-0.08, 0, -0.14), r_foot_at=(0.06, 0, 0.32),
                  r_hand_at=(0.64, 1.04, 0.38), r_hand=(88, -4, 0), l_hand_at=(-0.66, 0.95, -0.2), mouth_scale=SHOUT,
                  eyes_scale=SQUINT, cape=(70, 0, 0), plume=(35, 0, 0))
    settled = pose(struck, hips=(0, -0.24, 0.2), spine=(29, -12, 0), r_hand=(97, -4, 0), cape=(10, 0, 0),
                   plume=(0, 0, 0))
    return Clip("skill3_00", [(0, STAND), (0.1, coiled, "out"), (0.34, raised),
                              (0.39, pose(raised, r_hand=(-82, 0, -12))), (FATAL_BLOW, struck, "in"),
                              (0.56, settled, "out"), (0.72, settled), (1.1, pose(STAND, tumble=(0, -360, 0)))],
                lag=TRAILING)


def _take_off():
    """The game lifts him half a second in."""
    upward = pose(SALUTE, hips=(0, 0.04, 0), leap=(0, 0.12, 0), feet_at=(-0.03, 0.05, 0), feet=(45, 0, 0),
                  head=(-22, 0, 0), l_hand_at=(-0.46, 0.55, -0.1), cape=(-4, 0, 0), plume=(-30, 0, 0))
    return Clip("atk_05", [(0, STAND), (0.3, CROUCH), (0.45, pose(CROUCH, hips=(0, -0.26, -0.05), eyes_scale=SQUINT)),
                           (0.56, upward, "out"), (1, upward)], lag=TRAILING)


def _win():
    hop = pose(SALUTE, leap=(0, 0.42, 0), feet_at=(0.08, 0.16, -0.1), feet=(35, 10, 0), l_hand_at=(-0.72, 1.2, 0.1),
               cape=(40, 0, 0))
    landed = pose(SALUTE, hips=(0, -0.14, 0), spine=(6, -8, 5), plume=(22, 0, 0), cape=(45, 0, 0))
    return Clip("win", [(0, STAND), (0.16, CROUCH), (0.4, hop, "out"), (0.58, SALUTE, "in"), (0.67, landed, "out"),
                        (0.92, SALUTE, "back"), (2, SALUTE)], lag=TRAILING,
                layers=[sway(0.7, during=(0.9, 2), cape=(6, 0, 3), plume=(5, 0, 0), hips=(0, 0.008, 0)),
                        blink(0.66, 1.5)])


REELING = pose(STAND, hips=(0, -0.05, -0.1), spine=(-22, 8, 0), head=(-16, 0, 6), hands_at=(0.66, 1.06, 0.26),
               r_hand=(35, 85, 0), eyes_scale=(1.05, 0.15, 1), mouth_scale=SHOUT, cape=(25, 0, 0), plume=(30, 0, 0))


def _thrown():
    flung = pose(REELING, tumble=(-32, 0, 0), spine=(18, 0, 0), head=(14, 0, 0), feet_at=(0.06, 0.14, 0.24),
                 feet=(-30, 10, 0), cape=(-8, 0, 0))
    return Clip("damage_00", [(0, STAND), (0.06, REELING, "out"), (0.24, flung, "out"),
                              (0.6, pose(flung, tumble=(-14, 0, 0)))], lag=TRAILING)


def _death():
    dazed = pose(REELING, hips=(0, -0.1, -0.12), spine=(16, -10, 6), head=(18, 0, -12), hands_at=(0.54, 0.6, 0.12),
                 r_hand=(75, 70, 0), r_foot_at=(0.06, 0, -0.22), mouth_scale=(0.6, 1.2, 1))
    flat = pose(dazed, tumble=(-82, 0, 0), leap=(0, -0.63, -0.75), hips=(0, 0, 0), spine=(0, 0, 0), head=(12, 22, 0),
                hands_at=(0.76, 0.98, -0.14), r_hand=(0, 90, -4), l_foot_at=(-0.1, 0.02, 0), r_foot_at=(0.1, 0.02, 0),
                feet=(0, 25, 0), cape=(-14, 0, 0), plume=(45, 0, 0))
    tipping = pose(flat, tumble=(-42, 0, 0), leap=(0, -0.1, -0.52), head=(20, 8, 0), hands_at=(0.66, 0.9, 0.2),
                   r_hand=(40, 85, 0), cape=(-5, 0, 0))
    bounce = pose(flat, tumble=(-88, 0, 0), leap=(0, -0.56, -0.8), feet_at=(0.1, 0.1, 0.22))
    return Clip("death_00", [(0, STAND), (0.12, REELING, "out"), (0.45, dazed), (0.7, tipping, "in"),
                             (0.82, flat, "linear"), (0.94, bounce, "out"), (1.1, flat, "in"), (1.4, flat)],
                lag=TRAILING)


CLIPS = [_idle(), _jump(), _land(), _dash(), _slash(), _fatality(), _take_off(), _win(), _thrown(), _death()]
