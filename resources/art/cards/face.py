"""A deck is a choice of paper, inks, type and painters; a card is one face of it."""

from dataclasses import dataclass, field
from typing import Callable

from art.cards import blank, pips
from art.lettering import measure, text_path
from art.paint import fill, flood, placed, stroke
from art.palette import PAPER
from art.suits import CLASSIC_PIPS, Suit, pip

_LETTERS = {1: "A", 11: "J", 12: "Q", 13: "K"}


def inks(black, red):
    return {suit: red if suit.is_red else black for suit in Suit}


@dataclass(frozen=True)
class Deck:
    """The painters take (ctx, card) and draw from the card's top left."""

    header: Callable
    number: Callable
    court: Callable
    ace: Callable | None = None
    ground: Callable | None = None
    font: str = "Roboto Bold"
    embolden: float = 0  # extra stroke weight, as a share of the letter height
    paper: tuple = PAPER
    inks: dict = field(default_factory=lambda: {suit: suit.colour for suit in Suit})
    outlines: dict = field(default_factory=lambda: CLASSIC_PIPS)
    finish: Callable = pips.plain


@dataclass(frozen=True)
class Card:
    deck: Deck
    rank: int
    suit: Suit

    @property
    def ink(self):
        return self.deck.inks[self.suit]

    @property
    def label(self):
        return _LETTERS.get(self.rank, str(self.rank))

    def paint(self, ctx, width, height):
        deck = self.deck
        body = deck.court if self.rank > 10 else deck.ace if self.rank == 1 else None
        with blank.centred(ctx, width, height), blank.printed(ctx):
            flood(ctx, deck.paper)
            for painter in filter(None, (deck.ground, body or deck.number, deck.header)):
                painter(ctx, self)

    def draw_pip(self, ctx, x, y, height, degrees=0):
        with placed(ctx, x, y):
            self.deck.finish(ctx, self, height, degrees)

    def draw_plain_pip(self, ctx, x, y, height, paint=None):
        pip(ctx, self.suit, x, y, height, outlines=self.deck.outlines)
        fill(ctx, paint or self.ink)

    def rank_width(self, height, widest):
        return min(widest, self._natural_width(height))

    def draw_rank(self, ctx, left, top, height, widest, paint=None):
        """Capitals are `height` tall; a rank wider than `widest` is condensed to fit."""
        size = self._font_size(height)
        # A tail that hangs far below the line would be hidden by the next card.
        depth = measure(self.label, size, self.deck.font)[1]
        with placed(ctx, left, top):
            ctx.scale(self.rank_width(height, widest) / self._natural_width(height),
                      min(1, 1.16 * height / depth))
            x = 0
            for glyph in self.label:
                text_path(ctx, glyph, x, height, size, self.deck.font, anchor=(0, None))
                x += measure(glyph, size, self.deck.font)[0] + self._gap(height)
        fill(ctx, paint or self.ink, keep=True)
        stroke(ctx, paint or self.ink, self.deck.embolden * height)

    def _font_size(self, height):
        return 100 * height / measure("K", 100, self.deck.font)[1]

    def _gap(self, height):
        return height * (0.1 + self.deck.embolden)

    def _natural_width(self, height):
        size = self._font_size(height)
        widths = [measure(glyph, size, self.deck.font)[0] for glyph in self.label]
        return sum(widths) + self._gap(height) * (len(widths) - 1)
