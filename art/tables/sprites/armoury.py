"""The alcove in which the equipment screen shows a piece, which hovers at its centre.

A window of the usual shape sees only the 350 units around the middle; taller ones see the arch and the floor too.
"""

from random import Random

from .draw import GOLD, INK, NIGHT, ORANGE, RED, SLATE, WHITE, WOOD, Sprite, box, disc, mix, polar, polygon, star

WIDTH, HEIGHT = 592, 760
MIDDLE, FLOOR = WIDTH / 2, 500
ARCH_CENTRE, ARCH_RADIUS, ARCH_STONE = 300, 172, 34


def _wall(s):
    chance = Random(7)
    s.fill(box(0, 0, WIDTH, FLOOR), NIGHT.dark)
    for row, y in enumerate(range(FLOOR - 42, -42, -42)):
        for x in range(-40 * (row % 2) - 24, WIDTH, 80):
            s.fill(box(x + 2, y + 2, 76, 38, 6), mix(NIGHT.base, NIGHT.light, chance.uniform(0, 0.7)))
            s.line(f"M{x + 9} {y + 5}h62", WHITE, 2, 0.06)


def _arch(s):
    left, right = MIDDLE - ARCH_RADIUS, MIDDLE + ARCH_RADIUS
    s.fill(f"M{left} {FLOOR}V{ARCH_CENTRE}A1 1 0 0 1 {right} {ARCH_CENTRE}V{FLOOR}Z", s.linear("#0e1022", "#222a50"))

    def stone(start, end, reach=ARCH_STONE):
        corners = ((0, start), (reach, start), (reach, end), (0, end))
        return polygon(*(polar(MIDDLE, ARCH_CENTRE, ARCH_RADIUS - 2 + out, angle) for out, angle in corners))

    with s.group():
        for x in (left + 2 - ARCH_STONE, right - 2):
            for y in range(ARCH_CENTRE, FLOOR, 50):
                s.solid(box(x, y, ARCH_STONE, 50), SLATE, 3)
        for step in range(13):
            s.solid(stone(-90 + step * 180 / 13, -90 + (step + 1) * 180 / 13), SLATE, 3)
        s.solid(stone(-8, 8, ARCH_STONE + 14), GOLD, 3)


def _floor(s):
    s.fill(box(0, FLOOR, WIDTH, HEIGHT - FLOOR), s.linear(NIGHT.light, NIGHT.dark))
    for x in range(-4, 5):
        s.line(f"M{MIDDLE + 70 * x - 35} {FLOOR}L{MIDDLE + 190 * x - 95} {HEIGHT}", INK, 2.5, 0.5)
    for depth in (0, 24, 58, 104, 168):
        s.line(f"M0 {FLOOR + depth}H{WIDTH}", INK, 2.5, 0.5)
    carpet = polygon((MIDDLE - 96, FLOOR + 62), (MIDDLE + 96, FLOOR + 62), (MIDDLE + 190, HEIGHT + 9),
                     (MIDDLE - 190, HEIGHT + 9))
    s.fill(carpet, s.linear(RED.dark, "#701830"))
    s.line(carpet, GOLD.dark, 6)


def _torch(s):
    s.glow(0, -26, 110, ORANGE.base, 0.4)
    with s.group():
        s.solid("M0-62Q8-44 16-32 24-10 0-6-24-10-15-34L-9-27Q-10-46 0-62Z", ORANGE, 0)
        s.fill("M1-38Q16-12 0-10-14-12 1-38Z", GOLD.light)
        s.solid(polygon((-8, 0), (8, 0), (4, 52), (-4, 52)), WOOD)
        s.solid(polygon((-19, -12), (19, -12), (11, 6), (-11, 6)), GOLD)


def _banner(s):
    with s.group():
        s.solid(polygon((-28, 0), (28, 0), (28, 104), (0, 84), (-28, 104)), RED)
        s.fill(star(0, 42, 18, 8), GOLD.base)
        s.rod("M-34 0H34", GOLD, 6)


def alcove():
    s = Sprite(WIDTH, HEIGHT)
    _wall(s)
    _arch(s)
    _floor(s)
    for x in (46, WIDTH - 46):
        with s.group(x, 84):
            _banner(s)
    # The room stays dim, so that the piece is the brightest thing in it.
    s.fill(box(0, 0, WIDTH, HEIGHT), s.linear((0, INK), (0.12, INK, 0.4), (0.5, INK, 0.25), (0.85, INK, 0.4), (1, INK)))
    for x in (46, WIDTH - 46):
        with s.group(x, 390):
            _torch(s)
    return s


def plinth():
    """A picture of its own, to stand in front of the light that shines behind the piece."""
    s = Sprite(400, 100)
    s.glow(200, 64, 200, INK, 0.9, 36)
    with s.group():
        for y, radius, tone in ((42, 146, SLATE), (30, 122, GOLD)):
            s.solid(f"M{200 - radius} {y}v10a{radius} {radius / 7:.1f} 0 0 0 {2 * radius} 0v-10Z", tone)
            s.solid(disc(200, y, radius, radius / 7), tone)
        s.solid(disc(200, 29, 110, 13), NIGHT, 2)
    s.glow(200, 29, 108, "#9cc4ff", 0.55, 13)
    return s
