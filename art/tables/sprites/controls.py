"""Buttons, tabs, switches, badges and gauges."""

from .draw import (BLUE, CYAN, GOLD, GREEN, GREY, INK, NIGHT, ORANGE, PEARL, RED, SLATE, WHITE, Sprite,
                   Tone, box, disc, mix, star)
from .panels import DEEP, framed

BUTTONS = {"Green": GREEN, "Gold": Tone("#ffe680", "#ffb020", "#c46c0c"), "Red": RED, "Blue": BLUE, "Slate": SLATE}
FILLS = {"Red": RED, "Green": GREEN, "Blue": BLUE, "Gold": GOLD, "White": PEARL}


def button(tone, state, is_round):
    """A face on a darker lip; pressing it sinks the face into the lip."""
    if state == "Disabled":
        tone = GREY
    elif state == "Pressed":
        tone = Tone(mix(tone.light, tone.base, 0.5), mix(tone.base, tone.dark, 0.3), tone.dark)
    sunk = 5 if state == "Pressed" else 0
    s = Sprite(88, 88, None if is_round else (28, 28, 28, 30))
    side, radius = (2, 42) if is_round else (0, 21)
    width = 88 - 2 * side

    def shape(inset, top, bottom):
        if is_round:
            return disc(44, (top + bottom) / 2, width / 2 - inset, (bottom - top) / 2)
        return box(inset, top, width - 2 * inset, bottom - top, radius - inset)

    s.fill(shape(0, sunk, 88), INK)
    s.fill(shape(3, 3 + sunk, 85), mix(tone.dark, INK, 0.12))
    s.fill(shape(3, 3 + sunk, 77 + sunk), s.linear(tone.light, mix(tone.light, tone.base, 0.7)))
    s.fill(shape(5.5, 6 + sunk, 75 + sunk),
           s.linear(mix(tone.light, tone.base, 0.45), tone.base, mix(tone.base, tone.dark, 0.3)))
    if not state:
        gloss = disc(44, 25, 26, 16) if is_round else box(9, 9, 70, 30, 12)
        s.fill(gloss, s.linear((0, WHITE, 0.32), (1, WHITE, 0.06)))
        s.line("M19 26Q22 19 29 15" if is_round else "M12 20Q13 13 20 12", WHITE, 3.5, 0.8)
    return s


def tab(is_on):
    s = Sprite(112, 88, (26, 26, 26, 8))
    face = s.linear("#4f8ce8", "#264a9c") if is_on else s.linear(NIGHT.light, NIGHT.dark)
    framed(s, 0, 0, 112, 120, 20, GOLD if is_on else SLATE, 3 if is_on else 1.5, face)
    s.fill(box(10, 10, 92, 26, 10), s.linear((0, WHITE, 0.2 if is_on else 0.07), (1, WHITE, 0)))
    s.fill(box(0, 85, 112, 3), INK)
    return s


def switch(tone):
    s = Sprite(72, 40)
    s.fill(box(0, 0, 72, 40, 20), INK)
    s.fill(box(3, 3, 66, 34, 17), s.linear(tone.dark, tone.base, mix(tone.base, tone.light, 0.4)))
    return s


def bead(size, tone, borders=None):
    s = Sprite(size, size, borders)
    half = size / 2
    s.fill(disc(half, half, half), INK)
    s.fill(disc(half, half, half - 2.5), s.linear(WHITE, PEARL.dark))
    s.fill(disc(half, half, half - 4.5), s.linear(mix(tone.light, tone.base, 0.4), tone.base, tone.dark))
    return s


def tag(tone):
    s = Sprite(72, 34, (16, 0, 16, 0))
    s.fill(box(0, 0, 72, 34, 13), INK)
    s.fill(box(2.5, 2.5, 67, 29, 10.5), tone.light)
    s.fill(box(4, 4.5, 64, 26, 9), s.linear(tone.base, tone.dark))
    return s


def burst():
    s = Sprite(96, 96)
    s.solid(star(48, 48, 43, 35, 12), RED)
    s.line(disc(48, 48, 29), GOLD.light, 1.5, 0.7)
    return s


