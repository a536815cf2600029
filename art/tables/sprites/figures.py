"""The cast and the scenery of the illustrations."""

from . import things
from .draw import (BLUE, GOLD, GREEN, INK, PAPER, RED, SKIN, STEEL, WHITE, WOOD, Tone, box, disc, mix, polygon, sparkle,
                   star)

HAIR = Tone("#ffb85c", "#e08a30", "#93481c")
LEATHER = Tone("#c07c44", "#8c4c28", "#582c18")
MOSS = Tone("#b8ec60", "#74c23c", "#3c8c38")
BASALT = Tone("#74606c", "#4a3c4c", "#241c2c")


def hero_head(s):
    """Centred on the origin, about 110 across, looking right."""
    s.solid("M8 -62Q10 -98 -22 -96 -46 -94 -58 -74L-40 -76 -46 -60Q-22 -76 -8 -58Z", RED)
    s.solid("M-30 34 -46 36 -46 26 -62 22 -52 -16H50V0Z", HAIR)
    s.solid("M-38 -14Q-30 -38 8 -38 46 -36 46 2 46 44 6 46 -36 46 -38 -14Z", SKIN)
    s.solid(disc(-38, 10, 9, 11), SKIN)
    s.solid("M-42 -2V-34H52L54 -8 38 -24 32 -12 14 -26 2 -12 -12 -24 -28 -10 -30 6Z", HAIR, edge=0)
    s.solid("M-54 -8Q-58 -68 2 -68 54 -68 54 -28Q-6 -38 -54 -8Z", STEEL)
    s.solid("M-57 -16Q-4 -48 56 -36V-24Q-2 -35 -55 -3Z", GOLD)
    s.solid(star(18, -39, 13, 8, 4), BLUE)
    for x in (-2, 31):
        s.fill(disc(x, 9, 6, 9), INK)
        s.fill(disc(x + 2, 5, 2.4, 3), WHITE)
    s.line("M-12 -6 6 0M40 -6 25 0", HAIR.dark, 4.5)
    s.fill(disc(-14, 24, 8, 5), RED.base, 0.25)
    s.fill("M3 27Q16 30 28 25 26 39 16 39 6 39 3 27Z", INK)
    s.fill("M6 29Q16 31 25 28L24 32Q15 35 8 32Z", WHITE)


def leaping_hero(s):
    """In mid-air with the sword raised, the belt at the origin."""
    s.solid("M-10 -62Q-60 -76 -92 -44 -116 -24 -146 -30L-124 -8 -138 12Q-96 20 -66 -10 -44 -30 -16 -34Z", RED)
    s.rod("M-12 8 -34 36 -58 44", WOOD, 23)
    s.solid("M-50 28 -44 56 -66 62 -70 80Q-92 82 -90 60L-86 36Z", LEATHER)
    s.rod("M20 -48 50 -36 66 -44", BLUE, 19)
    s.solid(disc(72, -47, 14), WOOD)
    s.rod("M12 8 44 8 44 34", WOOD, 24)
    s.solid("M28 26H60V46Q82 48 80 66H30Z", LEATHER)
    s.solid("M-24 -62H28Q36 -30 30 -6L36 18Q0 32 -36 16L-28 -6Q-34 -34 -24 -62Z", BLUE)
    s.solid("M-30 -12Q0 -4 31 -12V1Q0 9 -30 1Z", LEATHER)
    s.fill(star(7, -27, 12, 5.5), GOLD.light)
    s.solid(box(0, -12, 17, 19, 4), GOLD)
    s.rod("M-22 -48 -60 -62 -80 -88", BLUE, 20)
    s.solid("M-26 -68Q4 -54 34 -68L32 -50Q4 -34 -26 -50Z", RED)
    with s.group(-86, -98, 1.75, -30, (48, 79)):
        things.upright_sword(s)
    with s.group():
        s.solid(disc(-86, -98, 15), WOOD)
    with s.group(10, -104, turn=6):
        hero_head(s)


def goblin(s):
    """Standing on the origin, club raised."""
    s.rod("M-12 -24 -18 -6H-28M12 -24 18 -6H26", GREEN, 13)
    s.rod("M-16 -52 -40 -44M16 -52 42 -58", GREEN, 12)
    s.solid("M-18 -64H18L26 -22 14 -16 4 -24 -6 -15 -16 -23 -26 -19Z", WOOD)
    s.solid("M38 -46 46 -104Q52 -130 70 -122 82 -114 70 -96L47 -43Z", WOOD)
    s.solid(disc(44, -58, 9), GREEN)
    s.stamp(things.goblin, -2, -90, 1.1, -8)


