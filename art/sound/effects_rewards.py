"""Buttons, prizes and fanfares. Those heard in a run keep to its key (D minor, F major), the rest to the lobby's G."""

from instruments import (BRASS, CELESTA, CHOIR, GLOCKENSPIEL, HARP, HORN, MARIMBA, MUSIC_BOX, PIZZICATO, STEEL_DRUM,
                         STRINGS, TIMPANI, TRUMPET, TUBULAR_BELLS, VIBRAPHONE, XYLOPHONE, play)
from materials import bubble, coins, glass, metal, snap, sparkle, thump, whoosh, wood
from signals import decay, flutter, hold, mix, noise, reverb, samples, tone, wrap

# A loop's first beat comes a little late, which keeps its seam clear of any attack.
LOOP_LEAD = 0.02


def _cymbal(seconds):
    return decay(noise(seconds, (7500, 5500), 1.4), 0.004)


def button():
    return mix(
        (0, 0.35, snap(3200, 0.012)),
        (0, 0.8, wood(784, 0.07)),
        (0.004, 0.6, bubble(440)),
        (0.03, 0.15, glass(1568, 0.1)),
    )


def equip():
    return reverb(mix(
        (0, 0.5, whoosh(0.13, (1500, 4800), 0.7)),
        (0, 0.3, snap(700, 0.06)),
        (0.1, 0.5, thump(170, 0.09)),
        (0.1, 0.7, metal(1240, 0.3)),
        (0.15, 0.35, metal(2090, 0.22)),
    ), 0.3, 0.15)


def coin_get():
    return reverb(mix(
        (0, 0.6, metal(2794, 0.16)),
        (0, 0.6, play(GLOCKENSPIEL, "A5 C6 F6", 0.045, 0.1, 0.35)),
        (0.05, 0.6, coins(0.3, 8)),
    ), 0.4, 0.15)


def gem_get():
    # Short and soft: gems arrive in quick runs.
    return reverb(mix(
        (0, 0.2, snap(6000, 0.01)),
        (0, 0.8, glass(1760, 0.16)),
        (0.035, 0.6, glass(2637, 0.24)),
    ), 0.35, 0.2)


def gem_level_up():
    return reverb(mix(
        (0, 0.4, glass(1568, 0.4)),
        (0, 0.9, play(CELESTA, "G5 D6 B5 G6 B6+D7", 0.06)),
        (0.24, 0.5, play(VIBRAPHONE, "G4+D5+B5")),
        (0.26, 0.22, sparkle(0.5, 10)),
    ), 0.9, 0.3)


def gem_counting():
    step = 0.06
    pitches = (784, 988, 1175, 988, 1175, 1568, 1175, 1568, 1976, 1568, 1976, 2349)
    ticks = [mix((0, 1, glass(pitch, 0.11)), (0, 0.2, snap(5000, 0.008))) for pitch in pitches]
    run = mix(*((LOOP_LEAD + i * step, 1, tick) for i, tick in enumerate(ticks)))
    return wrap(reverb(run, 0.4, 0.25), samples(step * len(ticks)))


def get_item():
    return reverb(mix(
        (0, 0.25, _cymbal(0.7)),
        (0, 0.8, play(HARP, "G4 B4 D5 G5 A5 D6", 0.035)),
        (0.08, 0.5, play(STRINGS, "G4+D5+B5", last=0.55)),
        (0.2, 0.6, play(GLOCKENSPIEL, "D6+B6")),
        (0.25, 0.2, sparkle(0.7, 12)),
    ), 1.1, 0.3)


def ticket_get():
    return reverb(mix(
        (0, 0.6, flutter(whoosh(0.14, (2200, 5200), 0.4), 70, 0.8)),
        (0.08, 1, play(MUSIC_BOX, "C6 A5 D6 - F6+A6", 0.07)),
        (0.08, 0.4, play(PIZZICATO, "F4 - C5 - F5", 0.07, 0.2)),
    ), 0.7, 0.25)


def shrine_get():
    return reverb(mix(
        (0, 0.6, play(TUBULAR_BELLS, "F4", last=0.8, ring=0.8)),
        (0, 0.8, play(CHOIR, "F4+C5+G5 F4+C5+A5", 0.35, 0.6)),
        (0, 0.25, whoosh(0.8, (900, 6500), 0.4)),
        (0.3, 0.18, sparkle(0.9, 14)),
    ), 1.5, 0.4)


def level_up():
    return reverb(mix(
        (0, 0.5, play(HARP, "F4 A4 C5 F5 A5 C6 F6", 0.04)),
        (0, 0.9, play(TRUMPET, "C5 F5 G5 A5 - G5 A5+C6", 0.085, 0.55, 0.3)),
        (0.51, 0.6, play(BRASS, "F3+C4+F4+A4", last=0.55)),
        (0.51, 0.25, _cymbal(1)),
        (0.55, 0.18, sparkle(0.7, 12)),
    ), 1.1, 0.3)


def quest_progress():
    return reverb(mix(
        (0, 0.3, snap(2500, 0.02)),
        (0, 1, play(MARIMBA, "A5 D6", 0.09, 0.15, 0.25)),
        (0.09, 0.2, glass(2349, 0.35)),
    ), 0.5, 0.2)


