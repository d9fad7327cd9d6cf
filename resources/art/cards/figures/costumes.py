"""Colour schemes for the figures: each returns the Style of one card."""

from art.cards.figures.layers import Style
from art.palette import GOLD, WHITE, darker, lighter, mix, rgb
from art.suits import Suit

_ROBES_AND_CLOAKS = {
    Suit.SPADES: ("#23407f", "#b9222f"),
    Suit.HEARTS: ("#cf1f2e", "#23407f"),
    Suit.CLUBS: ("#1d5c56", "#262b3a"),
    Suit.DIAMONDS: ("#d9402a", "#7a1c3a"),
}
_HAIR = {  # jack, queen, king
    Suit.SPADES: ("#4a3a36", "#34303c", "#e4e6ea"),
    Suit.HEARTS: ("#e9b44c", "#f0c25a", "#f4efe4"),
    Suit.CLUBS: ("#8a5630", "#6f4228", "#aab0b8"),
    Suit.DIAMONDS: ("#b8622c", "#c2592a", "#c98a45"),
}


def full_colour(card, contour=0.9):
    robe, cloak = map(rgb, _ROBES_AND_CLOAKS[card.suit])
    hair = rgb(_HAIR[card.suit][card.rank - 11])
    return Style({
        "robe": robe, "cloak": cloak, "hair": hair, "strand": darker(hair, 0.42),
        "gold": GOLD, "linen": WHITE, "white": WHITE, "skin": rgb("#fcdfc2"),
        "blush": rgb("#f9c4aa"), "lips": rgb("#c9303a"), "jewel": rgb("#d3202f"),
        "steel": rgb("#d5dee8"), "leaf": rgb("#3c8a4c"), "line": rgb("#23202b"), "suit": card.ink,
    }, card.suit, contour)


def flat(card):
    """No contours, and the robes in the suit's own colour."""
    colours = full_colour(card).colours
    return Style(colours | {"robe": lighter(card.ink, 0.12), "cloak": darker(card.ink, 0.35),
                            "steel": rgb("#8fa0b3"), "skin": rgb("#f7cba4"),
                            "blush": rgb("#f3ae90")}, card.suit, contour=0)


def two_inks(card, second):
    """Printed in the suit's ink and one more, on the bare paper."""
    ink, paper = card.ink, card.deck.paper
    bare = lighter(paper, 0.4)
    return Style(dict.fromkeys(("linen", "white", "skin", "steel"), bare) | {
        "robe": ink, "cloak": darker(ink, 0.45), "hair": mix(bare, second, 0.45),
        "strand": darker(ink, 0.3), "gold": second, "blush": mix(bare, ink, 0.14), "lips": ink,
        "jewel": ink, "leaf": second, "line": darker(ink, 0.45), "suit": ink,
    }, card.suit, contour=0.8)


def luminous(card):
    """Lines of light on dark paper."""
    ink, paper = card.ink, card.deck.paper
    dark = ("linen", "white", "skin", "blush", "cloak")
    return Style(dict.fromkeys(dark, paper) | dict.fromkeys(("line", "lips", "jewel", "suit"), ink)
                 | dict.fromkeys(("robe", "hair", "steel", "leaf"), mix(paper, ink, 0.22))
                 | {"gold": rgb("#c79a3c"), "strand": mix(paper, ink, 0.8)}, card.suit)


def cameo(card, second):
    """Pale relief in two shades on the suit's ink, with gilt for metal."""
    ink, paper = card.ink, card.deck.paper
    relief = lighter(paper, 0.5)
    return Style(dict.fromkeys(("linen", "white", "skin", "blush", "steel"), relief) | {
        "robe": mix(paper, ink, 0.22), "cloak": mix(paper, ink, 0.42),
        "hair": mix(paper, second, 0.3), "strand": mix(paper, ink, 0.6), "gold": second,
        "lips": mix(paper, ink, 0.4), "jewel": lighter(ink, 0.35),
        "leaf": mix(paper, second, 0.6), "line": darker(ink, 0.55), "suit": ink,
    }, card.suit, contour=0.7)
