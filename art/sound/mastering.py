"""Levelling and encoding. Every file is decoded again and refused if it clips or its loop clicks."""

import subprocess

import numpy as np

from signals import RATE, hold, samples

CEILING = 0.71  # -3 dB: room for the codec's overshoot and for the music underneath
LIMITER_REACH = samples(0.004)


def gain(decibels):
    return 10 ** (decibels / 20)


def _filtered(sound, response):
    """Filters round the ends, so that a loop stays a loop."""
    hertz = np.fft.rfftfreq(len(sound), 1 / RATE)
    return np.fft.irfft(np.fft.rfft(sound.T) * response(hertz), len(sound)).T


def _window_powers(sound, seconds):
    """The power in each overlapping window, weighted like the ear (close to ITU-R BS.1770)."""
    size = samples(seconds)
    padded = np.pad(sound.reshape(len(sound), -1), ((0, size), (0, 0)))
    heard = _filtered(padded, lambda f: f**2 / (f**2 + 40**2) * (1 + 0.58 * f**2 / (f**2 + 1700**2)))
    energy = np.cumsum(np.append(0, (heard**2).sum(axis=1)))
    return (energy[size:] - energy[:-size])[:: size // 8] / size


def loudness(sound):
    """The loudness, in LUFS, of the stretches where something is playing."""
    powers = _window_powers(sound, 0.4)
    return 10 * np.log10(powers[powers > powers.mean() / 10].mean()) - 0.691


def impact(sound):
    """The loudness of the loudest fifth of a second, which is how a short effect is heard."""
    return 10 * np.log10(_window_powers(sound, 0.2).max()) - 0.691


def without_rumble(loop):
    return _filtered(loop, lambda f: f**4 / (f**4 + 30**4))


def trimmed(sound):
    """Cuts the inaudible end off a sound that plays once, and closes both ends at zero."""
    level = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    end = np.nonzero(level > level.max() * gain(-54))[0][-1]
    return (sound[:end].T * hold(np.ones(end), 0.0005, 0.02)).T


def limited(sound):
    """Ducks smoothly around each peak that passes the ceiling."""
    level = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    allowed = np.pad(CEILING / np.maximum(level, CEILING), 2 * LIMITER_REACH, "wrap")
    window = np.hanning(2 * LIMITER_REACH + 1)
    lowest = np.lib.stride_tricks.sliding_window_view(allowed, len(window)).min(axis=1)
    return (sound.T * np.convolve(lowest, window / window.sum(), "valid")).T


def decode(path, channels):
    raw = subprocess.run(["oggdec", "-QR", "-o", "-", path], check=True, capture_output=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, channels) / 32768


def seam_step(loop):
    """The step from a loop's end to its start, as a share of the largest step nearby."""
    reach = samples(0.003)
    steps = np.abs(np.diff(np.concatenate([loop[-reach:], loop[:reach]]), axis=0)).max(axis=1)
    return steps[reach - 1] / max(np.delete(steps, reach - 1).max(), gain(-60))


def write(path, sound, quality, loops):
    """Encodes the sound as Ogg Vorbis and returns what a player will get back."""
    channels = sound.size // len(sound)
    path.parent.mkdir(parents=True, exist_ok=True)
    options = f"-Q -r -B16 -C{channels} -R{RATE} -q{quality} --serial 1"
    pcm = np.round(limited(sound) * 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", *options.split(), "-o", path, "-"], input=pcm, check=True)

    decoded = decode(path, channels)
    if len(decoded) != len(sound):
        raise ValueError(f"{path}: {len(sound)} samples went in and {len(decoded)} came out")
    if np.abs(decoded).max() > gain(-1):
        raise ValueError(f"{path}: too near clipping once decoded; lower its level")
    if loops and seam_step(decoded) > 1:
        raise ValueError(f"{path}: clicks where it loops")
    return decoded
