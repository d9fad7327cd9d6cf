"""The twelve decks, by the number that the settings store."""

from dataclasses import replace
from functools import partial

from art.cards import blank, courts, grounds, headers, pips, pixel, spots, table
from art.cards.face import Card, Deck, inks
from art.cards.figures import animals, costumes
from art.cards.figures.deco import deco
from art.cards.figures.geometric import geometric
from art.cards.figures.profiles import profile
from art.palette import WHITE, lighter, rgb
from art.suits import Suit
from pipeline.jobs import Picture
from pipeline.sheets import Sheet


def _poster_costume(card):
    style = costumes.flat(card)
    robe, cloak = ("#dd2c23", "#1d1d22") if card.suit.is_red else ("#1c4f9c", "#dd2c23")
    return replace(style, colours=style.colours | {
        "robe": rgb(robe), "cloak": rgb(cloak), "gold": rgb("#ef9f12"), "skin": rgb("#fde9d2")})


def _woodland_costume(card):
    style = costumes.full_colour(card, contour=1)
    coats = {role: rgb(code) for role, code in animals.COATS.items()}
    return replace(style, colours=style.colours | coats | {
        "robe": lighter(card.ink, 0.1), "line": rgb("#4a3328"), "blush": rgb("#f7a9a0")})


CASINO = Deck(
    font="Roboto Slab Bold", paper=WHITE, finish=pips.glossy,
    header=headers.split, number=spots.counted, ace=spots.single, court=courts.arched)

FOUR_COLOUR = Deck(
    font="Lato Black Italic", paper=WHITE, ground=grounds.tinted,
    inks={Suit.CLUBS: rgb("#0f4a3c"), Suit.SPADES: rgb("#18224d"),
          Suit.HEARTS: rgb("#d0142f"), Suit.DIAMONDS: rgb("#e8540a")},
    header=partial(headers.joined, centred=True), number=spots.wreath, ace=spots.single,
    court=courts.medallion)

WOODLAND = Deck(
    font="Quicksand Bold", embolden=0.05, outlines=pips.ROUND_PIPS, ground=grounds.meadow,
    inks=inks(rgb("#27394f"), rgb("#e2384d")),
    header=partial(headers.split, height=29, margin=8),
    number=partial(spots.counted, scale=0.95, turned=False), ace=spots.single,
    court=partial(courts.bust, figure=animals.animal, costume=_woodland_costume))

DECO = Deck(
    font="Noto Serif Display Bold", embolden=0.03, paper=rgb("#fbf4e2"), ground=grounds.sunburst,
    inks=inks(rgb("#14211f"), rgb("#b3132b")), outlines=pips.ANGULAR_PIPS, finish=pips.gilded,
    header=partial(headers.joined, height=29, centred=True),
    number=partial(spots.single, height=52),
    court=partial(courts.bust, figure=profile,
                  costume=partial(costumes.two_inks, second=rgb("#d9b25a")), scale=0.9, bottom=139))

CLASSIC = Deck(
    font="Noto Serif Bold", embolden=0.02,
    header=headers.traditional, number=spots.counted, ace=spots.laurelled,
    court=courts.double_ended)

MIDNIGHT = Deck(
    font="Lato Bold", paper=rgb("#1a2340"), ground=grounds.starry, finish=pips.glowing,
    inks=inks(rgb("#e6f0ff"), rgb("#ff6b6b")),
    header=partial(headers.split, height=29, margin=8), number=partial(spots.counted, scale=0.92),
    ace=spots.laurelled, court=partial(courts.bust, figure=deco, costume=costumes.luminous,
                                       scale=0.96, bottom=142))

MODERN = Deck(
    font="Lato Heavy", paper=WHITE, ground=grounds.panel, outlines=pips.ROUND_PIPS,
    inks=inks(rgb("#1f2a3d"), rgb("#e02a3c")), finish=pips.faceted,
    header=headers.joined, number=partial(spots.counted, scale=0.9, turned=False),
    ace=partial(spots.single, height=62),
    court=partial(courts.haloed, figure=deco, costume=costumes.flat, tint=0.28))

ANTIQUE = Deck(
    font="Old Standard TT Bold", embolden=0.035, paper=rgb("#f6e9c8"), ground=grounds.aged,
    inks=inks(rgb("#262019"), rgb("#ad1f1a")), finish=pips.engraved,
    header=partial(headers.split, height=29, margin=8), number=partial(spots.counted, scale=0.95),
    ace=spots.laurelled,
    court=partial(courts.cameo, costume=partial(costumes.cameo, second=rgb("#cfa24e"))))

POSTER = Deck(
    font="League Spartan Bold", paper=rgb("#fbf7ee"), ground=grounds.blocks,
    inks=inks(rgb("#1d1d22"), rgb("#dd2c23")), outlines=pips.ANGULAR_PIPS,
    header=headers.joined, number=partial(spots.single, height=64, y=96),
    court=partial(courts.bust, figure=geometric, costume=_poster_costume, scale=0.98))

LARGE_PRINT = Deck(
    font="Roboto Bold", ground=grounds.sheen, finish=pips.shaded,
    header=partial(headers.split, height=35, margin=6.5),
    number=partial(spots.single, y=97), court=partial(courts.bust, scale=1.02))

PIXEL = Deck(
    paper=rgb("#f8f8f0"), inks=inks(rgb("#20243f"), rgb("#d81e3c")), ground=pixel.ground,
    header=pixel.header, number=pixel.number, court=pixel.court)

HIGH_CONTRAST = Deck(
    font="Roboto Black", paper=WHITE, inks=inks(rgb("#15171c"), rgb("#c8101e")),
    header=headers.band, number=spots.numeral, ace=partial(spots.single, y=96),
    court=partial(courts.bust, costume=partial(costumes.full_colour, contour=1.4), scale=0.98))

DECKS = dict(enumerate((CASINO, FOUR_COLOUR, WOODLAND, DECO, CLASSIC, MIDNIGHT, MODERN, ANTIQUE,
                        POSTER, LARGE_PRINT, PIXEL, HIGH_CONTRAST), start=1))


def _faces(deck):
    return [Picture(f"{rank}_{suit.value}_1.webp", blank.FRAME, Card(deck, rank, suit).paint,
                    density=blank.DENSITY)
            for suit in Suit for rank in range(1, 14)]


def jobs():
    return [Sheet(f"Kartendeck_{number}", _faces(deck) + table.underlays(), "Decks")
            for number, deck in DECKS.items()]
