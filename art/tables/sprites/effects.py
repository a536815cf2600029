"""Light and shade. The white sprites are meant to be tinted."""

from .draw import GOLD, INK, ORANGE, PINK, PURPLE, WHITE, Sprite, box, disc, polar, polygon, sparkle


def rays(s, x, y, radius, colour, opacity=1, count=12):
    step = 360 / count
    wedges = "".join(polygon((x, y), polar(x, y, radius, (i - 0.23) * step), polar(x, y, radius, (i + 0.23) * step))
                     for i in range(count))
    s.fill(wedges, s.radial((0, colour), (0.45, colour, 0.45), (1, colour, 0)), opacity)


def impact(inner, outer):
    s = Sprite(520, 240)
    reaches = [1, 0.62, 0.86, 0.58, 0.97, 0.6, 0.8, 0.56]
    for scale, paint in [(1, outer.dark), (0.92, outer.base), (0.74, s.radial(inner.light, inner.base))]:
        spikes = (polar(0, 0, scale * reaches[i % 8], i * 11.25 + 4) for i in range(32))
        s.fill(polygon(*((260 + x * 256, 120 + y * 118) for x, y in spikes)), paint)
    return s


def painted(width, height, paint, borders=None):
    s = Sprite(width, height, borders)
    paint(s)
    return s


def twinkle(s):
    s.glow(32, 32, 24, WHITE, 0.7)
    s.fill(sparkle(32, 32, 31), WHITE)


def lightning(s):
    bolt = "M4 32 40 18 58 42 98 14 122 46 160 20 184 44 216 24 252 32"
    for width, opacity in [(22, 0.12), (13, 0.3), (5, 1)]:
        s.line(bolt, WHITE, width, opacity)


def vignette(s):
    s.fill(box(-40, -70, 400, 708), s.radial((0.45, "#e01020", 0), (0.75, "#d00c20", 0.6), (1, "#900818")))


def streak(s, colour, opacity):
    paint = s.linear((0, colour, 0), (0.22, colour, opacity), (0.78, colour, opacity), (1, colour, 0), across=True)
    s.fill(box(0, 0, s.width, s.height), paint)


def caption_band(s):
    streak(s, INK, 0.85)
    trim = s.linear((0, GOLD.base, 0), (0.5, GOLD.light), (1, GOLD.base, 0), across=True)
    s.fill(box(0, 0, 640, 3) + box(0, 117, 640, 3), trim)


def sprites():
    yield "WhiteRounded", painted(48, 48, lambda s: s.fill(box(0, 0, 48, 48, 16), WHITE), (18, 18, 18, 18))
    yield "Ring", painted(128, 128, lambda s: s.line(disc(64, 64, 58), WHITE, 7))
    yield "Glow", painted(256, 256, lambda s: s.glow(128, 128, 128, WHITE))
    yield "Rays", painted(512, 512, lambda s: rays(s, 256, 256, 256, WHITE))
    yield "Sparkle", painted(64, 64, twinkle)
    yield "Lightning", painted(256, 64, lightning)
    yield "Divider", painted(256, 2, lambda s: streak(s, GOLD.base, 0.6))
    yield "CaptionBand", painted(640, 120, caption_band, (0, 4, 0, 4))
    yield "DamageVignette", painted(320, 568, vignette)
    yield "ImpactFatality", impact(GOLD, ORANGE)
    yield "ImpactHaymaker", impact(PINK, PURPLE)
