#!/usr/bin/python3
"""Renders the music and the effects into assets/Sounds: all of them, or the files named.

The same sources and tools always give the same bytes.
"""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

import numpy as np

import effects_hero
import effects_monsters
import effects_rewards
import music
from mastering import gain, impact, loudness, trimmed, without_rumble, write
from signals import RATE, reseed

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "Sounds"
LOOPS = effects_rewards.LOOPS
EFFECTS = effects_hero.EFFECTS | effects_monsters.EFFECTS | effects_rewards.EFFECTS | LOOPS
MUSIC_QUALITY, EFFECT_QUALITY = 5, 6


def render_piece(name):
    piece = music.PIECES[name]
    decoded = write(SOUNDS / "BGM" / f"{name}.ogg", music.render(piece), MUSIC_QUALITY, piece.loops)
    return decoded, loudness(decoded)


def render_effect(name):
    recipe, level = EFFECTS[name]
    loops = name in LOOPS
    sound = without_rumble(recipe()) if loops else trimmed(recipe())
    sound = sound * gain(level - impact(sound))
    decoded = write(SOUNDS / "SFX" / f"{name}.ogg", sound, EFFECT_QUALITY, loops)
    return decoded, impact(decoded)


def render(name):
    reseed(name)
    decoded, level = render_piece(name) if name in music.PIECES else render_effect(name)
    peak = 20 * np.log10(np.abs(decoded).max())
    return f"{name:20}{len(decoded) / RATE:6.2f} s{level:7.1f} LUFS, peak{peak:6.1f} dB"


def main():
    known = [*music.PIECES, *EFFECTS]
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help="a file's name without .ogg")
    names = parser.parse_args().names or known
    if unknown := set(names) - set(known):
        parser.error(f"no such sound: {', '.join(sorted(unknown))}")
    with ProcessPoolExecutor(3) as pool:
        for line in pool.map(render, names):
            print(line)


if __name__ == "__main__":
    main()
