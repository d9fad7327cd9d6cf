"""Every picture of the game, drawn with Cairo. The shared drawing kit lives at this level."""
