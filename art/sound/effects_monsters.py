"""The monsters: a shrill goblin, a wet frog, a dry skeleton and a minotaur of twice a man's size."""

from instruments import TAIKO, TIMPANI, TROMBONE, play
from materials import bones, bubble, metal, rubble, rumble, snap, thump, whoosh, wood
from signals import decay, drive, flutter, hold, mix, noise, reverb, scatter, swell, tone, voice


def _goblin(seconds, contour, vowels):
    return hold(voice(seconds, contour, vowels, 0.72, 0.5), 0.012, seconds / 2)


def _croak(seconds, contour, vowels):
    return hold(flutter(voice(seconds, contour, vowels, 1.05, 0.1), (42, 28)), 0.01, seconds / 3)


def _bellow(seconds, contour, vowels):
    throat = voice(seconds, contour, vowels, 1.4, 0.55)
    chest = voice(seconds, [pitch / 2 for pitch in contour], vowels, 2, 0.3)
    return hold(drive(throat + 0.6 * chest, 2.2), 0.08, seconds / 2.5)


def _snort():
    return flutter(swell(noise(0.24, (1300, 650), 1.5), 0.2), 55, 0.5)


def _hooves(count, step, fading):
    hoof = mix((0, 0.7, thump(75, 0.2)), (0, 0.6, wood(310, 0.09)))
    return mix(*((i * step + i % 2 * step / 4, fading**i, hoof) for i in range(count)))


def monster_hit():
    return reverb(drive(mix(
        (0, 0.9, snap(2400, 0.04)),
        (0, 0.7, thump(150, 0.15)),
        (0.005, 0.9, decay(noise(0.17, (1300, 450), 1.5))),
    ), 2), 0.3, 0.15)


def goblin_attack():
    return mix(
        (0, 0.5, _goblin(0.09, (340, 420), "ie")),
        (0.09, 1, _goblin(0.26, (430, 560, 400), "eaa")),
        (0.1, 0.4, whoosh(0.24, (900, 2400, 900))),
    )


def goblin_death():
    return reverb(mix(
        (0, 0.4, snap(1900)),
        (0.03, 1, flutter(_goblin(0.7, (520, 760, 610, 430, 240), "ieaau"), (9, 17), 0.4)),
    ), 0.5, 0.2)


def frog_attack():
    return mix(
        (0, 0.9, _croak(0.13, (130, 170), "ue")),
        (0.16, 1, _croak(0.2, (160, 230, 200), "oai")),
        (0.3, 0.4, bubble(520)),
        (0.3, 0.3, snap(2800, 0.05)),
    )


def frog_death():
    return reverb(mix(
        (0, 0.5, decay(noise(0.16, (2600, 700), 1.2))),
        (0.03, 1, _croak(0.55, (250, 210, 130, 70), "eaou")),
        (0.25, 0.45, scatter(0.45, 9, bubble, 260, 850)),
    ), 0.4, 0.15)


def skeleton_attack():
    return mix(
        (0, 0.8, bones(0.15, 6)),
        (0.04, 0.55, flutter(whoosh(0.32, (1600, 3600, 1500), 0.4), 48, 0.6)),
        (0.18, 0.25, metal(1430, 0.22)),
    )


def skeleton_death():
    return reverb(mix(
        (0, 0.8, snap(3000, 0.05)),
        (0.02, 1, bones(0.75, 28)),
        (0, 0.2, swell(noise(0.6, (2200, 700), 0.5), 0.15)),
        (0.6, 0.45, wood(390, 0.12)),
        (0.78, 0.28, wood(410, 0.1)),
    ), 0.4, 0.15)


def portal_open():
    return reverb(mix(
        (0, 0.35, bubble(170)),
        (0, 0.6, flutter(swell(tone(0.7, (110, 260, 330), (1, 0.6, 0.5, 0, 0.3)), 0.55), (7, 20), 0.7)),
        (0, 0.6, whoosh(0.7, (250, 900, 2000), 0.6)),
    ), 0.7, 0.35)


def portal_close():
    return reverb(mix(
        (0, 0.6, flutter(swell(tone(0.36, (350, 240, 100), (1, 0.6, 0.5, 0, 0.3)), 0.3), (22, 9), 0.7)),
        (0, 0.6, whoosh(0.36, (2400, 900, 260), 0.35)),
        (0.3, 0.6, bubble(280)),
    ), 0.5, 0.3)


def minotaur_appear():
    return reverb(mix(
        (0, 0.6, play(TAIKO, "C3")),
        (0, 0.4, play(TROMBONE, "C2+G2+C3", last=1.1)),
        (0.12, 0.8, _bellow(1.7, (85, 150, 165, 140, 80), "uoaaou")),
        (0, 0.25, swell(rumble(2), 0.5)),
    ), 1.5, 0.35)


def minotaur_attack():
    return reverb(mix(
        (0, 0.7, _snort()),
        (0.24, 0.8, _snort()),
        (0.45, 0.8, _bellow(0.95, (110, 190, 205, 150), "oaae")),
        (0.6, 0.55, _hooves(8, 0.16, 0.95)),
    ), 1, 0.25)


def minotaur_escape():
    return reverb(mix(
        (0, 0.7, _bellow(0.3, (120, 160, 125), "oa")),
        (0.33, 0.65, _bellow(0.28, (112, 145, 110), "oa")),
        (0.64, 0.6, _bellow(0.5, (105, 130, 80), "oau")),
        (1.2, 0.6, _hooves(7, 0.18, 0.72)),
    ), 1.1, 0.3)


def minotaur_kill():
    return reverb(mix(
        (0, 0.6, snap(1800, 0.1)),
        (0, 0.8, flutter(_bellow(1.8, (190, 215, 150, 105, 58), "aaoouu"), (5, 11), 0.35)),
        (1.35, 0.7, thump(58, 0.6)),
        (1.35, 0.5, play(TIMPANI, "C2", last=0.8)),
        (1.38, 0.35, rubble(0.7, 20)),
    ), 1.5, 0.35)


EFFECTS = {
    "MonsterHit1": (monster_hit, -16),
    "GoblinAttack": (goblin_attack, -18),
    "GoblinDeath": (goblin_death, -16),
    "FrogAttack": (frog_attack, -18),
    "FrogDeath": (frog_death, -16),
    "SkeletonAttack": (skeleton_attack, -18),
    "SkeletonDeath": (skeleton_death, -17),
    "MonsterPortalOpen": (portal_open, -19),
    "MonsterPortalClose": (portal_close, -20),
    "MinotaurAppear": (minotaur_appear, -12),
    "MinotaurAttack": (minotaur_attack, -13),
    "MinotaurEscape": (minotaur_escape, -14),
    "MinotaurKill": (minotaur_kill, -12),
}
