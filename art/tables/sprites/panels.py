"""Everything that other things stand on: panels, wells, rows, plates, ribbons, slots and frames."""

from .draw import (BLUE, GOLD, GREEN, GREY, INK, NIGHT, ORANGE, PAPER, PURPLE, RED, SLATE, WHITE, Sprite,
                   Tone, box, disc, mix, polygon, star)
from .symbols import lock

RARITIES = {"Normal": Tone("#d4dcec", "#98a4c0", "#5e6a8c"), "Uncommon": GREEN, "Magic": BLUE, "Unique": GOLD,
            "Legendary": ORANGE}
DEEP = "#171c33"


def framed(s, x, y, width, height, radius, trim, thickness, face):
    """An outlined metal frame around a face."""
    def inset(by):
        return box(x + by, y + by, width - 2 * by, height - 2 * by, max(radius - by, 2))
    s.fill(inset(0), INK)
    s.fill(inset(3), s.linear(trim.light, (0.15, trim.base), (0.85, trim.base), trim.dark))
    if thickness > 4:
        s.line(inset(2.4 + thickness), trim.dark, 1.6)
    s.fill(inset(3 + thickness), INK)
    s.fill(inset(4.5 + thickness), face)


def corners(s, width, height):
    """Visits the four corners, with the corner at the origin and the panel towards +x, +y."""
    for x, y, turn in [(0, 0, 0), (width, 0, 90), (width, height, 180), (0, height, 270)]:
        with s.group(x, y, turn=turn):
            yield


def panel():
    s = Sprite(192, 198, (60, 60, 60, 66))
    s.fill(box(3, 12, 186, 186, 26), "#000000", 0.3)
    framed(s, 3, 3, 186, 186, 24, GOLD, 5, s.linear("#3a4672", NIGHT.base, "#242b4b"))
    s.line(box(18, 18, 156, 156, 10), SLATE.light, 1.5, 0.25)
    for _ in corners(s, 192, 192):
        cap = "M3 44V18Q3 3 18 3H44L51 11 42 19H33Q33 33 19 33V42L11 51Z"
        s.line(cap, INK, 5)
        s.fill(cap, s.linear(GOLD.light, GOLD.base, mix(GOLD.base, GOLD.dark, 0.6)))
        s.fill(star(18, 18, 10, 7, 4), INK)
        s.fill(star(18, 18, 7, 5, 4), s.linear(*BLUE))
    return s


def card(trim, face, thickness=2.5, radius=18):
    s = Sprite(96, 96, (26, 26, 26, 26))
    framed(s, 0, 0, 96, 96, radius, trim, thickness, s.linear(*face))
    return s


def well():
    s = Sprite(64, 64, (20, 20, 20, 20))
    s.fill(box(0, 2, 64, 62, 15), SLATE.light, 0.4)
    s.fill(box(0, 0, 64, 62, 15), "#0e1122")
    s.fill(box(1.5, 4, 61, 57, 13), DEEP)
    return s


def row(tone, rim=None):
    s = Sprite(96, 72, (20, 20, 20, 22))
    s.fill(box(0, 0, 96, 72, 14), INK)
    s.fill(box(2, 2, 92, 68, 12), tone.dark)
    s.fill(box(2, 2, 92, 62, 12), tone.light)
    s.fill(box(2, 4, 92, 62, 12), s.linear(mix(tone.base, tone.light, 0.25), tone.base))
    if rim:
        s.line(box(3.5, 3.5, 89, 65, 11), rim.base, 3)
    return s


def pill():
    s = Sprite(96, 48, (24, 0, 24, 0))
    s.fill(box(1, 1, 94, 46, 23), "#0e1122", 0.82)
    s.line(box(1.5, 1.5, 93, 45, 22.5), INK, 3)
    s.line(box(3.5, 3.5, 89, 41, 20.5), SLATE.base, 1.5)
    return s


