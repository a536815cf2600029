"""Things that many effects are made of: blows, stone, metal, bone, coins and magic."""

from signals import decay, drive, mix, noise, normalised, scatter, swell, tone


def _struck(seconds, pitch, partials):
    """Rings at (ratio, gain) partials, the higher ones dying sooner."""
    layers = [(0, gain, decay(tone(seconds / ratio**0.6, pitch * ratio), 0.001)) for ratio, gain in partials]
    return normalised(mix(*layers))


def snap(pitch, seconds=0.03):
    return decay(noise(seconds, pitch, 1.8), 0.0005)


def thump(pitch, seconds):
    return drive(decay(tone(seconds, (pitch * 2.4, pitch, pitch * 0.8, pitch * 0.65, pitch * 0.6))), 2.5)


def whoosh(seconds, contour, peak=0.5):
    return swell(normalised(noise(seconds, contour, 1.5) + 0.6 * noise(seconds, contour, 0.3)), peak)


def metal(pitch, seconds):
    return _struck(seconds, pitch, ((1, 1), (1.012, 0.5), (1.58, 0.6), (2.27, 0.55), (2.93, 0.35), (3.71, 0.2)))


def glass(pitch, seconds=0.25):
    return _struck(seconds, pitch, ((1, 1), (2, 0.2), (2.76, 0.12)))


def wood(pitch, seconds=0.06):
    return mix((0, 0.8, _struck(seconds, pitch, ((1, 1), (2.3, 0.5), (3.9, 0.25)))), (0, 0.4, snap(pitch * 3, 0.012)))


def bubble(pitch):
    return decay(tone(0.07, (pitch, pitch * 2.2)), 0.004)


def rubble(seconds, count):
    return scatter(seconds, count, lambda pitch: snap(pitch, 0.07), 300, 2600)


def rumble(seconds):
    return drive(noise(seconds, 95, 2), 2.5)


def bones(seconds, count):
    return scatter(seconds, count, wood, 550, 1700)


def coins(seconds, count):
    return scatter(seconds, count, lambda pitch: metal(pitch, 0.14), 2400, 4000)


def sparkle(seconds, count):
    return scatter(seconds, count, glass, 3000, 6200)
