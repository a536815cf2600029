"""The game's name, lettered by hand. Its T is a sword."""

from .draw import BLUE, GOLD, INK, RED, STEEL, WHITE, WOOD, disc, sparkle, star

# Each letter stands in a box 100 high: its outline, then its centre, tilt and size in the word.
LETTERS = [
    ("M22 0H56L78 22V78L56 100H22L0 78V22ZM33 24 26 31V69L33 76H45L52 69V31L45 24Z", 69, 134, -8, 1.2),
    ("M18 0H66V28L48 23H30L25 28V33L30 38H50L68 54V82L50 100H1V72L20 77H38L43 72V66L38 61H18L0 45V18Z",
     166, 130, -5, 1),
    ("M-3 0H52L70 17V46L57 58 75 100H46L33 64H26V100H0V12ZM26 22V43H40L45 38V27L40 22Z", 326, 123, 1, 1),
    ("M-3 0H62V27L50 23H26V39H52V61H26V77H50L63 72V100H-3L0 88V12Z", 405, 125, 3, 1),
    ("M-3 0H29L26 12V76H46L60 69V100H-3L0 88V12Z", 478, 130, 5, 1),
    ("M22 0H56L82 100H54L50 80H28L24 100H-4ZM39 27 32 59H46Z", 546, 137, 8, 1.06),
]
WIDTH, HEIGHT = 620, 270
BLADE = "M-17 -22H17L15 92 0 120 -15 92Z"
GUARD = "M-50 -62 -38 -54H38L50 -62 54 -34 40 -26H-40L-54 -34Z"


def each_letter(s, drop=0):
    for outline, x, y, turn, scale in LETTERS:
        with s.group(x, y + drop, scale, turn, (37, 50)):
            yield outline


def draw(s):
    for colour, width, drops in [(INK, 30, (0, 14)), ("#2c5cc0", 21, (0, 6, 12)), (INK, 9, (0, 5, 10))]:
        for drop in drops:
            for outline in each_letter(s, drop):
                s.line(outline, colour, width)
                s.fill(outline, colour)
    for drop in (9, 6, 3):
        for outline in each_letter(s, drop):
            s.fill(outline, "#a84c10")
    for outline in each_letter(s):
        s.fill(outline, s.linear("#fffbd8", (0.46, "#ffd840"), (0.5, "#ffb81c"), "#ff9418"))
        s.line(outline, GOLD.light, 2)
    with s.group(244, 124, 1, -2):
        sword(s)
    s.fill(sparkle(40, 82, 20) + sparkle(566, 92, 14) + sparkle(258, 176, 13), WHITE)


def sword(s):
    s.line(BLADE, INK, 28)
    s.line(BLADE, "#2c5cc0", 19)
    with s.group():
        s.solid("M-8 -94H8V-50H-8Z", WOOD)
        s.line("M-7 -78 7 -82M-7 -66 7 -70", WOOD.dark, 3)
        s.solid(disc(0, -101, 13), GOLD)
        s.fill(disc(0, -101, 6), RED.base)
        s.solid("M-17 -30H17L15 92 0 120 -15 92Z", STEEL)
        s.fill("M0 -30H16L14 92 0 118Z", STEEL.dark, 0.5)
        s.solid(GUARD, GOLD)
        s.solid(star(0, -40, 17, 11, 4), BLUE)
