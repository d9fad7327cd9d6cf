"""The four show aces of the splash screen, the consent page and the win burst."""

from art.controls.surfaces import GOLD, cast_shadow, picture
from art.lettering import SERIF_BOLD, text
from art.paint import fill, placed, stroke, vertical
from art.palette import PAPER, lighter, mix
from art.shapes import rounded_rect
from art.suits import Suit, pip

# Each leans so that, with the turn that the splash screen adds, the four make an even fan.
ACES = {"A": (Suit.SPADES, -14), "B": (Suit.HEARTS, -3), "C": (Suit.CLUBS, 10),
        "D": (Suit.DIAMONDS, 2)}
LIFT = 7  # keeps the fan clear of the greeting under it on the consent page


def ace(ctx, w, h, suit, lean):
    with placed(ctx, w / 2, h / 2 - LIFT, scale=0.92, degrees=lean):
        rounded_rect(ctx, -52, -73, 104, 146, 9)
        cast_shadow(ctx, blur=2.5, drop=1.5, opacity=0.5)
        fill(ctx, vertical(-73, 73, PAPER, mix(PAPER, GOLD.light, 0.25)))
        rounded_rect(ctx, -47.5, -68.5, 95, 137, 5.5)
        stroke(ctx, GOLD.base, 1.2)
        for degrees in (0, 180):
            with placed(ctx, degrees=degrees):
                text(ctx, "A", -33, -53, 26, suit.colour, SERIF_BOLD)
                pip(ctx, suit, -33, -32, 15)
                fill(ctx, suit.colour)
        pip(ctx, suit, 0, 0, 54)
        fill(ctx, vertical(-27, 27, lighter(suit.colour, 0.16), suit.colour))


def jobs():
    return [picture(f"WonEffectCard{letter}", 148, 180, ace, suit, lean)
            for letter, (suit, lean) in ACES.items()]
