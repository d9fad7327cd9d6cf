"""Art-deco courts: masks of arcs and chevrons, symmetric but for what they carry."""

from art.cards.figures import regalia
from art.cards.figures.layers import Dots, Emblem, Line, Moved, Shape
from art.suits import Suit

_FACE = [
    Shape("skin", "M0 24 H12.5 C15 31 15.4 40 14 47 C12.4 54 6 61 0 63"),
    Dots("blush", 3, [(9, 48)], edged=False),
    Shape("line", "M3.6 40 Q8.4 36.4 13 40 Q8.4 42 3.6 40Z", edged=False),
    Line("line", 1, "M3 34.4 Q8 31.4 13.4 34.6"),
    Line("line", 0.9, "M0 36 V48.4 Q-2 49.6-4 48.4", twin=False),
    Shape("lips", "M0 53 Q3 51.4 5.6 53.4 Q3 56.4 0 56.4", edged=False),
]
_HAND = [
    Shape("skin", "M-4.5 83.5 H4.5 L6 88 L4.5 93 H-4.5 L-6 88Z", twin=False),
    Line("line", 0.5, "M-5 86.6 H1 M-5 89.8 H1", twin=False),
]


def _badge(y):
    return [Dots("gold", 8, [(0, y)]), Dots("linen", 6.2, [(0, y)], edged=False),
            Emblem("suit", 0, y, 8.4)]


_KING = [
    Shape("hair", "M0 20 H18 C22 28 22.5 40 22 52 L15 62 H0"),
    Line("strand", 0.8, "M18.4 28 C20 36 20 46 19.4 54"),
    Shape("robe", "M0 58 H16 L42 70 Q48 73 48 80 V106 H0", weave="chevrons"),
    Shape("cloak", "M0 58 H9 L20 106 H0"),
    Line("gold", 1.4, "M9 58 L20 106"),
    Shape("linen", "M0 56 H17 L26 64 L0 96"),
    Line("gold", 0.9, "M0 90 L22.4 63.4 M0 84 L19 61"),
    *_badge(88),
    *_FACE,
    Shape("hair", "M0 48.6 C5 47.6 10 49 14.6 43 C16.4 51 14.4 58 10.6 64 L0 80"),
    Line("strand", 0.8, "M0 60 L9 56 M0 66 L8.4 61.6 M0 72 L5.6 69"),
    Shape("strand", "M0 50 C4 47.6 9 48.4 12.4 51.4 C8.6 53.4 4 52.4 0 52.4", edged=False),
]
_QUEEN = [
    Shape("hair", "M0 16 C16 16 24.5 26 24.5 42 C24.5 53 22.5 61 18 67 H0"),
    Line("strand", 0.8, "M13 20 C20 26 22 38 21.4 50 C21 56 20 61 18 64 "
                        "M16.4 30 C18 38 18 48 16.4 58"),
    Shape("robe", "M0 66 H12 L38 75 Q46 79 46 88 V106 H0", weave="chevrons"),
    Shape("skin", "M0 55 H6.4 V64 L15 67 L0 86"),
    Line("gold", 1.4, "M12.4 66 L0 82"),
    Dots("jewel", 2.4, [(0, 82)]),
    Shape("cloak", "M38 75 Q46 79 46 88 V106 H34 Q36 90 30 78Z"),
    *_badge(95),
    *_FACE,
    Line("line", 0.7, "M13 40 L15 38.4 M11.4 39 L12.8 37"),
    Shape("hair", "M0 19 C10 19 17 23 19 32 C12 28 6 28 0 32"),
]
_JACK = [
    Shape("hair", "M0 21 H16.4 C19.6 28 19.6 38 18.6 48 L14.4 52 V34 H0"),
    Shape("robe", "M0 64 H42 Q46 66 46 72 V106 H0", weave="chevrons"),
    Shape("cloak", "M0 64 H14 V106 H0"),
    Line("gold", 1.2, "M14 64 V106"),
    Shape("skin", "M0 55 H6.4 V66 H0"),
    Shape("linen", "M0 62 H7 L18 64 L0 82"),
    *_badge(90),
    *_FACE,
    Shape("hair", "M0 22 H16.4 Q17.6 29 16 36 C13.6 30 8 27.6 0 28"),
]

