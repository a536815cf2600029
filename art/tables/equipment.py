#!/usr/bin/env python3
"""Writes the two equipment tables, assets/EquipmentXML/weapon.xml and armor.xml.

The numbers rest on these sums:

- The four starting pieces give exactly 100 Health, and 35 Attack, a level-1 frog's hit points.
- The first dungeon's Minotaur has 500 hit points and stays for six blows. A level-5 hero with every point in
  Attack deals 6 x 73 with the starting sword and 6 x 83 with the best new Uncommon weapon, so plain floors fall
  short; with the weakest Uncommon weapon and no point in Attack, six x2 floors deal 516.
- Monsters gain 9% hit points and 7% attack a level. Each rarity is worth about five of their levels, and a
  piece doubles between its levels 1 and 10, which is worth eight more.
"""

from pathlib import Path
from typing import NamedTuple
from xml.etree import ElementTree

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "EquipmentXML"

LEVELS = 10
STATS = ("HP", "ATTACK", "FATAL", "LIFEDRAIN", "HP_REGEN", "GOLD_CHANCE", "ADD_EXP", "ADD_HP", "ADD_ATTACK")
WHOLE_STATS = {"HP", "ATTACK", "HP_REGEN", "ADD_HP"}

# A piece's weight in a chest's draw at level 1. It halves by level 11, so chests lean to what the player lacks.
DRAW_WEIGHT = {"NORMAL": 600, "UNCOMMON": 300, "MAGIC": 90, "UNIQUE": 30, "LEGENDARY": 10}


class Piece(NamedTuple):
    """A piece at level 1: its Attack (weapon) or Health (armour), and at most two further stats."""

    rarity: str
    main: int
    extras: dict = {}


WEAPONS = [
    Piece("NORMAL", 35),  # Squire's Sword
    Piece("NORMAL", 39),  # Woodcutter's Axe
    Piece("NORMAL", 37, {"ADD_HP": 5}),  # Oak Cudgel
    Piece("NORMAL", 36, {"HP_REGEN": 1}),  # Trusty Skillet
    Piece("UNCOMMON", 43, {"GOLD_CHANCE": 3}),  # Corsair's Cutlass
    Piece("UNCOMMON", 44, {"FATAL": 4}),  # Boar Spear
    Piece("UNCOMMON", 45, {"ADD_HP": 10}),  # Morning Star
    Piece("UNCOMMON", 42, {"LIFEDRAIN": 3}),  # Thornleaf
    Piece("MAGIC", 66, {"FATAL": 7}),  # Frostbite
    Piece("MAGIC", 76, {"ADD_HP": 20}),  # Rune Hammer
    Piece("MAGIC", 68, {"LIFEDRAIN": 4, "ADD_EXP": 4}),  # Moon Reaper
    Piece("MAGIC", 72, {"HP_REGEN": 2, "GOLD_CHANCE": 3}),  # Tidecaller
    Piece("UNIQUE", 124, {"ADD_HP": 35, "ADD_ATTACK": 5}),  # Minotaur's Bane
    Piece("UNIQUE", 112, {"FATAL": 10, "ADD_EXP": 8}),  # Thunderbolt
    Piece("UNIQUE", 116, {"FATAL": 6, "LIFEDRAIN": 6}),  # Nightfang
    Piece("LEGENDARY", 195, {"LIFEDRAIN": 6, "ADD_ATTACK": 10}),  # Dragonfire
    Piece("LEGENDARY", 205, {"FATAL": 14, "HP_REGEN": 6}),  # Dawnbringer
    Piece("UNIQUE", 105, {"HP_REGEN": 4, "GOLD_CHANCE": 8}),  # Peppermint Crook
    Piece("LEGENDARY", 175, {"GOLD_CHANCE": 12, "ADD_EXP": 15}),  # Sugar Rush
]

# A set's Health for helm, upper armour and boots, and the further stats that each of the three carries.
ARMOR_SETS = [
    ("NORMAL", (25, 45, 30), {}),  # Squire
    ("NORMAL", (30, 52, 35), {}),  # Watchman
    ("UNCOMMON", (38, 66, 44), {"FATAL": 2}),  # Ranger
    ("UNCOMMON", (40, 70, 46), {"GOLD_CHANCE": 1.5}),  # Corsair
    ("MAGIC", (52, 92, 60), {"FATAL": 2, "LIFEDRAIN": 1}),  # Nightshade
    ("MAGIC", (56, 98, 65), {"HP_REGEN": 1, "ADD_EXP": 2}),  # Tidewarden
    ("MAGIC", (60, 105, 70), {"ADD_HP": 10}),  # Frosthorn
    ("UNIQUE", (80, 140, 94), {"LIFEDRAIN": 1.5, "ADD_ATTACK": 3}),  # Warlord
    ("UNIQUE", (86, 150, 100), {"FATAL": 4, "ADD_EXP": 4}),  # Griffin
    ("LEGENDARY", (120, 210, 140), {"LIFEDRAIN": 2, "ADD_ATTACK": 6}),  # Dragonlord
    ("LEGENDARY", (130, 228, 152), {"HP_REGEN": 3, "GOLD_CHANCE": 4}),  # Sun King
]
ARMOR_SLOTS = (("H", "HELM"), ("A", "ARMOR"), ("B", "BOOTS"))


def stat_at(stat, first, step):
    """The value `step` levels above level 1; it has doubled at the last level."""
    value = first * (1 + step / (LEVELS - 1))
    return round(value) if stat in WHOLE_STATS else round(value, 1)


def add_piece(table, tag, name_key, main_stat, piece):
    element = ElementTree.SubElement(table, tag)
    values = {"NAME": name_key, "RARITY": piece.rarity}
    firsts = {main_stat: piece.main, **piece.extras}
    for stat in STATS:
        for step in range(LEVELS):
            values[f"{stat}_{step}"] = f"{stat_at(stat, firsts.get(stat, 0), step):g}"
    for step in range(LEVELS + 1):
        values[f"GET_CHANCE_{step}"] = str(round(DRAW_WEIGHT[piece.rarity] * (1 - step / LEVELS / 2)))
    # One line for each stat keeps the file readable.
    element.text = "\n    "
    for key, text in values.items():
        if key.endswith("_0"):
            element[-1].tail = "\n    "
        ElementTree.SubElement(element, key).text = text
    element[-1].tail = element.tail = "\n  "


def write(table, file_name):
    table.text = "\n  "
    table[-1].tail = "\n"
    OUTPUT.mkdir(parents=True, exist_ok=True)
    notice = "<!-- Written by art/tables/equipment.py; change the numbers there. -->\n"
    (OUTPUT / file_name).write_text(notice + ElementTree.tostring(table, encoding="unicode") + "\n")


def main():
    weapons = ElementTree.Element("Weapon")
    for index, piece in enumerate(WEAPONS):
        add_piece(weapons, f"W{index}", f"WEAPON_NAME_{index}", "ATTACK", piece)
    write(weapons, "weapon.xml")

    armor = ElementTree.Element("Armor")
    for slot, (letter, key) in enumerate(ARMOR_SLOTS):
        for index, (rarity, health, extras) in enumerate(ARMOR_SETS):
            add_piece(armor, f"{letter}{index}", f"{key}_NAME_{index}", "HP", Piece(rarity, health[slot], extras))
    write(armor, "armor.xml")


if __name__ == "__main__":
    main()
