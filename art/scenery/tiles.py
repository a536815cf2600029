"""What the tiles of every theme have in common: their named points, the waypoint's seal and the wheel of fortune.

A theme builds a tile upright with its top at y 0; these functions stand it on its foot and export it.
"""

from kit import motion, palette, scene
from kit.primitives import circle, lathe, sheet, slab, star

from . import emblems
from .masonry import band, halo, paving, polar, ring_cells

RADIUS = 3
HEIGHT = 12
WAYPOINT_HEIGHT = 12.5
SPAWN_RINGS = {"EasyPoint": (0.3, 3), "NormalPoint": (1.1, 6), "HardPoint": (1.9, 6)}
WHEEL_SECONDS = 8

# The outer sectors, in the order of the outcomes 1 to 6.
WHEEL_PRIZES = (
    (emblems.sword, "#e0443e"),
    (emblems.coin, "#2fa866"),
    (emblems.target, "#2f6fe0"),
    (emblems.chest, "#ffd45e"),
    (emblems.heart, "#ffc2d4"),
    (emblems.shrinking_target, "#3d3457"),
)


def _along_z(shape, height):
    """Ordinary tiles are modelled along +z, and the game turns them upright."""
    return shape.move(y=height).turn(x=90)


def export_tile(resource, shape):
    scene.reset()
    scene.mesh("Pillar", _along_z(shape, HEIGHT))
    for name, (radius, count) in SPAWN_RINGS.items():
        group = scene.empty(name, at=(0, 0, HEIGHT))
        for i in range(count):
            x, _, y = polar(radius, 360 * i / count)
            scene.empty(f"Node{i}", group, (x, y, 0))
    scene.export(resource)


def seal(stones, field, light):
    """The round teleport seal of waypoints and of the start platform, of radius 1.9."""
    kerb = paving(ring_cells(1.4, 1.92, 10), stones, 3, gap=0.02, bevel=0.06)
    disc = sheet(circle(1.45, 20), -0.03).paint(field)
    lines = band(1.2, 1.3, 20, -0.01) + band(0.62, 0.68, 16, -0.01) + sheet(star(0.52, 0.16, 4), -0.01)
    runes = sheet([(0, 0.76), (0.11, 0.94), (0, 1.12), (-0.11, 0.94)], -0.01).around(8)
    return kerb + disc + (lines + runes).paint(light).glow()


def export_waypoint(resource, pillar, stones, field, light):
    scene.reset()
    top = paving(ring_cells(1.92, RADIUS - 0.2, 8), stones, 5) + seal([palette.GOLD, "#f2b52e"], field, light)
    post = lathe([(0.34, 0), (0.22, 0.2), (0.2, 0.55), (0.3, 0.7)], 4).paint(stones[0]).move(z=2.6)
    scene.mesh("Waypoint", _along_z(pillar + top + post.around(4), WAYPOINT_HEIGHT))
    scene.empty("CenterPoint", at=(0, 0, WAYPOINT_HEIGHT))
    gem = lathe([(0, 0), (0.24, 0.3), (0, 0.8)], 4).gradient(light, palette.WHITE).mottle(0.15).glow(0.8)
    lights = scene.mesh("Beacons", gem.move(z=2.6).around(4).turn(x=90), at=(0, 0, WAYPOINT_HEIGHT + 0.9))
    scene.clip(lights, "Idle", 2, at=motion.wave((0, 0, WAYPOINT_HEIGHT + 0.9), (0, 0, 0.1), 2))
    scene.export(resource)


def _inlay(emblem, size):
    """Lays an emblem on the ground, its top towards +z."""
    flat = emblem.scale(size, size, 0.55).turn(x=90)
    return flat.drop(lambda centre, normal: normal.y < -0.2 or centre.y < -0.01).move(y=0.01).glow(0.35)


def _wheel_pieces():
    hub = slab([polar(0.97, 60 * i - 30)[::2] for i in range(6)], -0.08, 0, 0.08).paint("#fff8e6")
    yield hub + _inlay(emblems.ticket(), 1.0)
    outline = [polar(2.72, angle)[::2] for angle in (-30, -15, 0, 15, 30)] + [polar(1, 30)[::2], polar(1, -30)[::2]]
    for i, (emblem, colour) in enumerate(WHEEL_PRIZES):
        yield (paving([outline], [colour], 0, 0.035, 0.06) + _inlay(emblem(), 1.25).move(z=1.85)).turn(y=60 * i)


def export_wheel(resource, pillar):
    scene.reset()
    rim = lathe([(2.9, -0.55), (3.08, -0.3), (3.05, 0), (2.95, 0.06), (2.72, 0.06), (2.68, -0.07), (0, -0.07)],
                24, caps=False)
    bulb = lathe([(0.12, 0.05), (0, 0.2)], 5, caps=False).paint("#fffbe0").glow().move(z=2.86)
    scene.mesh("Pillar", pillar.move(y=HEIGHT - 0.3))
    scene.empty("CenterPoint", at=(0, HEIGHT, 0))
    anchor = scene.empty("Anchor", at=(0, HEIGHT, 0))
    scene.mesh("Rim", rim.gradient(palette.DARK_GOLD, "#ffc23d") + bulb.around(12), anchor)
    for i, piece in enumerate(_wheel_pieces()):
        scene.mesh(f"Piece{i}", piece.material(f"WheelPiece{i}"), anchor)
    for i in range(6):
        scene.empty(f"HexaPoint{i}", anchor, polar(1, 60 * i - 30))
        scene.empty(f"OutPoint{i}", anchor, polar(2, 60 * i))
    scene.clip(anchor, "Spin", WHEEL_SECONDS, turn=motion.spin((0, 360, 0), WHEEL_SECONDS))
    scene.mesh("Target", halo(3.05, 3.7, 24, palette.GOLD, 0.5, 0), at=(0, HEIGHT, 0))
    scene.export(resource)