def title_plate():
    s = Sprite(320, 80, (60, 0, 60, 0))
    s.solid("M6 40 34 6H286L314 40 286 74H34Z", GOLD)
    face = "M24 40 40 14H280L296 40 280 66H40Z"
    s.line(face, INK, 4)
    s.fill(face, s.linear("#3f74d0", "#24408c"))
    s.fill("M27 38 41 16H279L293 38Z", WHITE, 0.1)
    return s


def ribbon(tone):
    s = Sprite(420, 92, (84, 0, 84, 0))
    for x, mirror in [(0, False), (420, True)]:
        with s.group(x, 0, mirror=mirror):
            s.solid("M6 26H74V86H6L24 56Z", Tone(tone.base, mix(tone.base, tone.dark, 0.6), tone.dark))
            s.fill("M44 70H74V86Z", mix(tone.dark, INK, 0.6))
    with s.group():
        s.solid(box(44, 6, 332, 64, 6), Tone(tone.light, mix(tone.base, tone.dark, 0.25), tone.dark))
        s.fill(box(44, 13, 332, 2.5) + box(44, 60, 332, 2.5), GOLD.light, 0.85)
    return s


def bar(at_top):
    """A bar across the screen, trimmed on the side that faces the middle."""
    s = Sprite(128, 112, (8, 4, 8, 24) if at_top else (8, 24, 8, 4))
    with s.group(64, 56, turn=0 if at_top else 180, pivot=(64, 56)):
        s.fill(box(0, 100, 128, 12), s.linear((0, "#000000", 0.4), (1, "#000000", 0)))
        s.fill(box(0, 0, 128, 103), INK)
        s.fill(box(0, 0, 128, 93), s.linear(NIGHT.dark, "#364168"))
        s.fill(box(0, 95, 128, 5), s.linear(*(GOLD if at_top else reversed(GOLD))))
    return s


def backdrop():
    s = Sprite(640, 1136)
    s.fill(box(0, 0, 640, 1136), s.linear("#232b50", "#1b2140", "#12152a"))
    s.glow(320, 380, 520, "#4a68c0", 0.5)
    lattice = (star(x * 80 + y % 2 * 40, y * 71, 15, 8, 4) for x in range(9) for y in range(17))
    s.fill("".join(lattice), WHITE, 0.025)
    return s


def speech_bubble():
    s = Sprite(128, 96, (30, 30, 30, 30))
    s.fill(box(0, 0, 128, 96, 26), INK)
    s.fill(box(3, 3, 122, 90, 23), PAPER.dark)
    s.fill(box(3, 3, 122, 85, 23), PAPER.light)
    return s


def speech_tail():
    s = Sprite(40, 36)
    s.line("M6 8Q12 22 8 33 26 26 34 8", INK, 6)
    s.fill("M3 0H37L34 8Q26 26 8 33 12 22 6 8Z", PAPER.light)
    return s


def slot(tone):
    s = Sprite(98, 98, (24, 24, 24, 24))
    framed(s, 0, 0, 98, 98, 17, tone, 3, s.radial(mix(tone.base, DEEP, 0.4), mix(tone.dark, DEEP, 0.68)))
    return s


def focus(tone):
    s = Sprite(114, 114, (36, 36, 36, 36))
    for width, opacity in [(16, 0.12), (12, 0.2), (8, 0.45), (5, 1)]:
        s.line(box(9, 9, 96, 96, 16), tone.base, width, opacity)
    s.line(box(9, 9, 96, 96, 16), tone.light, 2.5)
    return s


def slot_cover(locked):
    s = Sprite(98, 98)
    if locked:
        s.fill(box(0, 0, 98, 98, 17), "#0a0c18", 0.62)
        s.stamp(lock, 74, 73, 0.4)
    else:
        s.line(box(4.5, 4.5, 89, 89, 13), RED.base, 4)
        s.line(box(7, 7, 84, 84, 11), RED.light, 1.5)
    return s


