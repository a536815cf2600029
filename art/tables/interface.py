#!/usr/bin/env python3
"""Writes the interface sprites: assets/UI/Kit, assets/UI/Icon and the illustrations in assets/UI/Art."""

from pathlib import Path

from sprites import controls, effects, icons, panels, pictures

UI = Path(__file__).resolve().parents[2] / "assets" / "UI"
FOLDERS = [("Kit", panels), ("Kit", controls), ("Kit", effects), ("Icon", icons), ("Art", pictures)]


def main():
    for folder, module in FOLDERS:
        (UI / folder).mkdir(parents=True, exist_ok=True)
        for name, sprite in module.sprites():
            (UI / folder / f"{name}.svg").write_text(sprite.svg())


if __name__ == "__main__":
    main()