def quest_clear():
    return reverb(mix(
        (0, 0.7, play(XYLOPHONE, "A5 D6 C6 - F6", 0.09)),
        (0, 0.8, play(HORN, "F4+A4 F4+Bb4 E4+G4 - F4+A4+C5", 0.09, 0.45)),
        (0.36, 0.4, play(GLOCKENSPIEL, "F6+C7")),
        (0.4, 0.15, sparkle(0.5, 8)),
    ), 0.9, 0.3)


def result():
    return reverb(mix(
        (0, 0.6, play(TIMPANI, "Bb2 - - C3 - C3 F2", 0.12, 0.8)),
        (0, 0.9, play(BRASS, "Bb3+D4+F4 - Bb3+D4+Bb4 C4+E4+G4 - C4+E4+C5 F3+C4+F4+A4", 0.12, 0.8)),
        (0.72, 0.4, play(STRINGS, "C5+F5+A5", last=0.8)),
        (0.72, 0.25, _cymbal(1.4)),
    ), 1.4, 0.35)


def chest_fall():
    return reverb(mix(
        (0, 0.3, whoosh(0.22, (2000, 500), 0.8)),
        (0.18, 0.7, thump(88, 0.28)),
        (0.18, 1, wood(230, 0.18)),
        (0.2, 0.22, coins(0.25, 7)),
        (0.38, 0.45, wood(280, 0.12)),
        (0.38, 0.12, metal(860, 0.2)),
    ), 0.5, 0.2)


def chest_get():
    return reverb(mix(
        (0, 0.8, wood(350, 0.12)),
        (0, 0.4, thump(140, 0.12)),
        (0.03, 0.8, play(PIZZICATO, "D4+D5 A4+A5", 0.1, 0.15, 0.3)),
        (0.13, 0.4, play(CELESTA, "A5+E6", last=0.2)),
        (0.05, 0.2, coins(0.2, 4)),
    ), 0.5, 0.2)


def chest_open():
    hinge = flutter(tone(0.34, (290, 410, 380, 600), (0.4, 0.7, 1, 0.5, 0.6, 0.3, 0.2)), (32, 75))
    return reverb(mix(
        (0, 0.6, metal(1050, 0.1)),
        (0, 0.6, wood(480)),
        (0.05, 0.4, hold(hinge, 0.04, 0.08)),
        (0.36, 0.6, wood(260, 0.12)),
        (0.15, 0.35, whoosh(0.7, (1200, 7000), 0.45)),
        (0.38, 0.2, sparkle(0.5, 10)),
    ), 0.7, 0.25)


def warning():
    blast = hold(tone(0.26, (560, 587, 587, 587), (1, 0.3, 0.5, 0.1, 0.2)) + 0.7 * tone(0.26, 415, (1, 0, 0.4)))
    beat = mix((0, 0.4, metal(830, 0.2)), (0, 0.5, blast), (0, 0.3, thump(110, 0.15)))
    return reverb(mix(*((i * 0.36, 1, beat) for i in range(3))), 0.6, 0.25)


def spin():
    step = 0.05
    pitches = (980, 760, 860, 720) * 4
    ratchet = [(LOOP_LEAD + i * step, 1 - i % 2 * 0.35, wood(pitch, 0.04)) for i, pitch in enumerate(pitches)]
    tune = play(MARIMBA, "G5 B5 D6 B5 A5 C6 E6 D6", 2 * step, 2 * step, 0.2)
    return wrap(reverb(mix(*ratchet, (LOOP_LEAD, 0.45, tune)), 0.3, 0.2), samples(step * len(pitches)))


def spin_stop():
    return reverb(mix(
        (0, 0.6, snap(2200, 0.025)),
        (0, 0.6, thump(160, 0.11)),
        (0, 0.8, wood(520, 0.09)),
        (0.03, 0.3, metal(1568, 0.25)),
    ), 0.3, 0.15)


def spin_get():
    return reverb(mix(
        (0, 0.2, _cymbal(0.6)),
        (0, 0.9, play(STEEL_DRUM, "D5 G5 B5 G5 A5 D6 - B5+G6", 0.075)),
        (0, 0.45, play(GLOCKENSPIEL, "G6 D6 G6 D6 A6 D6 A6 B6", 0.075)),
        (0.3, 0.4, coins(1, 26)),
    ), 0.8, 0.25)


EFFECTS = {
    "Button": (button, -21),
    "Equip": (equip, -18),
    "CoinGet": (coin_get, -18),
    "GemGet": (gem_get, -21),
    "GemLvUp": (gem_level_up, -15),
    "GetItem": (get_item, -15),
    "TicketGet": (ticket_get, -16),
    "ShrineGet": (shrine_get, -15),
    "LevelUp": (level_up, -14),
    "Quest": (quest_progress, -19),
    "QuestClear": (quest_clear, -15),
    "Result": (result, -15),
    "ChestFall": (chest_fall, -16),
    "ChestGet": (chest_get, -17),
    "ChestOpen": (chest_open, -17),
    "Warring": (warning, -16),
    "SpinStop": (spin_stop, -18),
    "SpinGet": (spin_get, -15),
}

LOOPS = {
    "GemExpUp": (gem_counting, -22),
    "Spin": (spin, -21),
}
