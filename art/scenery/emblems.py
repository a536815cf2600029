"""The signs of the prizes, about one unit across, centred and facing along z both ways."""

from kit import palette
from kit.primitives import box, extrude, lathe, sheet, star
from kit.shape import join


def _mirror(half):
    return half + [(-x, y) for x, y in half[::-1] if x]


def sword():
    blade = extrude(_mirror([(0.12, -0.2), (0.15, 0.42), (0, 0.66)]), 0.14, 0.07).gradient(palette.STEEL, palette.WHITE)
    guard = extrude(_mirror([(0.1, -0.3), (0.33, -0.26), (0.36, -0.1), (0.1, -0.15)]), 0.18).paint(palette.GOLD)
    grip = box((0.12, 0.26, 0.12)).move(y=-0.42).paint(palette.LEATHER)
    pommel = box(0.17).turn(z=45).move(y=-0.57).paint(palette.GOLD)
    return join([blade, guard, grip, pommel]).turn(z=-35)


def heart():
    half = [(0, -0.5), (0.38, -0.12), (0.52, 0.16), (0.44, 0.38), (0.24, 0.46), (0, 0.26)]
    return extrude(_mirror(half), 0.3, 0.11).gradient("#e0244a", "#ff6b81")


def target(colour="#ff8a26", sides=12):
    ring = lathe([(0.3, -0.06), (0.46, -0.06), (0.46, 0.06), (0.3, 0.06), (0.3, -0.06)], sides, caps=False).turn(x=90)
    tick = extrude([(0, 0.2), (0.11, 0.6), (-0.11, 0.6)], 0.18).paint(palette.WHITE)
    spot = lathe([(0, -0.12), (0.13, 0), (0, 0.12)], 6).turn(x=90).paint(palette.RUBY)
    return join([ring.paint(colour), spot, *(tick.copy().turn(z=90 * i) for i in range(4))])


def shrinking_target():
    arrow = extrude(_mirror([(0, -0.42), (0.3, -0.02), (0.12, -0.02), (0.12, 0.4)]), 0.2).paint("#ff5a5a")
    return target("#b07af5", 8).scale(0.7).move(x=-0.26) + arrow.move(x=0.42)


def coin():
    face = [(0.36, 0.045), (0.4, 0.08), (0.5, 0.05)]
    profile = [(radius, -y) for radius, y in face] + face[::-1]
    disc = lathe(profile, 12).paint(palette.GOLD).paint("#f0a01e", lambda centre, normal: centre.xz.length < 0.39)
    return disc.turn(x=90) + extrude(star(0.28, 0.13), 0.17).paint("#ffe680")


def small_coin():
    """A plainer coin, for the dozens that fly at once."""
    disc = lathe([(0.38, -0.07), (0.5, 0), (0.38, 0.07)], 8).paint("#ffdc55")
    disc.paint("#f5ab1e", lambda centre, normal: abs(normal.y) > 0.99)
    stamp = sheet(star(0.3, 0.14), 0.08).paint("#fff0a0")
    return (disc + stamp + stamp.copy().turn(z=180)).turn(x=90)


def ticket():
    """The master ticket: a notched gold card with a key."""
    half = [(0.56, -0.38), (0.66, -0.28), (0.66, -0.12), (0.54, 0), (0.66, 0.12), (0.66, 0.28), (0.56, 0.38)]
    card = extrude(_mirror(half), 0.08).gradient("#f5a623", "#ffe066")
    field = box((0.88, 0.56, 0.11)).gradient("#6a2fc4", "#a05cf5")
    bow = lathe([(0.07, -0.08), (0.16, -0.08), (0.16, 0.08), (0.07, 0.08), (0.07, -0.08)], 6, caps=False).turn(x=90)
    bit = extrude([(-0.08, 0.04), (0.34, 0.04), (0.34, -0.15), (0.18, -0.15), (0.18, -0.04), (-0.08, -0.04)], 0.16)
    return card + field + (bow.move(x=-0.2) + bit).paint("#fff3c8")


def chest():
    body = extrude(_mirror([(0.46, -0.38), (0.52, 0.14), (0.44, 0.32), (0.3, 0.4)]), 0.14)
    body.gradient("#1f56b8", "#4a94f5")
    straps = box((0.13, 0.8, 0.18)).move(x=0.3).both_sides() + box((1.06, 0.1, 0.2)).move(y=0.05)
    return body + (straps + box((0.2, 0.26, 0.24))).paint(palette.GOLD)
