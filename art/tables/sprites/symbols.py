"""The signs on buttons. Each draws itself in a 96-unit square."""

from .draw import BLUE, GOLD, GREEN, INK, PAPER, PEARL, RED, STEEL, box, disc, polar, polygon, star


def pause(s):
    s.solid(box(22, 18, 19, 60, 6) + box(55, 18, 19, 60, 6), PEARL)


def close(s):
    s.rod("M26 26 70 70M70 26 26 70", PEARL, 17)


def plus(s):
    s.rod("M48 21V75M21 48H75", PEARL, 18)


def check(s):
    s.rod("M19 51 39 71 77 26", GREEN, 18)


def back(s):
    s.solid("M10 48 46 15V35H80Q84 35 84 39V57Q84 61 80 61H46V81Z", PEARL)


def chevron(s):
    s.rod("M36 19 64 48 36 77", PEARL, 17)


def arrow(s, tone):
    s.solid("M48 10 84 50H63V84H33V50H12Z", tone)


def restart(s):
    s.rod("M75 58A28 28 0 1 1 64 28", PEARL, 14)
    s.solid("M82 12V45H49Z", PEARL, edge=0)


def home(s):
    s.solid("M48 12 87 49H76V82H57V60H39V82H20V49H9Z", PEARL)


def sort(s):
    s.rod("M52 25H82M52 48H74M52 71H64", PEARL, 11)
    s.solid("M18 18H31V58H41L24.5 82 8 58H18Z", GOLD)


def info(s):
    s.solid(disc(48, 21, 10), PEARL)
    s.solid("M34 39H57V71H64V83H33V71H40V51H34Z", PEARL)


def lock(s):
    s.rod("M31 46V31A17 17 0 0 1 65 31V46", STEEL, 10)
    s.solid(box(16, 42, 64, 46, 10), GOLD)
    s.fill(disc(48, 60, 7.5), INK)
    s.line("M48 62V75", INK, 7)


def gear(s):
    teeth = [polar(48, 48, radius, tooth * 45 + angle)
             for tooth in range(8) for radius, angle in [(30, -15), (41, -9), (41, 9), (30, 15)]]
    s.solid(polygon(*teeth) + disc(48, 48, 14), STEEL)


def music(s):
    s.solid("M32 20 80 10V66A14 11 0 1 1 70 55V30L42 36V75A14 11 0 1 1 32 64Z", PEARL)


def sound(s):
    s.solid("M10 36H26L49 16V80L26 60H10Z", PEARL)
    s.rod("M62 37Q69 48 62 59M73 24Q91 48 73 72", PEARL, 7)


def bell(s):
    s.solid(disc(48, 77, 11) + disc(48, 14, 6), PEARL)
    s.solid("M48 16Q72 16 72 46 72 60 82 67V74H14V67Q24 60 24 46 24 16 48 16Z", PEARL)


def video(s):
    s.solid(box(8, 18, 80, 62, 12), PEARL)
    s.fill(box(22, 24, 52, 50, 5), s.linear(BLUE.base, BLUE.dark))
    s.fill("".join(box(x, y, 6, 8, 2) for x in (12.5, 77.5) for y in (27, 39, 51, 63)), INK)
    s.solid("M39 35 63 49 39 63Z", PEARL)


def gamepad(s):
    s.solid("M28 24H68Q84 24 89 62 90 78 78 76 70 74 64 62H32Q26 74 18 76 6 78 7 62 12 24 28 24Z", PEARL)
    s.line("M29 36V52M21 44H37", INK, 6)
    s.fill(disc(63, 49, 5), GREEN.dark)
    s.fill(disc(72, 39, 5), RED.base)


def fan_page(s):
    s.solid("M24 14H72Q88 14 88 30V54Q88 70 72 70H46L24 86V70Q8 70 8 54V30Q8 14 24 14Z", PEARL)
    s.fill("M48 60C18 42 36 18 48 33 60 18 78 42 48 60Z", RED.base)


def finger(s):
    """The fingertip is at (39, 7)."""
    s.solid("M31 14A8 8 0 0 1 47 14V35Q57 30 60 39 69 35 72 44 82 42 82 53 82 68 73 78H37Q26 68 15 52 "
            "14 41 24 45L31 53Z", PEARL)
    s.line("M47 36V48M60 40V50M71 45V52", STEEL.dark, 2.5)
    s.solid(box(33, 76, 44, 13, 5), BLUE)


def scroll(s):
    s.solid(box(20, 16, 56, 62), PAPER)
    s.solid(box(12, 8, 72, 15, 7), PAPER)
    s.solid(box(12, 73, 72, 15, 7), PAPER)
    s.line("M30 35H66M30 47H58M30 59H48", "#9c7040", 4.5)
    s.solid("M62 66 58 88 68 83 78 88 74 66Z", RED)
    s.solid(star(68, 63, 14, 11.5, 8), RED)
    s.fill(star(68, 63, 7.5, 3.6), GOLD.light)
