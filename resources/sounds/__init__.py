"""The effects and the music, synthesised with NumPy."""
