"""The hero with every equipment mesh and all his clips, and the equipment's textures."""

from hero.clips import CLIPS
from hero.meshes import all_meshes
from hero.skeleton import HeroRig
from hero.wardrobe import PIECES
from kit import scene
from kit.rig_export import export_rigged

export_rigged("Hero/Hero", HeroRig(), all_meshes(), CLIPS)

(scene.ASSETS / "Texture").mkdir(exist_ok=True)
for piece in PIECES:
    (scene.ASSETS / "Texture" / f"{piece.texture_name}.svg").write_text(piece.texture)
