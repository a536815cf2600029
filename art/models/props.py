"""What stands on event tiles, the coin, and the tutorial's arrow. All stand upright and face the camera, on -z."""

from kit import motion, palette, scene
from kit.occlusion import bake_occlusion
from kit.primitives import box, circle, curve, extrude, inset, lathe, sheet, slab, tube
from kit.shape import Shape, join
from scenery import emblems
from scenery.masonry import arch, band, halo, polar, ring_cells

SLATE = ("#5f6a8c", "#a3aecb")
PORTAL_STONES = ("#8d84b0", "#7a719e", "#9d94be")
IDLE_SECONDS = 4
# Leans an upright sign back towards the camera, which looks down on it.
TOWARDS_CAMERA = (30, 0, 0)
SHRINES = (
    ("Attack", emblems.sword, "#ff6a2a"),
    ("Health", emblems.heart, "#ff4f7a"),
    ("Fatality", emblems.target, "#2fc8ff"),
    ("Gold", emblems.coin, "#ffc933"),
)
# The hero's Fatality radius plus the tutorial monster's own.
FATALITY_RADIUS = 1.55


def aura(radius, colour):
    """A soft light behind a floating sign."""
    return halo(0, radius, 12, colour, 0.8, 0).turn(x=-90).move(z=0.2)


def hover(node, height):
    scene.clip(node, "Idle", IDLE_SECONDS, at=motion.wave((0, height, 0), (0, 0.14, 0), IDLE_SECONDS / 2),
               turn=motion.wave(TOWARDS_CAMERA, (0, 22, 0), IDLE_SECONDS))


def export_obelisk():
    scene.reset()
    base = slab(circle(0.85, 8, 0.5), -0.1, 0.1, 0.06) + slab(circle(0.66, 4, 0.5), 0.1, 0.34, 0.07)
    needle = lathe([(0.48, 0.34), (0.33, 1.55), (0.4, 1.6), (0.4, 1.7)], 4, caps=False)
    cap = lathe([(0.4, 1.7), (0, 2.1)], 4, caps=False) + lathe([(0.53, 0.34), (0.5, 0.48), (0.44, 0.5)], 4, caps=False)
    stone = bake_occlusion((base + needle).gradient(*SLATE) + cap.paint(palette.GOLD), 0.4)
    glyphs = join(extrude([(0, size), (-size * 0.7, 0), (0, -size), (size * 0.7, 0)], 0.04).move(y=y)
                  for y, size in ((0, 0.11), (0.33, 0.19), (0.66, 0.11)))
    runes = glyphs.drop(lambda centre, normal: normal.z < 0.5).turn(x=-5).move(0, 0.68, 0.305).around(4)
    runes.add(band(0.66, 0.72, 8, 0.105))
    obelisk = scene.mesh("Obelisk2", stone)
    scene.mesh("Runes", runes.paint("#5fe6ff").material("Obelisk"), obelisk)
    anchor = scene.empty("ShrineAnimationAnchor", obelisk, (0, 3.1, 0), TOWARDS_CAMERA)
    hover(anchor, 3.1)
    for kind, emblem, colour in SHRINES:
        scene.mesh(f"{kind}Shrine", emblem().scale(1.35).glow(0.8) + aura(1.25, colour), anchor)
    scene.export("Prop/Shrine_Obelisk")


def vortex(radius):
    """A dark whirl with bright arms, facing -z."""
    whirl = lathe([(radius, 0), (radius * 0.55, 0), (0, 0)], 14, caps=False)
    whirl.recolour(lambda point, *_: palette.mix("#12062e", "#a03cf0", point.length / radius))
    shares = [i / 7 for i in range(8)]
    edges = [polar(radius * share, 200 * share + side * 26 * share * (1.15 - share) * 2, 0.02)
             for share in shares for side in (-1, 1)]
    arm = Shape(edges, [(i, i + 2, i + 3, i + 1) for i in range(0, 14, 2)])
    arm.recolour(lambda point, *_: palette.mix("#7a2ad9", "#ffb8ff", point.length / radius))
    return (whirl + arm.around(4)).glow().turn(x=-90)


def export_portal():
    scene.reset()
    gate = arch(1.1, 1.4, 0.5, PORTAL_STONES, 1, bevel=0.05)
    horn = tube(curve([(0.3, 2.85, 0), (1.3, 2.9, 0), (1.1, 3.9, -0.15)], 4), [0.22, 0.2, 0.15, 0.09, 0], 5, caps=False)
    sill = box((2.3, 0.3, 0.45), 0.05).move(y=0.13).paint(PORTAL_STONES[1])
    eye = extrude([(0, 0.22), (-0.15, 0), (0, -0.22), (0.15, 0)], 0.1, 0.04)
    eye.paint("#ff4f6a").glow().move(0, 2.78, -0.34)
    frame = gate + sill + horn.gradient("#b5a58a", palette.BONE).both_sides()
    scene.mesh("Gate", bake_occlusion(frame, 0.4).drop(lambda centre, normal: normal.y < -0.9) + eye, at=(0, 0, 0.8))
    light = scene.mesh("ThemeChangePortal", halo(0, 1.7, 12, "#b44dff", 0.6, 0, "Translucent").move(y=0.03))
    scene.mesh("Veil", box((2.3, 1.3, 0.02)).paint("#a03cf0").glow(), light, (0, 0.8, 0.85))
    whirl = scene.mesh("Vortex", vortex(1.3), light, (0, 1.35, 0.8))
    scene.clip(whirl, "Idle", 2, turn=motion.spin((0, 0, 360), 2))
    scene.export("Prop/Portal")


def export_ticket():
    scene.reset()
    hover(scene.mesh("Card", emblems.ticket().turn(z=12).scale(1.3).glow(0.8) + aura(1.4, palette.GOLD), at=(0, 1.3, 0),
                     turn=TOWARDS_CAMERA), 1.3)
    scene.mesh("Shadow", halo(0, 0.9, 10, palette.INK, 0.4, 0, "Translucent").move(y=0.03))
    scene.export("Prop/Ticket")


def export_coin():
    scene.reset()
    scene.mesh("Disc", emblems.small_coin().glow(0.5))
    scene.export("Prop/Coin")


def export_arrow():
    scene.reset()
    outline = [(0, 0), (0.8, 0.9), (0.34, 0.9), (0.34, 1.7), (-0.34, 1.7), (-0.34, 0.9), (-0.8, 0.9)]
    face = extrude(outline, 0.36, 0.1).gradient("#ff9d1c", "#ffe95e").glow(0.8)
    border = extrude(inset(outline, -0.09), 0.1).paint("#7a2f12").glow()
    pointer = scene.mesh("Pointer", face + border, at=(0, 1.8, 0), turn=TOWARDS_CAMERA)
    scene.clip(pointer, "Idle", 1, at=motion.keys((0, (0, 1.6, 0)), (0.5, (0, 2.2, 0), motion.ease_out),
                                                  (1, (0, 1.6, 0), motion.ease_in)))
    dashes = join(sheet(cell) for cell in ring_cells(FATALITY_RADIUS - 0.14, FATALITY_RADIUS, 24)[::2]).paint("#ff5a2a")
    wash = halo(0, FATALITY_RADIUS, 24, "#ff8a2a", 0.05, 0.4, "Translucent")
    bound = scene.mesh("FatalityBound", wash + dashes.glow().move(y=0.01), at=(0, 0.04, 0))
    scene.clip(bound, "Idle", 1, turn=motion.spin((0, 30, 0), 1))
    scene.export("Prop/Tutorial_Arrow")


export_obelisk()
export_portal()
export_ticket()
export_coin()
export_arrow()