ZIGGURAT = [
    Shape("gold", "M0 1 H5 V7 H10.6 V13 H16 V19 H20 V27 H0"),
    Dots("jewel", 1.8, [(0, 5.5)], edged=False),
    Dots("linen", 1.2, [(8, 11), (13.4, 17)], edged=False),
    Line("robe", 1.2, "M0 23 H19"),
]
FAN = [
    Shape("gold", "M0 3 C12 3 20 11 22 23 L20 27 H0"),
    Line("robe", 1.1, "M0 22 V6 M0 22 L8.6 7.4 M0 22 L15 12 M0 22 L19.6 18.6"),
    Shape("gold", "M0 21.4 H20.4 V27 H0"),
    Dots("jewel", 1.6, [(0, 24.2), (9.6, 24.2)], edged=False),
]
ARCS = [
    Shape("gold", "M0 7 C10 7 17 13 18.4 24 H14 C13 16 8 12 0 12"),
    Shape("gold", "M0 14 C6 14 10.6 18 11.4 24 H7.6 C7 20 4 18 0 18"),
    Dots("jewel", 2, [(0, 21.6)]),
    Shape("gold", "M0 23 H19 V27 H0"),
]
STEPS = [
    Shape("gold", "M0 13 H6 V9 H12 V15 H17.4 V27 H0"),
    Dots("linen", 1.4, [(0, 10.4), (9, 6.8)]),
    Line("robe", 1, "M0 23 H17"),
]
CAP = [
    Shape("robe", "M0 9 C13 9 21.6 15 22.6 27 H0"),
    Line("gold", 1.1, "M0 13 C10 13 17 18 18.6 26 M0 19 C6 19 11 21.4 12.4 26"),
    Shape("gold", "M0 23.6 H22.6 V28 H0"),
    Shape("jewel", "M13 16 C15 7 22 2 31 0 C28 7 23 13 16 19Z", twin=False),
    Line("line", 0.6, "M14.6 17.4 Q20.6 8.4 29 2", twin=False),
]
PILLBOX = [
    Shape("robe", "M0 11 H17 L19.6 27 H0"),
    Line("gold", 1.1, "M0 16 L9 12.6 M0 21 L12 16.6"),
    Shape("gold", "M0 23.6 H19.8 V28 H0"),
    Shape("gold", "M16 12 L22 -2 L24 2 L28 -1 L21 14Z", twin=False),
]

# By rank and suit: the figure, and what it carries.
_COURT = {
    (13, Suit.SPADES): (_KING + ZIGGURAT, regalia.SWORD),
    (13, Suit.HEARTS): (_KING + FAN, regalia.SCEPTRE),
    (13, Suit.CLUBS): (_KING + FAN, regalia.ORB),
    (13, Suit.DIAMONDS): (_KING + ZIGGURAT, regalia.AXE),
    (12, Suit.SPADES): (_QUEEN + ARCS, regalia.SCEPTRE),
    (12, Suit.HEARTS): (_QUEEN + STEPS, regalia.ROSE),
    (12, Suit.CLUBS): (_QUEEN + STEPS, regalia.TULIP),
    (12, Suit.DIAMONDS): (_QUEEN + ARCS, regalia.TULIP),
    (11, Suit.SPADES): (_JACK + CAP, regalia.PENNANT),
    (11, Suit.HEARTS): (_JACK + CAP, regalia.AXE),
    (11, Suit.CLUBS): (_JACK + PILLBOX, regalia.AXE),
    (11, Suit.DIAMONDS): (_JACK + PILLBOX, regalia.SWORD),
}


def deco(rank, suit):
    figure, carried = _COURT[rank, suit]
    return [*figure, Moved(carried + _HAND, -35)]
