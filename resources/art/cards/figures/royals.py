"""The traditional jack, queen and king, dressed differently in each suit."""

from art.cards.figures import regalia
from art.cards.figures.layers import Dots, Emblem, Line, Moved, Shape
from art.suits import Suit

_FACE = [
    Shape("skin", "M0 23 H14.5 C15.5 32 15.5 40 14.5 46 C13 54 6 60 0 60"),
    Dots("blush", 3.2, [(9, 46)], edged=False),
    Shape("white", "M3.4 38.6 Q6.8 34.6 11 38.2 Q7.2 41 3.4 38.6Z", edged=False),
    Dots("line", 1.75, [(-6.4, 38.1), (7.5, 38.1)], twin=False, edged=False),
    Line("line", 0.95, "M3.4 38.6 Q6.8 34.6 11.4 38.2"),
    Line("line", 0.7, "M1.4 39 Q1.6 43 2.8 45.6 Q1 47.4-1.4 46.4", twin=False),
]
_HAND = [
    Shape("skin", "M-4 83.5 H3 C6.5 84 6.5 92.5 3 93 H-4 C-6.5 91-6.5 85-4 83.5Z", twin=False),
    Line("line", 0.5, "M-5 86.6 H1 M-5 89.8 H1", twin=False),
]

_KING = [
    Shape("hair", "M0 24 H16 C21 32 20 42 23 49 C28 53 26 62 19 62 H0"),
    Line("strand", 0.7, "M17.5 33 C18 42 18 48 21 52 C24 55 21 59 19 56"),
    Shape("robe", "M0 58 H16 C34 60 45 68 48 84 L50 106 H0", weave="brocade"),
    Shape("cloak", "M0 60 H14 V106 H0", weave="lattice"),
    Shape("gold", "M20 74 H25 V106 H20Z"),
    Shape("linen", "M12 56 C25 56 37 61 42 69 C37 76 29 79 21 79 V106 H12Z", weave="ermine"),
    Dots("gold", 2, [(12, 76), (10, 80), (7, 83.5)]),
    Dots("gold", 8.5, [(0, 90)]),
    Dots("linen", 6.4, [(0, 90)], edged=False),
    Emblem("suit", 0, 90, 8.8),
    *_FACE,
    Line("strand", 1.7, "M3.4 33.8 Q7.5 31.4 11.8 33.6"),
]
_BEARDS = (
    "M0 51 C6 50 12 51 15 41 C19 52 17 62 11 68 C8 73 4 76 0 78",
    "M0 51 C6 50 12 51 15 41 C19 50 18 58 15 62 C15 70 10 75 5 76 Q2 74 0 71",
)
_WHISKERS = [
    Line("strand", 0.7, "M0 60 V69 M4.5 59 Q6 65 4 70 M9 57 Q11 61 8.5 66 M13.5 54 Q14 58 13 60"),
    Shape("lips", "M0 51 H3.8 Q3 55.6 0 55.6", edged=False),
    Shape("hair", "M0 48.4 C4 46 7 50 13.5 48.4 C12 54.5 4 54.5 0 51.4"),
    Line("strand", 0.6, "M12 51 C9 54.3 4 54 0 51.4"),
]

_QUEEN = [
    Shape("linen", "M0 74 L22 72 C30 66 34 58 34 50 Q30 51 29.5 45 Q25 47 23 42 L0 50"),
    Line("gold", 0.9, "M12 68 L28 47.5 M14 69 L31.5 53.5 M16 70 L29 61"),
    Shape("hair", "M0 16 C14 16 21 25 20.5 38 C20 46 25 50 23 57 C22 62 25 66 20 72 H0"),
    Line("strand", 0.7, "M18 40 C17 48 22 51 20 57 C19 61 21 64 19 67 M13 55 Q17 59 14 66"),
    Shape("robe", "M0 68 H18 C32 68 43 74 45 86 L47 106 H0", weave="brocade"),
    Shape("cloak", "M0 76 H20 Q19 92 13 106 H0", weave="lattice"),
    Shape("gold", "M19 68 L24 68.5 Q25 90 18 106 H13 Q19 90 19 68Z"),
    Shape("linen", "M0 70 L20 68 C19 79 9 85 0 85"),
    Shape("skin", "M0 54 H5.5 C5 63 7 66 17 68.3 C15 76 8 80.5 0 80.5"),
    Dots("linen", 1.5, [(7.6, 65.6), (5.6, 68.4), (3, 70.2), (0, 70.8)]),
    Dots("jewel", 2.2, [(0, 74.6)]),
    Dots("gold", 7.5, [(0, 91)]),
    Dots("linen", 5.6, [(0, 91)], edged=False),
    Emblem("suit", 0, 91, 7.8),
    *_FACE,
    Line("line", 0.6, "M3.6 33.8 Q7.5 31.4 11.4 33.8 M11 38 L12.6 36.8"),
    Shape("lips", "M0 50.8 Q1.6 49.4 4.4 51.4 Q2.6 54.4 0 54.4", edged=False),
    Line("line", 0.4, "M0 52 Q2 52.2 4.4 51.4"),
    Shape("hair", "M0 20 C10 19 18 24 18 34 Q18 40 15 44 C14.5 33 6 32 0 25.5"),
    Line("strand", 0.6, "M5 25.5 Q14 28 16 36"),
    Dots("gold", 1.9, [(15.4, 48.5)]),
]