def level_badge():
    s = Sprite(80, 88)
    s.solid("M40 5Q56 13 74 13V44Q74 70 40 83 6 70 6 44V13Q24 13 40 5Z", GOLD)
    face = "M40 14Q52 20 66 21V44Q66 64 40 74 14 64 14 44V21Q28 20 40 14Z"
    s.line(face, INK, 3)
    s.fill(face, s.linear(BLUE.base, "#1c3c8c"))
    return s


def gauge_frame(trim):
    s = Sprite(64, 28, (12, 12, 12, 12))
    framed(s, 0, 0, 64, 28, 11, trim, 1.8, DEEP)
    return s


def gauge_track():
    s = Sprite(32, 16, (7, 7, 7, 7))
    s.fill(box(0, 0, 32, 16, 7), INK)
    s.fill(box(2, 2, 28, 12, 5), "#252a44")
    return s


def gauge_fill(tone):
    s = Sprite(32, 16, (5, 0, 5, 0))
    s.fill(box(0, 0, 32, 16, 4.5), s.linear(tone.light, (0.4, tone.base), (0.7, tone.base), tone.dark))
    s.fill(box(3, 2, 26, 3.5, 1.7), WHITE, 0.35)
    return s


def minimap_strip():
    s = Sprite(28, 560, (0, 30, 0, 30))
    s.fill(box(5, 8, 18, 544, 9), INK, 0.6)
    s.fill(box(12, 16, 4, 530, 2), GOLD.light, 0.75)
    s.solid(star(14, 14, 9, 6.4, 4), GOLD)
    s.solid(disc(14, 546, 8), GOLD)
    return s


def jump_arrow(is_fill):
    """Frame and fill share one outline, so the fill's height is the charge."""
    s = Sprite(120, 332)
    if is_fill:
        s.fill("M60 10 109 84H88L80 324H40L32 84H11Z", s.linear(RED.base, ORANGE.base, "#ffe030", GREEN.base))
        s.fill("M60 10V324H40L32 84H11Z", WHITE, 0.22)
        return s
    outline = "M60 6 114 87H91L83 326H37L29 87H6Z"
    s.fill(outline, INK, 0.55)
    for y in range(100, 310, 42):
        s.line(f"M48 {y + 12}L60 {y} 72 {y + 12}", WHITE, 4, 0.5)
    s.line(outline, INK, 12)
    s.line(outline, WHITE, 6)
    return s


def direction_guide():
    s = Sprite(14, 128, (0, 8, 0, 8))
    s.fill(box(0, 0, 14, 128, 7), CYAN.dark, 0.7)
    s.fill(box(3, 3, 8, 122, 4), CYAN.light, 0.9)
    return s


def power_guide():
    s = Sprite(150, 48)
    s.rod("M30 24H120", CYAN, 8)
    s.solid("M6 6 38 24 6 42ZM144 6 112 24 144 42Z", CYAN)
    return s


def sprites():
    for name, tone in BUTTONS.items():
        for state in ("", "Pressed", "Disabled"):
            yield f"Button{name}{state}", button(tone, state, False)
            yield f"Round{name}{state}", button(tone, state, True)
    yield "TabOn", tab(True)
    yield "TabOff", tab(False)
    yield "SwitchOn", switch(GREEN)
    yield "SwitchOff", switch(NIGHT)
    yield "SwitchKnob", bead(44, PEARL)
    yield "Badge", bead(36, RED)
    yield "BadgeSlate", bead(36, NIGHT)
    yield "TagRed", tag(RED)
    yield "Burst", burst()
    yield "LevelBadge", level_badge()
    yield "GaugeFrame", gauge_frame(SLATE)
    yield "GaugeFrameGold", gauge_frame(GOLD)
    yield "GaugeTrack", gauge_track()
    for name, tone in FILLS.items():
        yield f"GaugeFill{name}", gauge_fill(tone)
    yield "MinimapStrip", minimap_strip()
    yield "JumpArrow", jump_arrow(False)
    yield "JumpFill", jump_arrow(True)
    yield "JumpDirectionGuide", direction_guide()
    yield "JumpPowerGuide", power_guide()
