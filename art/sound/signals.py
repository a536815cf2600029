"""The raw material of every effect: mono arrays of samples, and ways to shape and join them.

Times are in seconds and pitches in hertz. Where a parameter is a `contour`, it is one number or
several that are glided through evenly. Sources peak at 1, so a recipe's gains read as a mix.
"""

import numpy as np

RATE = 44100

_random = np.random.RandomState()

# The first three resonances of the mouth.
VOWELS = {
    "a": (760, 1200, 2600),
    "e": (520, 1850, 2550),
    "i": (310, 2250, 3000),
    "o": (500, 850, 2500),
    "u": (330, 720, 2350),
}


def reseed(name):
    """Gives a sound noise of its own, so that editing one recipe changes no other file."""
    _random.seed(list(name.encode()))


def samples(seconds):
    return round(seconds * RATE)


def clock(count):
    return np.arange(count) / RATE


def normalised(sound):
    return sound / np.abs(sound).max()


def glide(contour, count):
    points = np.log(np.atleast_1d(contour))
    return np.exp(np.interp(np.linspace(0, len(points) - 1, count), range(len(points)), points))


def phase_of(pitch):
    return 2 * np.pi * np.cumsum(pitch) / RATE


def tone(seconds, contour, harmonics=(1,)):
    phase = phase_of(glide(contour, samples(seconds)))
    return normalised(sum(gain * np.sin(n * phase) for n, gain in enumerate(harmonics, 1)))


def noise(seconds, contour, octaves=1.0):
    """A band of noise whose centre follows the contour."""
    size, hop = 512, 128
    count = samples(seconds)
    starts = range(0, count + size, hop)
    bins = np.log2(np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1))
    window = np.hanning(size)
    out = np.zeros(count + 2 * size)
    for start, centre in zip(starts, glide(contour, len(starts))):
        band = np.exp(-2 * ((bins - np.log2(centre)) / octaves) ** 2)
        grain = np.fft.irfft(np.fft.rfft(_random.randn(size)) * band / np.linalg.norm(band))
        out[start : start + size] += grain * window
    return normalised(out[size : size + count])


def wander(count, per_second):
    """A slow random drift of about -1 to 1."""
    points = _random.uniform(-1, 1, int(count / RATE * per_second) + 2)
    return np.interp(clock(count) * per_second, range(len(points)), points)


def voice(seconds, contour, vowels, size=1.0, rasp=0.0):
    """A throat that sings through the vowels; `size` 1 is a man's, and `rasp` makes it growl."""
    count = samples(seconds)
    pitch = glide(contour, count) * (1 + (0.012 + 0.06 * rasp) * wander(count, 70))
    phase = phase_of(pitch)
    mouth = [glide([VOWELS[v][i] / size for v in vowels], count) for i in range(3)]
    out = np.zeros(count)
    for n in range(1, int(6000 / pitch.min())):
        resonance = sum(
            gain / (1 + ((n * pitch - peak) / (50 + 0.08 * peak)) ** 2)
            for gain, peak in zip((1, 0.8, 0.5), mouth)
        )
        out += resonance * np.sin(n * phase + 0.15 * n * n) / n**0.4
    growl = 1 + rasp * (0.6 * np.sin(phase / 2) + 0.5 * wander(count, 90))
    breath = noise(seconds, [VOWELS[v][1] / size for v in vowels], 2)
    return normalised(normalised(out * growl) + (0.08 + 0.25 * rasp) * breath)


def decay(sound, attack=0.002):
    """Struck: up at once, then dying away over the sound's length."""
    along = np.linspace(0, 1, len(sound))
    return normalised(sound * np.minimum(clock(len(sound)) / attack, 1) * np.exp(-4 * along) * (1 - along))


def swell(sound, peak=0.5):
    """Passing by: loudest at the given share of the sound's length."""
    return sound * np.interp(np.linspace(0, 1, len(sound)), (0, peak, 1), (0, 1, 0)) ** 2


def hold(sound, attack=0.02, release=0.1):
    """Sustained, between a soft start and a soft end."""
    time = clock(len(sound))
    return sound * np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1) ** 2


def flutter(sound, contour, depth=1.0):
    return sound * (1 - depth * np.sin(phase_of(glide(contour, len(sound))) / 2) ** 2)


def drive(sound, amount):
    """Saturation, whose overtones carry a low sound through a phone's speaker."""
    return normalised(np.tanh(amount * normalised(sound)))


def mix(*layers):
    """Sums layers of (start, gain, sound)."""
    out = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, gain, sound in layers:
        out[samples(start) :][: len(sound)] += gain * sound
    return out


def scatter(seconds, count, grain, low, high):
    """Strews `grain(pitch)` at random pitches, thinning and fading as debris does."""
    places = np.linspace(0, 1, count) + _random.uniform(0, 1 / count, count)
    pitches = np.exp(_random.uniform(np.log(low), np.log(high), count))
    gains = _random.uniform(0.5, 1, count) * (1 - 0.75 * places)
    return normalised(mix(*zip(seconds * places**1.5, gains, map(grain, pitches))))


def wrap(sound, count):
    """Folds what rings past `count` samples back onto the start, making a seamless loop."""
    out = np.zeros((count,) + sound.shape[1:])
    for start in range(0, len(sound), count):
        lap = sound[start : start + count]
        out[: len(lap)] += lap
    return out


def echoes(sound, seconds):
    """What a room returns of a sound; it darkens as it dies."""
    room = mix((0.015, 1, decay(noise(seconds, (3000, 1200, 600), 5), 0.01)))
    count = len(sound) + len(room)
    size = 1 << count.bit_length()
    wet = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(room, size))[:count]
    return wet * np.linalg.norm(sound) / np.linalg.norm(wet)


def reverb(sound, seconds, wet):
    return mix((0, 1, sound), (0, wet, echoes(sound, seconds)))
