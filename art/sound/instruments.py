"""Sampled instruments: MIDI tracks played by FluidSynth on a General MIDI sound font."""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from signals import RATE, hold, normalised, samples

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS_PER_BEAT = 480
TICKS_PER_SECOND = 2 * TICKS_PER_BEAT  # at MIDI's default tempo

CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE, TUBULAR_BELLS = range(8, 15)
PIZZICATO, HARP, TIMPANI, STRINGS = range(45, 49)
CHOIR, TRUMPET, TROMBONE, HORN, BRASS, STEEL_DRUM, TAIKO = 52, 56, 57, 60, 61, 114, 116


def _track(events):
    """Encodes (tick, message) pairs."""
    data, now = b"", 0
    for tick, message in sorted(events):
        delta = [(tick - now) >> shift & 0x7F for shift in (21, 14, 7, 0)]
        data += bytes([0x80 | part for part in delta[:-1]] + delta[-1:]) + bytes(message)
        now = tick
    return data + b"\x00\xff\x2f\x00"


def split_tracks(midi):
    tracks, position = [], 14
    while position < len(midi):
        (size,) = struct.unpack_from(">I", midi, position + 4)
        tracks.append(midi[position + 8 : position + 8 + size])
        position += 8 + size
    return tracks


def perform(tracks, ticks):
    """Plays the tracks dry, as stereo samples, for at least `ticks`."""
    tracks = [*tracks, _track([(ticks, (0xBF, 7, 0))])]
    midi = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_BEAT)
    midi += b"".join(b"MTrk" + struct.pack(">I", len(track)) + track for track in tracks)
    with tempfile.TemporaryDirectory() as folder:
        source, raw = Path(folder, "in.mid"), Path(folder, "out.raw")
        source.write_bytes(midi)
        options = f"-niq -R0 -C0 -r{RATE} -Traw -Ofloat -Elittle -o synth.dynamic-sample-loading=1"
        subprocess.run(["fluidsynth", *options.split(), "-F", raw, SOUND_FONT, source], check=True)
        return np.fromfile(raw, "<f4").reshape(-1, 2).astype(float)


def _key(name):
    return "C D EF G A B".index(name[0]) + name.count("#") - name.count("b") + 12 * (int(name[-1]) + 1)


def play(program, notes, step=0.0, last=0.4, ring=0.5):
    """A mono phrase such as "C5 E5 - G5+C6": one word each `step`, "-" holding the one before.

    The final word is held for `last` seconds and then fades for `ring`.
    """
    words = [(i * step, word) for i, word in enumerate(notes.split()) if word != "-"]
    ends = [start for start, _ in words[1:]] + [words[-1][0] + last]
    events = [(0, (0xC0, program))]
    for (start, word), end in zip(words, ends):
        for key in map(_key, word.split("+")):
            events.append((1 + round(start * TICKS_PER_SECOND), (0x90, key, 105)))
            events.append((round(end * TICKS_PER_SECOND), (0x80, key, 0)))
    seconds = ends[-1] + ring
    sound = perform([_track(events)], round((seconds + 0.1) * TICKS_PER_SECOND)).mean(axis=1)
    return normalised(hold(sound[: samples(seconds)], 0.001, ring))
