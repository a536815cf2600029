"""The layout of an equipment texture: a row of swatches, and below it a square of cloth with the set's emblem."""

from typing import NamedTuple

SIZE = 128
SWATCH_WIDTH, SWATCH_HEIGHT = 16, 24
PANEL_CENTRE, PANEL_HALF = (64, 78), 44


class Colours(NamedTuple):
    metal: str = "#d5e0ec"
    trim: str = "#ffc933"
    cloth: str = "#3a7be0"
    accent: str = "#e8413c"
    leather: str = "#96592f"
    gem: str = "#4deeff"
    pale: str = "#fff3da"
    dark: str = "#38304a"


class Dye:
    """Calling a dye points a shape's faces at its swatch: all of them, or those whose number `only` accepts."""

    def __init__(self, name, glow=0.0):
        self._uv = ((Colours._fields.index(name) + 0.5) * SWATCH_WIDTH / SIZE, SWATCH_HEIGHT / 2 / SIZE)
        self._glow = glow

    def __call__(self, shape, only=lambda number: True):
        for number, face in enumerate(shape.faces):
            if only(number):
                face.uvs = (self._uv,) * len(face.corners)
                face.colours = tuple((*colour[:3], 1 - self._glow) for colour in face.colours)
        return shape


CLOTH, ACCENT, LEATHER, DARK = map(Dye, ("cloth", "accent", "leather", "dark"))
# A little light of their own keeps steel, gold and ivory from turning muddy in the shade.
METAL, TRIM, PALE = Dye("metal", glow=0.35), Dye("trim", glow=0.35), Dye("pale", glow=0.45)
GEM = Dye("gem", glow=0.7)


def emblazon(shape, height, half_size):
    """Makes the shape cloth, with the emblem centred at that height as seen along z."""
    def uv(point):
        offsets = (-point.x, height - point.y)
        return [(centre + PANEL_HALF * max(-1.1, min(1.1, offset / half_size))) / SIZE
                for centre, offset in zip(PANEL_CENTRE, offsets)]

    return shape.uv(uv)


def texture(colours, emblem=None):
    """The texture as SVG text. An emblem is a path within 30 units of the origin."""
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">',
             f'  <rect width="{SIZE}" height="{SIZE}" fill="{colours.cloth}"/>']
    lines += [f'  <rect x="{i * SWATCH_WIDTH}" width="{SWATCH_WIDTH}" height="{SWATCH_HEIGHT}" fill="{colour}"/>'
              for i, colour in enumerate(colours)]
    if emblem:
        lines.append(f'  <path transform="translate{PANEL_CENTRE}" fill="{colours.trim}" '
                     f'fill-rule="evenodd" d="{emblem}"/>')
    return "\n".join(lines + ["</svg>\n"])
