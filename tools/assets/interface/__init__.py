"""Generators of the interface's sprites and pictures."""
