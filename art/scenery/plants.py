"""What grows in the forest. Everything stands on the origin."""

import random

from kit import palette
from kit.palette import shade
from kit.primitives import blob, circle, cone, curve, lathe, sheet, star, tube
from kit.shape import Shape, join

from .masonry import polar, underside


def foliage(radius, colours, seed, detail=1):
    lump = blob((radius, radius * 0.8, radius), detail, 0.16 if detail == 1 else 0.09, seed).turn(y=seed * 31)
    return lump.gradient(*colours).mottle(0.05, seed)


def broadleaf(height, colours, seed, lobes=3):
    """A round crown with smaller lobes about it."""
    dice = random.Random(seed)
    radius = height * 0.36
    trunk = tube(curve([(0, 0, 0), (0.1 * height, 0.3 * height, 0), (0, 0.62 * height, 0)], 2),
                 [height * 0.1, height * 0.06, height * 0.05], 5, caps=False).paint(palette.BARK)
    crown = foliage(radius, colours, seed, 2).move(y=height - radius * 0.8)
    for i in range(lobes):
        at = polar(radius * 0.9, 360 * i / lobes + dice.uniform(-30, 30), height * dice.uniform(0.5, 0.62))
        crown.add(foliage(radius * dice.uniform(0.55, 0.68), colours, seed + i + 1).place(at))
    return (trunk + crown).turn(y=dice.uniform(0, 360))


def great_tree(height, colours, seed):
    """A tree to be seen from close by: boughs that each end in a mass of leaves."""
    dice = random.Random(seed)
    trunk = curve([(0, 0, 0), (0.3, height * 0.3, 0), (0, height * 0.75, 0)], 4)
    tree = tube(trunk, [0.62, 0.4, 0.34, 0.28, 0.2], 7, caps=False)
    crown = foliage(height * 0.2, colours, seed, 2).move(y=height * 0.86)
    for i in range(11):
        low = i < 7
        end = polar(height * (0.29 if low else 0.18), i * (51 if low else 90), height * (0.56 if low else 0.74))
        end = (end[0], end[1] + dice.uniform(-0.4, 0.4), end[2])
        crown.add(foliage(height * dice.uniform(0.12, 0.16), colours, seed + i, 2).place(end))
        if low:
            bough = curve([(0.1, height * 0.3, 0), (end[0], height * 0.38, end[2]), end], 2)
            tree.add(tube(bough, [0.2, 0.13, 0.08], 4, caps=False))
    return tree.gradient("#7a5236", "#9a6a42").mottle(0.08, seed) + crown


def pine(height, colours, seed, tiers=3):
    tree = Shape()
    for i in range(tiers):
        share = i / tiers
        tier = lathe([(height * 0.3 * (1 - share * 0.75), 0), (0, height * (0.5 - share * 0.18))], 7, caps=False)
        tier.gradient(palette.mix(*colours, share * 0.5), palette.mix(*colours, 0.7 + share * 0.4))
        tree.add(tier.jitter(height * 0.015, seed + i).turn(y=seed * 23 + i * 26).move(y=height * share * 0.84))
    return tree


def bush(radius, colours, seed, detail=1):
    return foliage(radius, colours, seed, detail).drop(underside).move(y=radius * 0.35)


def tuft(height, seed, blades=4):
    dice = random.Random(seed)
    blade = Shape([(-0.17, 0, 0), (0.17, 0, 0), (0, 1, 0.55)], [(0, 2, 1)]).gradient("#4f9a38", "#b4e05a").two_sided()
    return join(blade.copy().scale(height * dice.uniform(0.7, 1.1)).turn(y=360 * i / blades + dice.uniform(0, 50))
                for i in range(blades))


def flower(size, colour):
    petals = sheet(star(size, size * 0.6), size * 0.8).paint(colour)
    return petals + sheet(circle(size * 0.35, 4), size * 0.95).paint(palette.GOLD)


def toadstool(size, colour=palette.RUBY):
    stalk = lathe([(0.25, 0), (0.2, 0.7)], 4, caps=False).paint(palette.BONE)
    cap = lathe([(0.7, 0.55), (0.5, 0.92), (0, 1.08)], 6, caps=False).gradient(shade(colour, 0.8), colour)
    spots = cone(0.13, 0.04, 4).drop(underside).paint(palette.WHITE).turn(x=22).move(0, 1.0, 0.3).around(3)
    return (stalk + cap + spots).scale(size)


def ivy(length, seed, leaf=0.3):
    """Leaves that hang from the origin and face +z."""
    dice = random.Random(seed)
    count = round(length / leaf / 0.9)
    blade = Shape([(0, 0.5, 0), (-0.6, 0, 0.1), (0, -0.9, 0.45), (0.6, 0, 0.1)], [(0, 1, 2, 3)])
    return join(blade.copy().paint(palette.mix("#7cc443", "#2f8548", i / count + dice.uniform(-0.2, 0.2)))
                .scale(leaf * (1.1 - 0.4 * i / count)).turn(z=(-1) ** i * dice.uniform(20, 45))
                .move((-1) ** i * leaf * 0.25, -i * leaf * 0.9) for i in range(count))
