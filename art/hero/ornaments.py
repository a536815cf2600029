"""Small shapes that weapons and armour share."""

from kit.primitives import curve, extrude, lathe, loft, tube
from kit.shape import join

from .dyes import GEM, TRIM, emblazon


def jewel(size, depth=0.6):
    """A cut stone that shows on both sides of the xy plane."""
    return GEM(lathe([(0, -size * depth), (size, 0), (0, size * depth)], 4, phase=0).turn(x=90).scale(0.8, 1.1, 1))


def spike(at, direction, length, radius, sides=4):
    return lathe([(radius, 0), (0, length)], sides, caps=False).aim(direction).move(*at)


def horn(controls, radius, steps=4, sides=5):
    """Tapers to a point along a curve."""
    return tube(curve(controls, steps), [radius * (1 - (i / steps) ** 1.6) for i in range(steps + 1)], sides)


def feather(length, width):
    """Stands on the origin, flat in the xy plane."""
    def ring(share, half):
        return [(0, length * share, width * 0.25), (half, length * share, 0),
                (0, length * share, -width * 0.25), (-half, length * share, 0)]

    return loft([[(0, 0, 0)], ring(0.68, width / 2), [(0, length, 0)]])


def wing(length, feathers=4, spread=24):
    """Feathers that fan from upright towards +x, each shorter than the last."""
    return join(feather(length * (1 - 0.15 * i), length * 0.34).turn(z=-spread * i).move(z=0.004 * i)
                for i in range(feathers))


def plate(right_half, depth, bevel=0.0):
    """A symmetrical plate from the right half of its outline."""
    return extrude([*right_half, *[(-x, y) for x, y in reversed(right_half) if x]], depth, bevel)


def emblem_shield():
    """A small shield around the origin that bears the set's emblem."""
    outline = [(0, -0.15), (0.125, -0.05), (0.135, 0.1), (0, 0.125)]
    return TRIM(plate(outline, 0.06)) + emblazon(plate(outline, 0.075).scale(0.84, 0.84, 1), 0, 0.135)
