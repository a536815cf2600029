"""Functions of time for the channels of `scene.clip`."""

from math import pi, sin

from . import space


def linear(t):
    return t


def smooth(t):
    return t * t * (3 - 2 * t)


def ease_in(t):
    return t * t


def ease_out(t):
    return 1 - (1 - t) ** 2


def keys(*entries):
    """Passes through (time, value) or (time, value, ease) entries; the ease leads into its entry."""
    def value(time):
        for (start, before, *_), (end, after, *ease) in zip(entries, entries[1:]):
            if time <= end:
                share = (ease[0] if ease else smooth)(max(0.0, time - start) / (end - start))
                return space.triple(before).lerp(space.triple(after), share)
        return space.triple(entries[-1][1])

    return value


def wave(middle, swing, period, phase=0.0):
    """Swings about `middle`; `phase` is a share of the period."""
    return lambda time: space.triple(middle) + space.triple(swing) * sin(2 * pi * (time / period + phase))


def spin(degrees, seconds, start=(0, 0, 0)):
    """Turns steadily by three angles in that many seconds."""
    return lambda time: space.triple(start) + space.triple(degrees) * (time / seconds)
