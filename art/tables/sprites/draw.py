"""The palette, the basic outlines and the Sprite that every piece of interface art is drawn on."""

import math
from collections import namedtuple
from contextlib import contextmanager

Tone = namedtuple("Tone", "light base dark")

INK = "#141728"
WHITE = "#ffffff"
GOLD = Tone("#fff0a0", "#ffc531", "#d47c12")
ORANGE = Tone("#ffcb70", "#ff8a1e", "#c74a0c")
RED = Tone("#ff9484", "#ee4040", "#a81c32")
GREEN = Tone("#b4f566", "#58c42c", "#26852c")
BLUE = Tone("#8cdcff", "#2f98f0", "#1c58b8")
CYAN = Tone("#d2fcff", "#4adcf0", "#1c8cbc")
PURPLE = Tone("#e0a8ff", "#a253ee", "#5e2aac")
PINK = Tone("#ffb8ec", "#f455c4", "#a82690")
SLATE = Tone("#8294c4", "#52628f", "#323c62")
NIGHT = Tone("#44517e", "#2d365a", "#1e2440")
GREY = Tone("#a4a9b8", "#7c8294", "#555a6c")
STEEL = Tone("#ffffff", "#cbd8ea", "#8294b8")
PEARL = Tone("#ffffff", "#f4f6fc", "#c2cce4")
WOOD = Tone("#dc9c58", "#aa6430", "#6e3a20")
PAPER = Tone("#fffbea", "#f8e6b8", "#d8b478")
SKIN = Tone("#ffe6cc", "#ffc89c", "#e0946c")
STONE = Tone("#f4e4bc", "#c8b48c", "#857868")


def number(value):
    return f"{round(value, 2):g}"


def point(x, y):
    return f"{number(x)} {number(y)}"


