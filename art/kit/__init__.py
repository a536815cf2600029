"""The modelling kit that every script in art/models/ shares.

Everything is given in game coordinates: x right, y up, z forward, angles in degrees.

    from kit import palette, preview, scene
    from kit.occlusion import bake_occlusion
    from kit.primitives import box, sphere

    scene.reset()
    post = box((1, 2, 1), bevel=0.1).move(y=1).gradient(palette.BARK, palette.WOOD)
    lamp = sphere(0.4).move(y=2.3).paint(palette.GOLD).glow()
    scene.mesh("Lamp", bake_occlusion(post + lamp))
    scene.export("Prop/Lamp")
    preview.picture("lamp.png", preview.Camera((0, 3, 6), target=(0, 1, 0)))
"""
