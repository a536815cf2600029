"""The large illustrations."""

from random import Random

from . import armoury, figures, logo, things
from .draw import BLUE, CYAN, GOLD, INK, ORANGE, STONE, WHITE, Sprite, Tone, box, disc, mix, polar, polygon
from .effects import rays


def forest(s, horizon):
    """Sky, mountains and ranks of pines in mist, filling the sprite."""
    width, height = s.width, s.height
    chance = Random(4)
    s.fill(box(0, 0, width, height), s.linear("#1f62cc", (horizon / height * 0.55, "#58b8f4"),
                                              (horizon / height, "#fff2c0")))
    rays(s, width * 0.45, horizon - 190, 640, "#fffbe0", 0.6, 14)
    s.glow(width * 0.45, horizon - 190, 300, "#fffbe0", 0.9)
    for x, rise, scale in [(70, 330, 1.2), (580, 400, 1), (540, 200, 1.3), (30, 130, 0.9), (150, 640, 0.8)]:
        figures.cloud(s, x, horizon - rise, scale, 0.75)
    for x, peak in [(60, 170), (560, 210), (400, 110), (220, 90)]:
        top, foot = (x, horizon - peak), horizon + 80
        s.fill(polygon(top, (x + 240, foot), (x - 240, foot)), s.linear("#6ea4d4", "#c4e8d8"))
        s.fill(polygon(top, (x - 24, horizon - peak / 2), (x + 30, foot), (x - 240, foot)), WHITE, 0.22)
    for rank in range(5):
        y = horizon + 50 + (height - horizon) * rank / 4.4
        colour = mix("#74c4a4", "#0c3c48", (rank / 4) ** 0.7)
        s.fill(box(0, y, width, height), colour)
        for x in range(-20, width + 60, 34 + rank * 14):
            figures.pine(s, x + chance.uniform(-10, 10), y + chance.uniform(-12, 12),
                         chance.uniform(60, 96) + rank * 22, colour)
        s.fill(box(0, y - 50, width, 150), s.linear((0, "#c8f4e4", 0), (0.6, "#c8f4e4", 0.34 - rank * 0.07),
                                                    (1, "#c8f4e4", 0)))


def leap(s):
    """The hero leaps from one stone to a goblin on the next; drawn for a 640 by 1136 page."""
    for x, y, scale in [(330, 724, 0.24), (214, 770, 0.38)]:
        with s.group(x, y, scale):
            figures.pillar(s, STONE, figures.MOSS)
    s.stamp(lambda s: things.chest(s, "Great"), 216, 748, 0.56)
    with s.group(476, 838, 1.08):
        figures.pillar(s, STONE, figures.MOSS, 330)
        s.fill(disc(0, 0, 46, 12), INK, 0.25)
        s.line(disc(0, -2, 72, 22), ORANGE.base, 5)
        figures.goblin(s)
    with s.group(84, 984, 1.3):
        figures.pillar(s, STONE, figures.MOSS)
    s.fill("M60 970Q50 720 190 590L250 650Q100 740 60 970Z", s.linear((0, WHITE, 0.8), (1, WHITE, 0)))
    for x, y, scale, turn in [(470, 520, 0.5, 14), (534, 590, 0.38, -20), (420, 440, 0.32, 30)]:
        s.stamp(things.coin, x, y, scale, turn)
    with s.group(274, 610, 1.1, 10):
        figures.leaping_hero(s)
    figures.sparks(s, GOLD.light, [(132, 388, 22), (506, 486, 12), (92, 520, 9), (580, 540, 8)])


def splash():
    s = Sprite(640, 1136)
    forest(s, 700)
    leap(s)
    s.fill(box(0, 960, 640, 176), s.linear((0, INK, 0), (1, INK, 0.85)))
    return s


def advertisement():
    s = Sprite(560, 720)
    with s.group(clip=box(0, 0, 560, 720, 14)):
        forest(s, 470)
        with s.group(32, -68, 0.77):
            leap(s)
        with s.group(290, 100, 0.72, pivot=(logo.WIDTH / 2, logo.HEIGHT / 2)):
            logo.draw(s)
    return s


