"""The game's shared colours, as RGBA from 0 to 1. They are display values: nothing converts their gamma."""


def rgba(colour, alpha=None):
    """Accepts "#rrggbb", three numbers or four."""
    if isinstance(colour, str):
        colour = [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    if alpha is None:
        alpha = colour[3] if len(colour) == 4 else 1.0
    return (*colour[:3], alpha)


def mix(first, second, amount):
    amount = min(1.0, max(0.0, amount))
    return tuple(a + (b - a) * amount for a, b in zip(rgba(first), rgba(second)))


def shade(colour, factor):
    """Darker below 1, lighter above; the alpha stays."""
    colour = rgba(colour)
    return (*(min(1.0, channel * factor) for channel in colour[:3]), colour[3])


WHITE = rgba("#ffffff")
INK = rgba("#1d1a2b")
BONE = rgba("#efe4c6")
GOLD = rgba("#ffc933")
DARK_GOLD = rgba("#c9821c")
STEEL = rgba("#cbd7e3")
IRON = rgba("#5d6679")
WOOD = rgba("#b5763c")
BARK = rgba("#66422b")
LEATHER = rgba("#8a5230")
STONE = rgba("#dcc9a2")
MOSS = rgba("#86bd42")
LEAF = rgba("#45a04c")
TEAL = rgba("#1f6468")
BASALT = rgba("#352d3b")
EMBER = rgba("#ff6a1a")
FLAME = rgba("#ffd24d")
RUBY = rgba("#e63946")
SAPPHIRE = rgba("#3a86f0")
EMERALD = rgba("#35d07f")
AMETHYST = rgba("#9d5cf0")
INDIGO = rgba("#221a5c")
CYAN = rgba("#4deeff")
MAGENTA = rgba("#ff52d4")
