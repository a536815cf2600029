"""The equipment icons and the hero's portrait, rendered from the models."""

from hero import pictures, wardrobe
from hero.clips import STAND
from hero.meshes import all_meshes, dressed
from hero.skeleton import HeroRig
from kit import scene


def write(resource, svg):
    path = scene.ASSETS / "UI" / f"{resource}.svg"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(svg)


def portrait(meshes):
    """Head and shoulders, in the starting armour."""
    parts = [(pictures.posed(shape, HeroRig(), STAND).turn(y=14), texture)
             for shape, texture in dressed(meshes, wardrobe.armour_set(0))]
    return pictures.sprite(parts, pictures.framing([(-0.5, 0.86, 0), (0.5, 2.26, 0)], fill=0.98), 256, 320)


meshes = all_meshes()
for piece in wardrobe.PIECES:
    write(f"weapon/{piece.icon_name}", pictures.icon(piece, meshes[piece.node]))
write("Art/HeroPortrait", portrait(meshes))