def dungeon(fire, cave):
    """The Minotaur waits at the end of a burning river."""
    s = Sprite(560, 560)
    chance = Random(9)
    with s.group(clip=box(0, 0, 560, 560, 14)):
        s.fill(box(0, 0, 560, 560), s.linear(cave, (0.6, fire.dark)))
        rays(s, 280, 220, 380, fire.base, 0.6)
        s.glow(280, 240, 290, fire.base, 0.9)
        with s.group(280, 168, 1.05):
            figures.minotaur(s)
        river = s.linear(fire.light, (0.25, fire.base), fire.dark)
        s.fill("M0 340Q70 322 140 340T280 340 420 340 560 340V560H0Z", river)
        s.glow(280, 340, 300, fire.light, 0.75, 70)
        for _ in range(26):
            x, y = chance.uniform(0, 520), chance.uniform(365, 555)
            s.line(f"M{x:.0f} {y:.0f}q16 -7 32 0t32 0", chance.choice([fire.light, fire.dark]), 4, 0.6)
        for x, mirror in [(0, False), (560, True)]:
            with s.group(x, 0, mirror=mirror):
                s.fill("M0 0H250L222 36 204 14 170 30 146 18 118 86 98 40 72 130 54 110 40 250 66 300 84 372 40 420 "
                       "70 500 30 560H0Z", mix(cave, INK, 0.5))
                s.line("M72 130 54 110 40 250 66 300 84 372 40 420 70 500 30 560", fire.base, 3, 0.7)
        for x, y, scale in [(244, 366, 0.34), (160, 424, 0.52), (350, 478, 0.86)]:
            with s.group(x, y, scale):
                s.glow(0, 80, 190, fire.light, 0.9, 70)
                s.fill("M-104 30V84L-54 106H50L104 84V30Z", s.linear(figures.BASALT.dark, fire.dark))
                figures.slab(s, figures.BASALT)
        s.stamp(lambda s: things.chest(s, "Great"), 350, 442, 1.15)
        for _ in range(30):
            s.glow(chance.uniform(60, 500), chance.uniform(40, 420), chance.uniform(3, 8), fire.light)
    return s


def loading():
    s = Sprite(360, 400)
    s.glow(180, 200, 180, BLUE.base, 0.55)
    with s.group(190, 326, 0.8):
        figures.slab(s, STONE, figures.MOSS)
        s.fill(disc(0, -2, 40, 11), INK, 0.22)
    with s.group(200, 212, 0.78, 6):
        figures.leaping_hero(s)
    return s


def spinner():
    s = Sprite(96, 96)
    for i in range(10):
        s.fill(disc(*polar(48, 48, 36, i * 36), 3.5 + i * 0.55), GOLD.base, 0.2 + i * 0.088)
    return s


def window_icon():
    s = Sprite(256, 256)
    s.fill(box(4, 4, 248, 248, 54), INK)
    s.fill(box(9, 9, 238, 238, 49), s.linear(*GOLD))
    with s.group(clip=box(18, 18, 220, 220, 41)):
        s.fill(box(0, 0, 256, 256), s.linear("#1f62cc", "#6cd0f8"))
        rays(s, 128, 140, 220, WHITE, 0.8)
        with s.group(154, 250, 1.02):
            figures.leaping_hero(s)
    s.line(box(18, 18, 220, 220, 41), INK, 4)
    return s


def sprites():
    word = Sprite(logo.WIDTH, logo.HEIGHT)
    logo.draw(word)
    yield "Logo", word
    yield "Splash", splash()
    yield "Loading", loading()
    yield "Spinner", spinner()
    yield "Advertisement", advertisement()
    yield "DungeonFlame", dungeon(Tone("#ffe468", "#ff8a1e", "#b82418"), "#2c1020")
    yield "DungeonSpirit", dungeon(Tone(CYAN.light, CYAN.base, "#2840a8"), "#161238")
    yield "Armoury", armoury.alcove()
    yield "Plinth", armoury.plinth()
    yield "WindowIcon", window_icon()