def pillar(s, stone, moss, depth=420):
    """A slab on a column whose foot fades into the mist."""
    for left, right, shade in [(-104, -52, 0.25), (-52, 46, 0.55), (46, 104, 1)]:
        face = mix(stone.base, stone.dark, shade)
        s.fill(polygon((left, 20), (right, 20), (right * 0.8, depth), (left * 0.8, depth)),
               s.linear(mix(face, INK, 0.35), (0.2, face), (0.55, mix(face, "#1c5c68", 0.4), 0.9), (1, "#1c5c68", 0)))
    s.line("M-100 112 -50 128 44 128 100 112M-8 128V190M-96 178 -48 192H42L96 178M-76 122V182", INK, 3, 0.22)
    slab(s, stone, moss)


def slab(s, stone, moss=None):
    """A stepping stone 240 across, with the middle of its top at the origin."""
    s.solid("M-120 -4V28L-62 62H58L120 28V-4Z", Tone(stone.base, mix(stone.base, stone.dark, 0.55), stone.dark))
    s.solid("M-120 -4 -58 -36H62L120 -4 58 32H-62Z", Tone(WHITE if moss else stone.light, stone.light, stone.base))
    s.line(disc(0, -2, 52, 16) + "M-52 -2H-112M52 -2H112M-28 12-58 28M28 12 54 28M-26 -16-54 -32M26 -16 58 -32",
           stone.base, 3)
    if moss:
        s.solid("M-122 -4 -78 -27Q-58 -18 -76 -6 -54 6 -66 16 -30 16 -26 32V44Q-36 58 -46 44 -54 76 -68 46 "
                "-84 56 -90 32 -108 50 -122 22Z", moss, edge=2)
        s.solid("M84 -24 122 -4V18Q112 34 104 18 92 30 88 14 70 6 92 -4 72 -12 84 -24Z", moss, edge=2)


def cloud(s, x, y, scale, opacity):
    with s.group(x, y, scale):
        s.fill("M-100 20Q-104 -8 -70 -8 -66 -40 -30 -32 -10 -66 26 -42 58 -46 62 -12 102 -14 100 20Z",
               s.linear(WHITE, (0.6, WHITE, 0.8), (1, WHITE, 0)), opacity)


def pine(s, x, y, height, colour):
    with s.group(x, y, height / 100):
        s.fill("M0 -100 18 -66 10 -66 28 -34 17 -34 38 0 30 60H-30L-38 0 -17 -34H-28L-10 -66H-18Z", colour)
        s.fill("M0 -100V60H-30L-38 0 -17 -34H-28L-10 -66H-18Z", PAPER.light, 0.07)


def minotaur(s):
    """Head and shoulders, the brow at the origin."""
    hide = Tone("#8c4c48", "#54303c", "#2c1828")
    s.solid("M-170 190Q-180 70 -110 50-70 0 0 0 70 0 110 50 180 70 170 190Z", hide)
    for mirror in (False, True):
        with s.group(mirror=mirror):
            s.solid("M-164 100Q-192 140 -180 200H-116L-104 100Z", hide)
            s.solid("M-1 80H-100Q-114 150 -56 154-10 156 -1 136Z", hide)
            s.solid("M-186 120Q-190 44 -112 42-84 70 -96 112Z", BASALT)
            s.solid("M-166 66 -176 22 -140 50Z", STEEL)
            s.solid("M-44 -10Q-134 -6 -132 -70-128 -104 -100 -122-116 -54 -40 -50Z", PAPER)
            s.solid("M-52 -8 -98 8Q-80 34 -50 22Z", hide)
    with s.group():
        s.solid("M0 -60Q62 -60 62 0L46 70H-46L-62 0Q-62 -60 0 -60Z", hide)
        s.solid("M-34 -52 -22 -76 -8 -62 4 -82 14 -62 28 -72 34 -50 0 -22Z", RED)
        s.solid(box(-46, 38, 92, 62, 28), Tone("#c88070", "#905450", "#58303c"))
        s.fill(disc(-19, 62, 8, 11) + disc(19, 62, 8, 11), INK)
        s.rod("M-17 72A22 22 0 1 0 17 72", GOLD, 8)
    for mirror in (False, True):
        with s.group(mirror=mirror):
            s.glow(-30, 10, 36, "#ff8a1e", 0.8)
            s.fill("M-50 -4 -12 14Q-40 30 -50 -4Z", GOLD.light)
            s.line("M-54 -8 -10 13", INK, 6)


def sparks(s, colour, places):
    for x, y, radius in places:
        s.glow(x, y, radius * 1.6, colour, 0.6)
        s.fill(sparkle(x, y, radius), WHITE)
