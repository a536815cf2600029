"""The four treasure chests, which face +z, and their idle, drop and opening clips."""

from dataclasses import dataclass
from math import cos, pi, sin

from mathutils import Vector

from kit import motion, palette, scene
from kit.motion import ease_in, ease_out, keys
from kit.occlusion import bake_occlusion
from kit.palette import mix, shade
from kit.primitives import blob, box, curve, extrude, lathe, loft, star, tube
from kit.shape import Shape, join
from scenery.masonry import polar, underside

WIDTH, DEPTH, HEIGHT = 1.5, 1.04, 0.74
LID_RISE = 0.5
HINGE = (0, HEIGHT, -DEPTH / 2)
PAINTED_LIGHT = Vector((0.35, 0.75, 0.55)).normalized()
STEEL = ("#7f8ea8", "#e4edf7")
GOLD = ("#d98a16", "#ffe066")


@dataclass
class Style:
    """`rank` runs from 0 to 3, and each rank adds ornaments to those of the one below."""

    name: str
    clip_prefix: str
    rank: int
    planks: str
    metal: tuple
    gem: str
    size: float


STYLES = (
    Style("Small", "ChestNormal", 0, "#c07c3e", STEEL, None, 0.88),
    Style("Large", "ChestLarge", 1, "#d93a3f", STEEL, "#ffc933", 1.0),
    Style("Great", "ChestGreat", 2, "#2f7be8", GOLD, "#5ff2ff", 1.05),
    Style("Epic", "ChestEpic", 3, "#8a3fe0", GOLD, "#ff4f9a", 1.1),
)


def painted_shading(shape):
    """The chest screens light everything flat white, so the form is painted in."""
    def shaded(point, normal, colour):
        return shade(colour, 1 + (0.3 * normal.dot(PAINTED_LIGHT) - 0.17) * colour[3])

    return bake_occlusion(shape, 0.12, 0.4).recolour(shaded)


def jewel(radius, colour):
    """Faces +z."""
    cut = lathe([(radius, 0), (radius * 0.55, radius * 0.55)], 6, phase=0).drop(underside).turn(x=90)
    return cut.recolour(lambda point, normal, _: mix(shade(colour, 0.7), mix(colour, palette.WHITE, 0.5),
                                                     normal.dot(PAINTED_LIGHT))).glow(0.8)


def rivet():
    return lathe([(0.04, 0), (0.022, 0.03)], 5).drop(underside).turn(x=90)


def front_and_back(shape):
    return shape + shape.copy().turn(y=180)


def body(style):
    planks = join(box((WIDTH - 0.08, 0.2, DEPTH - 0.08), 0.025).move(y=0.19 + 0.19 * i)
                  .gradient(shade(style.planks, 0.8 + 0.06 * i), shade(style.planks, 1 + 0.06 * i)) for i in range(3))
    post = box((0.2, HEIGHT - 0.02, 0.2), 0.035).move(WIDTH / 2 - 0.07, HEIGHT / 2 - 0.01, DEPTH / 2 - 0.07)
    frame = front_and_back(post.both_sides()) + box((WIDTH + 0.02, 0.13, DEPTH + 0.02), 0.03).move(y=0.09)
    frame.add(front_and_back(box((WIDTH + 0.1, 0.12, 0.15), 0.03).move(0, HEIGHT - 0.06, DEPTH / 2 - 0.02)),
              box((0.15, 0.118, DEPTH - 0.1), 0.03).move(WIDTH / 2 - 0.03, HEIGHT - 0.06).both_sides())
    handle = tube(curve([(0, 0, -0.17), (0.1, -0.3, -0.2), (0.1, -0.3, 0.2), (0, 0, 0.17)], 5), 0.035, 4)
    frame.add(handle.move(WIDTH / 2 - 0.03, 0.53).both_sides())
    if style.rank >= 2:
        foot = lathe([(0.19, 0), (0.2, 0.08), (0.12, 0.24)], 6, caps=False).move(WIDTH / 2 - 0.05, 0, DEPTH / 2 - 0.05)
        frame.add(front_and_back(foot.both_sides()))
    rivets = join(rivet().move(WIDTH / 2 - 0.07, y, DEPTH / 2 + 0.03) for y in (0.3, 0.5))
    rivets.both_sides().paint(style.metal[1])
    return planks + frame.gradient(*style.metal, span=(-0.2, HEIGHT)) + rivets + lock(style) + hoard()


