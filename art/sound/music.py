"""The four pieces: each voice of a score is played alone, levelled, placed and sent to one hall."""

import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from instruments import TICKS_PER_BEAT, perform, split_tracks
from mastering import gain, loudness, trimmed, without_rumble
from signals import echoes, samples, wrap

SCORES = Path(__file__).parent / "scores"
RING_BEATS = 8
DRY_VOICES = ("bass",)


@dataclass
class Piece:
    score: str
    beats: int
    level: float  # LUFS
    hall: tuple  # seconds, share of the mix
    voices: dict  # name in the score: (decibels against the melody, pan from -1 to 1)
    loops: bool = True


PIECES = {
    "MainBgm": Piece("lobby.abc", 32 * 3, -21, (2.4, 0.42), {
        "flute": (0, -0.1), "oboe": (-3.5, 0.25), "harp": (-3, -0.35), "strings": (-7, 0.2),
        "bass": (-5, 0), "celesta": (-8, 0.45), "drums": (-15, -0.1),
    }),
    "InGameBgm": Piece("run.abc", 32 * 4, -20, (1.6, 0.3), {
        "horns": (0, -0.25), "trumpets": (-0.5, 0.2), "violins": (0, -0.1), "marimba": (-6, 0.45),
        "violas": (-7, -0.4), "bass": (-4, 0), "drums": (-4, 0),
    }),
    "BossBgm": Piece("boss.abc", 32 * 4, -19, (2.0, 0.32), {
        "trombones": (0, -0.2), "brass": (-1, 0.25), "choir": (-2.5, 0), "violins": (-7, -0.45),
        "guitar": (-5, 0.4), "bass": (-4.5, 0), "timpani": (-5, -0.15), "drums": (-3, 0),
    }),
    "DieBgm": Piece("lament.abc", 4 * 3, -21, (2.6, 0.45), {
        "oboe": (0, 0.1), "strings": (-4, -0.2), "harp": (-5, -0.35), "cello": (-5, 0.25),
        "timpani": (-8, 0),
    }, loops=False),
}


def _tracks(score):
    """The tempo track, then one for each voice. A short bar or a short voice is an error."""
    with tempfile.TemporaryDirectory() as folder:
        midi = Path(folder, "score.mid")
        report = subprocess.run(["abc2midi", score, "-o", midi], check=True, capture_output=True, text=True)
        if re.search("warning|error", report.stdout, re.IGNORECASE):
            raise ValueError(f"{score}:\n{report.stdout}")
        return split_tracks(midi.read_bytes())


def _placed(stem, decibels, pan):
    # The font seats some instruments to one side; centre them before panning.
    stem = stem / np.linalg.norm(stem, axis=0) * np.sqrt([1 - pan, 1 + pan])
    return stem * gain(decibels - loudness(stem))


def render(piece):
    score = SCORES / piece.score
    text = score.read_text()
    beat = 60 / int(re.search(r"^Q:1/4=(\d+)", text, re.MULTILINE)[1])
    names = re.findall(r'^V:\d+ name="(\w+)"', text, re.MULTILINE)
    tempo, *tracks = _tracks(score)

    beats = piece.beats + RING_BEATS
    stems = {}
    for name, track in zip(names, tracks, strict=True):
        stem = perform([tempo, track], (beats + 1) * TICKS_PER_BEAT)[: samples(beats * beat)]
        stems[name] = _placed(stem, *piece.voices[name])

    seconds, wet = piece.hall
    sent = sum(stem for name, stem in stems.items() if name not in DRY_VOICES)
    sound = wet * np.stack([echoes(side, seconds) for side in sent.T], axis=1)
    sound[: len(sent)] += sum(stems.values())
    sound = without_rumble(wrap(sound, samples(piece.beats * beat))) if piece.loops else trimmed(sound)
    return sound * gain(piece.level - loudness(sound))
