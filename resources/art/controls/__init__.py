"""Buttons, icons, panels, awards, logos and the pictures that explain the game."""
