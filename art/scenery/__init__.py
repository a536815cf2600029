"""The parts that the three themes' tiles, strips and arenas are built from."""
