"""Generators of the game's sounds and music."""
