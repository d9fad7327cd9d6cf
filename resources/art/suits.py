"""The four suits and their pips."""

from enum import Enum

from art.paint import placed
from art.palette import INK, SUIT_RED
from art.shapes import path


class Suit(Enum):
    """The value is the word that frame names use."""

    CLUBS = "Kreuz"
    SPADES = "Pik"
    HEARTS = "Herz"
    DIAMONDS = "Karo"

    @property
    def is_red(self):
        return self in (Suit.HEARTS, Suit.DIAMONDS)

    @property
    def colour(self):
        return SUIT_RED if self.is_red else INK


# Outlines are 100 high, around their centre.
CLASSIC_PIPS = {
    Suit.CLUBS: "M0-50 C13-50 22-40 22-28 C22-21 19-15 14-9 C18-12 22-13 27-13 C39-13 48-3 48 9 "
                "C48 22 39 31 27 31 C17 31 9 25 4 16 C5 32 9 42 19 50 H-19 C-9 42-5 32-4 16 "
                "C-9 25-17 31-27 31 C-39 31-48 22-48 9 C-48-3-39-13-27-13 C-22-13-18-12-14-9 "
                "C-19-15-22-21-22-28 C-22-40-13-50 0-50Z",
    Suit.SPADES: "M0-50 C11-29 44-14 44 10 C44 24 35 32 24 32 C15 32 8 27 4 19 C5 33 9 43 18 50 "
                 "H-18 C-9 43-5 33-4 19 C-8 27-15 32-24 32 C-35 32-44 24-44 10 "
                 "C-44-14-11-29 0-50Z",
    Suit.HEARTS: "M0-25 C4-39 13-47 24-47 C38-47 47-36 47-21 C47 4 15 23 0 49 "
                 "C-15 23-47 4-47-21 C-47-36-38-47-24-47 C-13-47-4-39 0-25Z",
    Suit.DIAMONDS: "M0-51 Q17-22 41 0 Q17 22 0 51 Q-17 22-41 0 Q-17-22 0-51Z",
}


def pip(ctx, suit, x, y, height, degrees=0, outlines=CLASSIC_PIPS):
    """Adds the outline of a pip centred on (x, y)."""
    with placed(ctx, x, y, height / 100, degrees):
        path(ctx, outlines[suit])