def lock(style):
    outline = [(0, -0.3), (0.2, -0.15), (0.22, 0.12), (-0.22, 0.12), (-0.2, -0.15)]
    plate = extrude(outline, 0.12, 0.035).gradient(*(GOLD if style.rank else STEEL))
    if style.rank >= 2:
        wing = [(0.15, 0.1), (0.58, 0.14), (0.5, -0.02), (0.42, -0.03), (0.38, -0.13), (0.3, -0.12), (0.15, -0.22)]
        plate.add(extrude(wing, 0.06, 0.02).gradient(*GOLD).move(0, -0.06, -0.04).both_sides(),
                  jewel(0.14, style.gem).move(0, -0.06, 0.06))
    else:
        keyhole = [(0.045, -0.17), (0.02, -0.06), (0.055, -0.02), (0.035, 0.04), (-0.035, 0.04), (-0.055, -0.02),
                   (-0.02, -0.06), (-0.045, -0.17)]
        plate.add(extrude(keyhole, 0.02).paint(palette.INK).move(z=0.06))
    return plate.move(0, HEIGHT - 0.17, DEPTH / 2 + 0.05)


def hoard():
    heap = blob((0.66, 0.2, 0.42), 2, 0.07).drop(lambda centre, normal: centre.y < 0).gradient("#f09a1a", "#fff0a0")
    coins = join(lathe([(0.1, 0), (0.1, 0.035)], 6).drop(underside).paint("#ffdf5e").turn(x=28, y=100 * i)
                 .place(polar(0.28, 62 * i, 0.15), scale=1.1).scale(1.4, 1, 0.9) for i in range(6))
    return (heap + coins).mottle(0.12).glow(0.8).move(y=HEIGHT - 0.07)


def vault(left, right, swell, start=0.0, end=1.0, steps=6):
    """A solid slice of the lid's barrel between two x, over a share of its arc from front to back."""
    angles = [pi * (start + (end - start) * i / steps) for i in range(steps + 1)]
    arc = [((LID_RISE + swell) * sin(angle), (DEPTH / 2 - 0.03 + swell) * cos(angle)) for angle in angles]
    section = arc + [(0, 0)] if end - start < 1 else arc
    return loft([[(x, y, z) for y, z in section] for x in (right, left)])


def crown():
    points = [polar(0.3, 36 * i, 0.17 if i % 2 else 0.36) for i in range(10)]
    ring = loft([[polar(0.25, 36 * i) for i in range(10)], points], caps=False).gradient(*GOLD).two_sided()
    pearls = join(blob(0.045, rough=0).place(point) for point in points[::2]).paint(palette.WHITE)
    return ring + pearls + jewel(0.07, palette.CYAN).move(0, 0.15, 0.27)


def lid(style):
    """Built about the middle of its underside."""
    half = WIDTH / 2
    top = vault(0.05 - half, half - 0.05, -0.03).paint(shade(style.planks, 0.7)).move(y=0.015)
    for i in range(6):
        plank = vault(0.03 - half, half - 0.03, 0, i / 6 + 0.007, (i + 1) / 6 - 0.007, 1).move(y=0.02)
        top.add(plank.paint(shade(style.planks, 1.1 if i % 2 else 1.0)))
    straps = vault(half - 0.17, half + 0.02, 0.05).move(y=0.004)
    top.add(vault(half, half + 0.03, -0.09).paint(style.planks).move(y=0.04).both_sides())
    metal = straps.both_sides() + front_and_back(box((WIDTH + 0.1, 0.11, 0.13), 0.03).move(0, 0.055, DEPTH / 2 - 0.02))
    metal.add(box((0.2, 0.24, 0.08), 0.025).move(0, 0.07, DEPTH / 2 + 0.06))
    if style.rank >= 1:
        metal.add(vault(-0.13, 0.13, 0.04).move(y=0.002))
        top.add(jewel(0.1 + 0.02 * style.rank, style.gem).move(z=0.52).turn(x=-44))
    for angle in (45, 75, 105, 135):
        stud = lathe([(0.065, 0), (0, 0.17)], 4, caps=False).turn(x=90) if style.rank in (1, 3) else rivet()
        top.add(stud.paint(style.metal[1]).move(z=0.52).turn(x=-angle).move(x=half - 0.075).both_sides())
    if style.rank >= 2:
        top.add(extrude(star(0.13, 0.055), 0.04).paint(GOLD[1]).move(0.36, 0, 0.485).turn(x=-44).both_sides())
    if style.rank == 3:
        top.add(crown().move(y=LID_RISE))
    return top + metal.gradient(*style.metal, span=(-0.4, LID_RISE))