_JACK = [
    Shape("hair", "M0 22 H16 C20 30 19 40 21 46 C26 51 23 58 16 57 H0"),
    Line("strand", 0.7, "M17.3 34 C17 42 17 46 20 49.5 C22 53 18 55.5 17 52"),
    Shape("robe", "M0 64 H16 C34 63 46 70 47 84 L47 106 H0", weave="stripes"),
    Shape("cloak", "M0 62 H12 L27 65 C22 78 22 92 23 106 H0"),
    Shape("gold", "M24 64.2 L29 65.3 C24 78 24 92 25 106 H20.5 C19.5 92 19.5 78 24 64.2Z"),
    Shape("skin", "M0 54 H6.5 V68 H0"),
    Shape("linen", "M0 67 L7.5 60 L18 64.5 Q16 72 9 76Z"),
    Shape("gold", "M0 78.5 H10 V88 Q9 96 0 100"),
    Shape("linen", "M0 80.5 H8 V88 Q7 94.5 0 97.7", edged=False),
    Emblem("suit", 0, 87.7, 10),
    Dots("gold", 1.6, [(0, 73)]),
    *_FACE,
    Line("strand", 1.2, "M3.4 33.8 Q7.5 31.8 11.4 33.6"),
    Line("lips", 1.2, "M-4 51.6 Q0.5 54.2 4.8 51", twin=False),
    Shape("hair", "M0 24 H16 Q17 34 15 40 Q13.5 34 12 30.5 Q6 29 0 29.5"),
]
_MOUSTACHE = Shape("strand", "M0 48.4 C3 47 5 50 9 48 C7 52 3 51 0 49.8", edged=False)

# By rank and suit: the figure, and what it carries.
_COURT = {
    (13, Suit.SPADES): ([*_KING, Shape("hair", _BEARDS[0]), *_WHISKERS, *regalia.POINTED_CROWN],
                        regalia.SWORD),
    (13, Suit.HEARTS): ([*_KING, Shape("hair", _BEARDS[1]), *_WHISKERS, *regalia.ARCHED_CROWN],
                        regalia.SCEPTRE),
    (13, Suit.CLUBS): ([*_KING, Shape("hair", _BEARDS[0]), *_WHISKERS, *regalia.ARCHED_CROWN],
                       regalia.ORB),
    (13, Suit.DIAMONDS): ([*_KING, Shape("hair", _BEARDS[1]), *_WHISKERS, *regalia.POINTED_CROWN],
                          regalia.AXE),
    (12, Suit.SPADES): (_QUEEN + regalia.TIARA, regalia.SCEPTRE),
    (12, Suit.HEARTS): (_QUEEN + regalia.DIADEM, regalia.ROSE),
    (12, Suit.CLUBS): (_QUEEN + regalia.DIADEM, regalia.TULIP),
    (12, Suit.DIAMONDS): (_QUEEN + regalia.TIARA, regalia.TULIP),
    (11, Suit.SPADES): ([*_JACK, _MOUSTACHE, *regalia.BERET], regalia.PENNANT),
    (11, Suit.HEARTS): (_JACK + regalia.BERET, regalia.AXE),
    (11, Suit.CLUBS): (_JACK + regalia.HUNTING_CAP, regalia.AXE),
    (11, Suit.DIAMONDS): ([*_JACK, _MOUSTACHE, *regalia.HUNTING_CAP], regalia.SWORD),
}


def royal(rank, suit, lowered=0):
    """`lowered` drops the carried thing, to make room above the shoulder."""
    figure, carried = _COURT[rank, suit]
    return [*figure, Moved(carried + _HAND, -35, lowered)]