def polar(x, y, radius, degrees):
    """The point at a distance from (x, y), turning clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def polygon(*points):
    return "M" + " ".join(point(*each) for each in points) + "Z"


def box(x, y, width, height, radius=0):
    corners = [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]
    if not radius:
        return polygon(*corners)
    outline = ""
    for (cx, cy), (dx, dy) in zip(corners, [(0, 1), (-1, 0), (0, -1), (1, 0)]):
        outline += f"{'L' if outline else 'M'}{point(cx + dx * radius, cy + dy * radius)}"
        outline += f"A{point(radius, radius)} 0 0 1 {point(cx + dy * radius, cy - dx * radius)}"
    return outline + "Z"


def disc(x, y, radius, height_radius=None):
    arc = f"A{point(radius, height_radius or radius)} 0 0 1 "
    return f"M{point(x - radius, y)}{arc}{point(x + radius, y)}{arc}{point(x - radius, y)}Z"


def star(x, y, outer, inner, tips=5):
    return polygon(*(polar(x, y, inner if i % 2 else outer, i * 180 / tips) for i in range(tips * 2)))


def sparkle(x, y, radius):
    tips = [point(*polar(x, y, radius, angle)) for angle in (90, 180, 270, 0)]
    return f"M{tips[-1]}" + "".join(f"Q{point(x, y)} {tip}" for tip in tips) + "Z"


def mix(first, second, share):
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


class Sprite:
    """An SVG picture, painted from back to front.

    `solid` and `rod` draw in the house style: a bevelled shape with a thin line, and one thick line around
    everything in the same group. The other operations paint exactly what they are given.
    """

    def __init__(self, width, height, borders=None, size=None):
        """`size` is the picture's own size in the game, where that differs from its drawing units."""
        self.width, self.height, self._borders = width, height, borders
        self._size = size or (width, height)
        self._definitions = {}
        self._contour, self._body = [], []

    def linear(self, *stops, across=False):
        """A gradient down (or across) a shape. A stop is a colour, or (offset, colour[, opacity])."""
        return self._gradient("linearGradient", "" if across else ' x2="0" y2="1"', stops)

    def radial(self, *stops):
        return self._gradient("radialGradient", "", stops)

    def fill(self, outline, paint, opacity=1):
        self._body.append(f'<path d="{outline}" fill="{paint}"{self._opacity(opacity)}/>')

    def line(self, outline, paint, width, opacity=1):
        self._body.append(self._stroke(outline, paint, width, opacity))

    def glow(self, x, y, radius, colour, opacity=1, height_radius=None):
        paint = self.radial((0, colour), (0.35, colour, 0.6), (0.7, colour, 0.16), (1, colour, 0))
        self.fill(disc(x, y, radius, height_radius), paint, opacity)

    def solid(self, outline, tone, edge=3.5):
        shape = self._define("path", f' d="{outline}"/>')
        clip = self._define("clipPath", f'><use href="#{shape}"/></clipPath>')
        face = self.linear(mix(tone.light, tone.base, 0.4), tone.base, mix(tone.base, tone.dark, 0.4))
        self._contour.append(f'<use href="#{shape}" stroke="{INK}" stroke-width="9"/>')
        if edge:
            self._body.append(f'<use href="#{shape}" stroke="{INK}" stroke-width="{edge}"/>')
        self._body.append(
            f'<g clip-path="url(#{clip})"><use href="#{shape}" fill="{face}"/>'
            f'<use href="#{shape}" x="-1" y="-2" stroke="{tone.dark}" stroke-width="4"/>'
            f'<use href="#{shape}" x="1" y="1.4" stroke="{tone.light}" stroke-width="2.6"/></g>')

    def rod(self, outline, tone, width):
        self._contour.append(self._stroke(outline, INK, width + 9))
        self.line(outline, INK, width + 3.5)
        self.line(outline, tone.dark, width)
        self._body.append('<g transform="translate(-0.4 -1)">')
        self.line(outline, tone.base, width - 2)
        self._body.append("</g>")

    @contextmanager
    def group(self, x=0, y=0, scale=1, turn=0, pivot=(0, 0), mirror=False, clip=None):
        """Draws with `pivot` placed at (x, y)."""
        outer = self._contour, self._body
        self._contour, self._body = [], []
        yield
        inner = self._contour + self._body
        self._contour, self._body = outer
        opening = (f'<g transform="translate({point(x, y)}) rotate({number(turn)}) '
                   f'scale({point(-scale if mirror else scale, scale)}) translate({point(-pivot[0], -pivot[1])})"')
        if clip:
            opening += ' clip-path="url(#' + self._define("clipPath", f'><path d="{clip}"/></clipPath>') + ')"'
        self._body += [opening + ">", *inner, "</g>"]

    def stamp(self, motif, x, y, scale=1, turn=0, mirror=False):
        """Draws a motif made for a 96-unit square with its centre at (x, y)."""
        with self.group(x, y, scale, turn, (48, 48), mirror):
            motif(self)

    def svg(self):
        borders = f' data-slice="{" ".join(map(str, self._borders))}"' if self._borders else ""
        definitions = [f'<{tag} id="{name}"{rest}' for (tag, rest), name in self._definitions.items()]
        return "\n".join([
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self._size[0]}" height="{self._size[1]}" '
            f'viewBox="0 0 {self.width} {self.height}"{borders}>',
            "<defs>", *definitions, "</defs>",
            '<g fill="none" fill-rule="evenodd" clip-rule="evenodd" stroke-linejoin="round" stroke-linecap="round">',
            *self._contour, *self._body, "</g>", "</svg>", ""]).replace("<clipPath ", '<clipPath clip-rule="evenodd" ')

    def _define(self, tag, rest):
        return self._definitions.setdefault((tag, rest), f"d{len(self._definitions)}")

    def _gradient(self, tag, direction, stops):
        text = ""
        for i, stop in enumerate(stops):
            offset, colour, *opacity = (i / (len(stops) - 1), stop) if isinstance(stop, str) else stop
            fade = f' stop-opacity="{number(opacity[0])}"' if opacity else ""
            text += f'<stop offset="{number(offset)}" stop-color="{colour}"{fade}/>'
        return f"url(#{self._define(tag, f'{direction}>{text}</{tag}>')})"

    def _stroke(self, outline, paint, width, opacity=1):
        return f'<path d="{outline}" stroke="{paint}" stroke-width="{number(width)}"{self._opacity(opacity)}/>'

    @staticmethod
    def _opacity(opacity):
        return "" if opacity == 1 else f' opacity="{number(opacity)}"'