def buff_frame(s, tone):
    s.fill(disc(48, 48, 46), INK)
    s.fill(disc(48, 48, 43), s.linear(*GOLD))
    s.fill(disc(48, 48, 38.5), INK)
    s.fill(disc(48, 48, 36.5), s.radial(tone.light, (0.55, tone.base), tone.dark))


def portrait_frame():
    s = Sprite(96, 96)
    buff_frame(s, BLUE)
    return s


def slot_cabinet():
    """The window for the three reels is 456 by 220, centred 10 below the middle."""
    s = Sprite(580, 520)
    with s.group():
        s.solid("M90 120Q90 44 200 44H380Q490 44 490 120Z", GOLD)
        s.solid(star(290, 36, 31, 16), GOLD)
        s.solid(box(8, 110, 564, 330, 44), RED)
        s.solid("M40 430H540L566 490Q570 512 546 512H34Q10 512 14 490Z", PURPLE)
        s.solid(box(20, 420, 540, 22, 11), GOLD)
    framed(s, 120, 62, 340, 62, 26, GOLD, 1, s.linear(PURPLE.dark, "#341868"))
    framed(s, 50, 148, 480, 244, 26, GOLD, 7, DEEP)
    bulbs = [(x, y) for x in range(70, 511, 44) for y in (136, 405)]
    bulbs += [(x, y) for x in (30, 550) for y in range(182, 359, 44)]
    for x, y in bulbs:
        s.glow(x, y, 19, GOLD.light, 0.8)
        s.fill(disc(x, y, 8), RED.dark)
        s.fill(disc(x, y, 6.5), s.radial(WHITE, GOLD.light, GOLD.base))
    for x, mirror in [(44, False), (536, True)]:
        with s.group(x, 270, mirror=mirror):
            s.solid(polygon((-6, -16), (20, 0), (-6, 16)), GOLD)
    for x in (60, 520):
        s.fill(star(x, 476, 18, 9), GOLD.base)
    return s


def reel(shade_only):
    s = Sprite(144, 220, (14, 0, 14, 0))
    if not shade_only:
        s.fill(box(0, 0, 144, 220, 10), s.linear(PAPER.dark, (0.1, PAPER.light), (0.9, PAPER.light), PAPER.dark,
                                                across=True))
    else:
        s.fill(box(0, 0, 144, 220, 10), s.linear((0, INK, 0.85), (0.28, INK, 0), (0.72, INK, 0), (1, INK, 0.85)))
    return s


def sprites():
    yield "Panel", panel()
    yield "Card", card(SLATE, ("#3a4672", "#29314f"))
    yield "CardGold", card(GOLD, ("#3a4672", "#29314f"))
    yield "Tooltip", card(GOLD, (NIGHT.dark, DEEP), 1.5, 14)
    yield "Well", well()
    yield "Row", row(Tone("#6676a8", "#43507e", "#2c3558"))
    yield "RowAlternate", row(Tone("#525f8e", "#353f68", "#232a48"))
    yield "RowHighlight", row(Tone("#6aa8f0", "#2c64b8", "#1c4080"), GOLD)
    yield "Pill", pill()
    yield "TitlePlate", title_plate()
    for name, tone in {"": RED, "Purple": PURPLE, **RARITIES}.items():
        yield f"Ribbon{name}", ribbon(tone)
    yield "TopBar", bar(True)
    yield "BottomBar", bar(False)
    yield "Backdrop", backdrop()
    yield "SpeechBubble", speech_bubble()
    yield "SpeechTail", speech_tail()
    for name, tone in {"": SLATE, **RARITIES}.items():
        yield f"Slot{name}", slot(tone)
    yield "SlotNew", slot_cover(False)
    yield "SlotLocked", slot_cover(True)
    yield "Focus", focus(GOLD)
    yield "PortraitFrame", portrait_frame()
    yield "SlotCabinet", slot_cabinet()
    yield "Reel", reel(False)
    yield "ReelShade", reel(True)
    yield "ReelWin", focus(GREEN)
    yield "ReelMiss", focus(GREY)
