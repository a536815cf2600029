"""Clips made of eased key poses. The channels of a pose are listed in rig.py."""

from math import pi, sin

from . import motion
from .rig import channel

EASES = {
    "smooth": motion.smooth,
    "linear": motion.linear,
    "in": motion.ease_in,  # gathers speed: a blow, a fall
    "out": motion.ease_out,  # loses speed: a take-off, a recoil
    "back": lambda t: 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,  # overshoots and settles
}


class Clip:
    """Keys are (seconds, pose) or (seconds, pose, ease); an ease shapes the way *into* its key.

    `layers` are functions from seconds to channels that are added on top. `lag` makes channels trail
    the rest by some seconds, which gives follow-through. A loop should end on its first pose.
    """

    def __init__(self, name, keys, loop=False, layers=(), lag=None):
        self.name, self.loop, self.length = name, loop, keys[-1][0]
        self._keys = [(key + ("smooth",))[:3] for key in keys]
        self._layers, self._lag = layers, lag or {}
        self._channels = {name for key in keys for name in key[1]}

    def sample(self, time):
        values = {name: self._keyed(name, time - self._lag.get(name, 0)) for name in self._channels}
        for layer in self._layers:
            added = layer(time)
            for name in added:
                values[name] = channel(values, name) + channel(added, name)
        return values

    def _keyed(self, name, time):
        time = time % self.length if self.loop else max(time, 0)
        for (start, before, _), (end, after, ease) in zip(self._keys, self._keys[1:]):
            if time <= end:
                first, second = channel(before, name), channel(after, name)
                return first + (second - first) * EASES[ease]((time - start) / (end - start))
        return channel(self._keys[-1][1], name)


def sway(period, phase=0, during=None, **amplitudes):
    """A layer that swings channels to and fro, always or only `during` (start, end). Phase is in turns."""

    def layer(time):
        amount = sin(2 * pi * (time / period - phase))
        if during:
            amount *= max(0, min(1, (time - during[0]) / 0.1, (during[1] - time) / 0.1))
        return {name: channel(amplitudes, name) * amount for name in amplitudes}

    return layer


def blink(*times):
    """A layer that shuts the bone "eyes" for a moment at each of the times."""
    return lambda time: {"eyes_scale": (0, -0.9 * max(max(0, 1 - abs(time - at) / 0.1) for at in times), 0)}
