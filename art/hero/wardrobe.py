"""Every piece's mesh and colours, in the order of tables/equipment.py. Mesh numbers match the game's."""

from typing import NamedTuple

from .dyes import Colours, texture

WEAPON_LOOKS = [
    (0, Colours(cloth="#9fb2cc")),
    (10, Colours(metal="#a9bad6", trim="#8c97ab", leather="#c08447", pale="#f2f7ff")),
    (1, Colours(trim="#6b7488", leather="#b5763c", cloth="#6cc644")),
    (11, Colours(metal="#e07a3c", dark="#454a60", leather="#7d3f34", pale="#ffffff")),
    (2, Colours(leather="#4b3448")),
    (12, Colours(trim="#d9964a")),
    (3, Colours(metal="#6c7790", trim="#e3e9f2", leather="#7d3f34")),
    (13, Colours(metal="#62cf4e", pale="#e2ff9e", accent="#ff7ab0", trim="#3f9a48", gem="#ffe45c")),
    (4, Colours(metal="#c9f0ff", trim="#8ccbff", leather="#2e4f9c", gem="#45c4ff")),
    (14, Colours(metal="#7483a8", gem="#5cffe1")),
    (5, Colours(metal="#8a7fd6", trim="#dfe3f5", leather="#8f5ce0", gem="#e6dcff")),
    (6, Colours(metal="#2fc4c0", accent="#ff8a6b", gem="#c8fff6")),
    (7, Colours(metal="#8d86ad", leather="#c23034", gem="#ff4438", pale="#f6f1e7")),
    (8, Colours(cloth="#7181c9", leather="#303a72", gem="#ffdc2e", pale="#ffffff")),
    (9, Colours(metal="#453670", trim="#8f5ce0", leather="#2b2340", gem="#ff4f9a")),
    (15, Colours(metal="#f0481f", accent="#a81f2d", leather="#382a35", gem="#ffc42e")),
    (16, Colours(metal="#ffffff", accent="#ff5a3c", leather="#3a6fd8", gem="#ffdf5e", pale="#ffffff")),
    (17, Colours(accent="#f52c45", cloth="#2ecc71", pale="#ffffff")),
    (18, Colours(accent="#ff4fa8", cloth="#a45cf5", trim="#ffe14d", gem="#4de1ff", pale="#ffffff")),
]

STAR = "M0-30 8-10 29-9 13 5 18 26 0 14-18 26-13 5-29-9-8-10Z"
TOWER = "M-20 27V18L-14 14V-6L-21-11V-27H-11V-19H-5V-27H5V-19H11V-27H21V-11L14-6V14L20 18V27H6V10Q0 2-6 10V27Z"
FIR = "M0-30 15-10H8L22 6H12L27 21H5V30H-5V21H-27L-12 6H-22L-8-10H-15Z"
SKULL = "M-14 26V14C-36 2-26-27 0-27S36 2 14 14V26H6V19H3V26H-3V19H-6V26ZM-18-2a7 7 0 1 0 0-1ZM4-2a7 7 0 1 0 0-1Z"
MOON = "M10-27A28 28 0 1 0 26 12 22 22 0 0 1 10-27Z"
WAVES = "M-28-8Q-14-30 0-16T28-22V-8Q14 12 0-2T-28 6ZM-28 16Q-14-6 0 8T28 2V16Q14 36 0 22T-28 30Z"
FLAKE = "M0-30 6-10 26-15 12 0 26 15 6 10 0 30-6 10-26 15-12 0-26-15-6-10ZM0-6-5 0 0 6 5 0Z"
BULL = "M-24-28Q-22-12-10-12H10Q22-12 24-28 36-4 15 2L9 28H-9L-15 2Q-36-4-24-28ZM-11 0-3 8V3ZM11 0 3 8V3Z"
WINGS = "M0 28-8 12-22 10-17 4-28-2-21-6-30-24-6-8 0-22 6-8 30-24 21-6 28-2 17 4 22 10 8 12Z"
SUN = "M0-30 6-15 21-21 15-6 30 0 15 6 21 21 6 15 0 30-6 15-21 21-15 6-30 0-15-6-21-21-6-15Z"


class ArmourSet(NamedTuple):
    helm: int
    armour: int  # the upper and the lower mesh have the same number
    emblem: str
    colours: Colours


ARMOUR_SETS = [
    ArmourSet(0, 0, STAR, Colours(dark="#5d5f96")),
    ArmourSet(2, 4, TOWER, Colours("#b9c8e2", "#ffc45c", "#c8482a", "#ff7a26", gem="#ff5a3c")),
    ArmourSet(1, 1, FIR, Colours(trim="#ecd98a", cloth="#3f9e48", accent="#b7d84b", gem="#ffb03b")),
    ArmourSet(1, 1, SKULL, Colours(trim="#ffd866", cloth="#3c4f8c", accent="#f04040", leather="#86492f",
                                   gem="#35d07f", dark="#4f4668")),
    ArmourSet(1, 3, MOON, Colours("#7562b8", "#e2e4ff", "#8348e6", "#ff62cf", "#453670", "#ff62cf", "#c9b2f5",
                                  "#5a4a94")),
    ArmourSet(2, 3, WAVES, Colours("#4fd6c8", "#ffe6a1", "#1680a8", "#ff7f66", "#1c5470", "#9dfff0", "#e3fffa",
                                   "#2a6c8c")),
    ArmourSet(3, 4, FLAKE, Colours("#96d2fa", "#f4fbff", "#3560c9", "#bfe9ff", "#34467e", "#3fe0ff", "#ffffff")),
    ArmourSet(3, 3, BULL, Colours("#7a7290", "#ffb02e", "#dc2a34", "#8e1c2a", "#5e3a30", "#ff4b2e", "#f8e4c0",
                                  "#6e3444")),
    ArmourSet(4, 4, WINGS, Colours("#f4f6ff", "#ffc21f", "#12996b", "#25c98c", gem="#3dffa8", pale="#ffffff")),
    ArmourSet(5, 5, None, Colours("#d62a34", "#ffc23d", "#3b2436", "#f2762b", "#3b2436", "#ffa21f")),
    ArmourSet(6, 6, SUN, Colours("#fffaf0", "#ffc61f", "#8a2fc9", "#d92b4b", "#c9821c", "#ff7a2e", "#ffffff")),
]


class Piece(NamedTuple):
    slot: str  # also the name of its material
    mesh: int
    texture_name: str
    texture: str
    icon_name: str

    @property
    def node(self):
        return f"{self.slot}{self.mesh}"


def weapon(item):
    mesh, colours = WEAPON_LOOKS[item]
    return Piece("Weapon", mesh, f"WeaponTexture{mesh}_0", texture(colours), f"ico_w{item}_0")


def armour_set(item):
    helm, armour, emblem, colours = ARMOUR_SETS[item]
    return [Piece("Helm", helm, f"HelmTexture{item}", texture(colours, emblem), f"ico_h_{item}"),
            Piece("UpperArmor", armour, f"ArmorTexture{item}", texture(colours, emblem), f"ico_a_{item}"),
            Piece("LowerArmor", armour, f"BootsTexture{item}", texture(colours), f"ico_b_{item}")]


PIECES = [*map(weapon, range(len(WEAPON_LOOKS))),
          *(piece for item in range(len(ARMOUR_SETS)) for piece in armour_set(item))]
