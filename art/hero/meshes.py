"""Every mesh of the hero's model, finished and named as the game knows it."""

from kit.occlusion import bake_occlusion

from .armour import UPPER_ARMOURS
from .body import body
from .boots import LOWER_ARMOURS
from .helms import HELMS
from .skeleton import FIST
from .weapons import WEAPONS

SLOTS = {"Weapon": WEAPONS, "Helm": HELMS, "UpperArmor": UPPER_ARMOURS, "LowerArmor": LOWER_ARMOURS}


def all_meshes():
    meshes = {"Body": body()}
    for slot, makers in SLOTS.items():
        for number, make in makers.items():
            shape = make().move(*FIST).bone("weapon") if slot == "Weapon" else make()
            meshes[f"{slot}{number}"] = bake_occlusion(shape, reach=0.14, strength=0.45).material(slot)
    return meshes


def dressed(meshes, pieces):
    """The body and the pieces as (shape, texture) pairs."""
    return [(meshes["Body"], None), *((meshes[piece.node], piece.texture) for piece in pieces)]
