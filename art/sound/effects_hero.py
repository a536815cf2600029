"""The hero's moves and the ground he lands on. A recipe lists its attack, its body, then its tail."""

from instruments import HARP, TAIKO, play
from materials import metal, rubble, rumble, snap, sparkle, thump, whoosh
from signals import decay, drive, flutter, hold, mix, noise, reverb, swell, tone, voice


def jump():
    return mix(
        (0, 0.45, snap(1100, 0.05)),
        (0, 0.55, decay(tone(0.24, (200, 460, 660), (1, 0.35, 0.1)), 0.015)),
        (0.01, 0.8, whoosh(0.36, (500, 1700, 2600), 0.25)),
    )


def landing():
    return mix(
        (0, 0.7, snap(800, 0.06)),
        (0, 0.8, thump(105, 0.16)),
        (0.035, 0.4, snap(1400, 0.07)),
        (0.03, 0.1, metal(2300, 0.1)),
        (0.04, 0.2, rubble(0.16, 6)),
    )


def attack_normal():
    return mix(
        (0, 0.2, snap(1500)),
        (0, 1, whoosh(0.32, (600, 1300, 3000, 900), 0.55)),
        (0.15, 0.08, metal(2700, 0.22)),
    )


def fatality_swing():
    # Rises for the half second until the blow falls.
    return mix(
        (0, 0.22, metal(1900, 0.4)),
        (0, 1, flutter(whoosh(0.56, (250, 450, 1100, 3200), 0.75), (11, 26), 0.45)),
        (0, 0.3, swell(tone(0.54, (90, 150, 380), (1, 0.6, 0.4, 0.2)), 0.8)),
    )


def fatality_effect():
    blow = mix(
        (0, 0.9, snap(3200, 0.07)),
        (0, 0.9, thump(72, 0.5)),
        (0, 0.6, play(TAIKO, "D3")),
        (0, 0.9, decay(noise(0.4, (2600, 700, 300), 2))),
        (0.01, 0.35, metal(1175, 0.8)),
    )
    return reverb(mix((0, 1, drive(blow, 2)), (0.1, 0.15, rubble(0.5, 12))), 0.9, 0.25)


def death():
    return reverb(mix(
        (0, 0.7, snap(1500, 0.07)),
        (0, 0.6, thump(110, 0.18)),
        (0.03, 0.9, hold(voice(0.65, (200, 235, 175, 110), "aaou", rasp=0.35), 0.02, 0.35)),
        (0.62, 0.55, thump(80, 0.25)),
        (0.66, 0.2, metal(940, 0.3)),
    ), 0.8, 0.2)


def death_fall():
    return reverb(mix(
        (0, 0.5, whoosh(1.2, (1800, 900, 300), 0.2)),
        (0, 1, hold(flutter(voice(1.2, (290, 400, 350, 280, 190), "oaaao", 0.95, 0.12), 7, 0.25), 0.04, 1)),
    ), 1.3, 0.4)


def teleport():
    return reverb(mix(
        (0, 0.5, play(HARP, "D5 E5 A5 D6 E6 A6", 0.04, 0.2, 0.3)),
        (0, 0.45, flutter(swell(tone(0.55, (300, 700, 2400), (1, 0.3)), 0.4), (18, 40), 0.7)),
        (0, 0.5, whoosh(0.5, (700, 6000), 0.45)),
        (0.25, 0.22, sparkle(0.4, 9)),
    ), 0.8, 0.3)


def destroy_platform():
    return reverb(mix(
        (0, 1, snap(1600, 0.12)),
        (0, 0.7, thump(62, 0.45)),
        (0, 0.9, drive(decay(noise(0.6, (900, 250), 2.2)), 2)),
        (0.05, 0.7, rubble(0.95, 34)),
        (0, 0.35, decay(rumble(1.3), 0.05)),
    ), 0.9, 0.2)


def rise_platform():
    # The floors grind upward for a second and lock.
    return reverb(mix(
        (0, 0.6, hold(rumble(1.1), 0.1, 0.2)),
        (0, 0.8, hold(flutter(noise(1.05, (280, 480, 700), 1.6), (15, 28, 18), 0.65), 0.08, 0.12)),
        (0.05, 0.25, rubble(1, 20)),
        (1, 0.7, thump(80, 0.3)),
        (1, 0.6, snap(900, 0.1)),
    ), 0.7, 0.2)


# File name: (recipe, loudness of its loudest moment in LUFS)
EFFECTS = {
    "JUMP": (jump, -19),
    "Landing": (landing, -19),
    "AttackNormal": (attack_normal, -18),
    "FatalitySwing": (fatality_swing, -16),
    "FatalityEffect": (fatality_effect, -12),
    "Death": (death, -15),
    "DeathFall": (death_fall, -15),
    "Teleport": (teleport, -17),
    "DestoryPlatform": (destroy_platform, -14),
    "RisePlatform": (rise_platform, -16),
}