def shine():
    """Shafts of light from the open chest."""
    rays = Shape()
    for i, lean in enumerate((-34, -17, 0, 17, 34)):
        length = 1.5 + 0.5 * (i % 2 == 0)
        ray = Shape([(0, 0, 0), (0.16, 0, 0), (0.36, length, 0), (0, length, 0)], [(0, 1, 2), (0, 2, 3)]).both_sides()
        ray.recolour(lambda point, *_: palette.rgba("#ffd870", 0 if point.x or point.y else 1))
        rays.add(ray.turn(z=lean).move(x=-lean / 80))
    return rays.two_sided().material("Glow")


def add_clips(prefix, size, chest, cover, light):
    def squash(*entries):
        return keys(*((time, (size / tall ** 0.5, size * tall, size / tall ** 0.5), *ease)
                      for time, tall, *ease in entries))

    def swing(*entries):
        return keys(*((time, (-degrees, 0, 0), *ease) for time, degrees, *ease in entries))

    rest, dark = keys((0, 0)), keys((0, 0.001))
    name = f"{prefix}_Idle"
    scene.clip(chest, name, 2, at=rest, turn=motion.wave(0, (0, 0, 1), 2), scale=squash((0, 1), (1, 1.04), (2, 1)))
    rattle = swing((0, 0), (1.2, 0), (1.33, 8), (1.47, 0, ease_in), (1.57, 4), (1.67, 0, ease_in))
    scene.clip(cover, name, 2, turn=rattle)
    scene.clip(light, name, 2, scale=dark)

    name = f"{prefix}_Drop"
    hop = keys((0, 0), (0.17, 0), (0.3, (0, 0.2, 0), ease_out), (0.4, 0, ease_in))
    scene.clip(chest, name, 0.8, at=hop, turn=keys((0, 0), (0.17, 0), (0.3, (0, 0, 6)), (0.43, (0, 0, -2)), (0.6, 0)),
               scale=squash((0, 1.2), (0.1, 1.1), (0.17, 0.68), (0.27, 1.12), (0.4, 1), (0.47, 0.9), (0.7, 1)))
    scene.clip(cover, name, 0.8, turn=swing((0, 12), (0.17, 0), (0.33, 20), (0.47, 0, ease_in), (0.57, 5), (0.67, 0)))
    scene.clip(light, name, 0.8, scale=dark)

    name = f"{prefix}_Open"
    leap = keys((0, 0), (0.13, 0), (0.3, (0, 0.3, 0), ease_out), (0.5, 0, ease_in))
    scene.clip(chest, name, 1.2, at=leap, turn=rest,
               scale=squash((0, 1), (0.13, 0.76), (0.27, 1.18), (0.47, 1), (0.57, 0.9), (0.8, 1)))
    fling = swing((0, 0), (0.13, 0), (0.35, 122, ease_out), (0.55, 96), (0.75, 110), (1, 105))
    scene.clip(cover, name, 1.2, turn=fling)
    scene.clip(light, name, 1.2, scale=keys((0, 0.001), (0.17, 0.001), (0.45, 1.15, ease_out), (1.2, 1)))


for style in STYLES:
    scene.reset()
    root = scene.empty(f"CHEST_{style.name.upper()}")
    chest = scene.mesh("Body", painted_shading(body(style)), root, scale=style.size)
    cover = scene.mesh("Lid", painted_shading(lid(style)).move(z=DEPTH / 2), chest, HINGE)
    light = scene.mesh("Shine", shine(), chest, (0, HEIGHT, 0.1), scale=0.001)
    add_clips(style.clip_prefix, style.size, chest, cover, light)
    scene.export(f"Prop/{style.name}Chest")
