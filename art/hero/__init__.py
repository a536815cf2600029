"""The hero and his equipment; models/hero.py puts them together.

A piece's mesh has no colours of its own. Its faces point at the swatches of a small texture (dyes.py), so that
several pieces can share one mesh. wardrobe.py says which mesh and which colours each piece has.
"""
