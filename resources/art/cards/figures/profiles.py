"""Courts in profile, as on coins and cameos. Each faces towards +x; a hand before the chest
holds the suit's attribute."""

from art.cards.figures import regalia
from art.cards.figures.layers import Dots, Emblem, Line, Moved, Shape
from art.suits import Suit


def _side(role, data, **options):
    """A profile has no mirror half."""
    return Shape(role, data, twin=False, **options)


def _line(role, width, data):
    return Line(role, width, data, twin=False)


def _head(outline):
    """Neck, face and cheek, the face's edge given from the brow to the chin."""
    return [
        _side("skin", f"M-6 26 {outline} C8 66.4 6.5 67 7 71 L8 84 H-15 "
                      "C-13 76-13 69-15 63 C-23 56-24 36-6 26Z"),
        Dots("blush", 3.4, [(9, 51)], twin=False, edged=False),
    ]


def _features(nostril, lips):
    return [
        _side("white", "M8.8 40.2 Q11.8 38.2 14.2 40.6 Q12 42.2 8.8 40.2Z", edged=False),
        Dots("line", 1.1, [(12.6, 40.6)], twin=False, edged=False),
        _line("line", 0.9, "M8.6 40 Q11.6 37.8 14.4 40.6"),
        _line("strand", 1.2, "M7.5 36.4 Q11 34.4 15.2 36"),
        _line("line", 0.6, nostril),
        _side("lips", lips, edged=False),
    ]


_HEAD = _head("C6 22 14 26 16 33 Q17 36 16 38.5 L22.5 47.5 Q22 49.5 18 49.8 Q18.8 51.5 18.6 52.6 "
              "Q17.2 53.8 17.6 55.4 Q18 57 15.8 58.4 C16.6 61.5 16 64.5 12 65.6")
_FEATURES = _features("M17.6 47.6 Q18.6 48.8 19.8 48.3",
                      "M17.8 52.2 Q18.8 52.8 18.5 53.4 Q17.1 53.9 17.5 55.3 Q18.1 56.3 16.4 57.2 "
                      "Q15.2 54.5 17.8 52.2Z")
_SOFT_HEAD = _head("C6 22 14 26 15.6 33 Q16.4 36 15.6 38.6 L20.4 46.6 Q20.2 48.6 16.8 48.9 "
                   "Q17.9 50.6 17.8 51.8 Q16.4 53.1 16.8 54.6 Q17.4 56.3 15.2 57.6 "
                   "C15.8 60.6 14.6 63.4 11 64.6")
_SOFT_FEATURES = _features("M16.4 46.9 Q17.2 48 18.2 47.6",
                           "M16.9 51.2 Q18.6 51.7 18.2 52.7 Q16.3 53.3 16.8 54.5 "
                           "Q17.6 55.9 15.6 56.8 Q14 54 16.9 51.2Z")
_EAR = [
    _side("skin", "M-4 41 C0 39 3.2 43 1.6 47 C1 50-1 51.6-3.6 50.6 C-5 47-5.5 44-4 41Z"),
    _line("line", 0.5, "M-2.4 43.5 Q0.5 44-0.5 48"),
]
_FIST = [
    _side("cloak", "M4 106 C6 96 13 88 23 83 L25 93.5 C19 97 15 101 14 106Z"),
    _side("skin", "M24 82.5 H32 C35 83 35 92.5 32 93 H24 C21.5 91 21.5 84 24 82.5Z"),
    _line("line", 0.5, "M23 85.8 H29 M23 89.2 H29"),
]


def _brooch(y):
    return [Dots("gold", 7, [(-4, y)], twin=False),
            Dots("linen", 5.2, [(-4, y)], twin=False, edged=False),
            Emblem("suit", -4, y, 7)]


_KING = [
    _side("cloak", "M-40 106 C-40 92-35 84-24 80 C-18 90-14 99-13 106Z", weave="lattice"),
    *_HEAD,
    _side("robe", "M-36 106 C-36 92-30 82-15 79 L9 78.5 C24 80 33 90 35 106Z", weave="brocade"),
    _side("linen", "M-33 88 C-24 78-8 75 9 77 C19 78 26 82 29 89 C17 86 4 86-6 88 "
                   "C-16 90-26 93-33 96Z", weave="ermine"),
    _side("hair", "M-6 25 C8 22 15 26 16.4 31 C9 29.5 2 30-1.5 33.5 C-4 38-5 42-5.5 46 "
                  "C-8 50-8 56-5 62 C-9 67-15 69-20 66 C-26 58-27 36-6 25Z"),
    _line("strand", 0.7, "M-9 36 C-13 44-13 54-10 62 M-15 40 C-18 48-18 56-16 63"),
    _side("hair", "M-3 51 C0 56 4 58 8 57.5 C11 57 13 55.5 15.8 58.4 C17.2 62 16.6 67 14 71 "
                  "C12 75 8 78 3 79 C0 75-3 70-5 64 C-6 60-5 55-3 51Z"),
    _line("strand", 0.7, "M2 62 C3 68 5 72 6 76 M8 61 C9 66 10 70 9.5 74 "
                         "M13 62 C14 65 13.5 68 12 71"),
    _side("hair", "M18 49.6 Q20.6 50.6 19.6 53.2 Q17.4 55.8 12 55.4 Q10.4 53.4 13 51.2 "
                  "Q15 49.8 18 49.6Z"),
    _line("strand", 0.5, "M17.6 51.4 Q16 53.6 13 54"),
    *_EAR, *_FEATURES,
]

_QUEEN = [
    _side("linen", "M-12 25 C-26 32-33 56-38 84 C-32 88-25 88-20 85 C-22 64-20 44-10 31Z"),
    _line("gold", 0.8, "M-16 34 C-24 48-28 64-31 82 M-14 44 C-19 56-22 70-24 84"),
    *_SOFT_HEAD,
    _side("robe", "M-35 106 C-35 92-29 83-16 80 C-8 85 2 85 9 79.5 C23 82 31 92 32 106Z",
          weave="brocade"),
    _side("linen", "M-16 80 C-8 85 2 85 9 79.5 L12 82 C4 89-9 89-19 82Z"),
    Dots("gold", 1.3, [(-12.5, 82.5), (-8, 84.4), (-3, 85), (2, 84.4), (6.4, 82.6)],
         twin=False, edged=False),
    Dots("hair", 8.5, [(-19, 31)], twin=False),
    _line("strand", 0.7, "M-24 27 Q-19 25-15 29 M-25 33 Q-20 31-14 35"),
    _side("hair", "M-6 24 C8 21 15 25 16.6 32 C10 28.5 3 30-0.5 33.5 C-3 39-3 45-5.5 51 "
                  "C-9 55-15 55-18 49 C-21 41-20 29-6 24Z"),
    _line("strand", 0.7, "M-6 30 C-10 36-12 42-11 49 M0 27 C-4 30-7 36-7 42"),
    _line("hair", 1.6, "M-6 51 C-8 56-5 59-7 63"),
    Dots("linen", 1.3, [(-5, 73), (-1, 74.4), (3, 74.6), (6.8, 73.6)], twin=False),
    Dots("jewel", 1.7, [(1, 77)], twin=False),
    *_EAR,
    Dots("gold", 1.6, [(-2.6, 53.2)], twin=False),
    *_SOFT_FEATURES,
    _line("line", 0.6, "M13.8 40.2 L15.2 39.2"),
]

_JACK = [
    _side("robe", "M-34 106 C-34 92-28 83-15 80 L9 80 C23 82 31 92 32 106Z", weave="stripes"),
    _side("cloak", "M-34 106 C-34 92-28 83-15 80 L-6 80 C-10 90-12 98-12 106Z"),
    *_HEAD,
    _side("linen", "M-15 80 L-13 73 C-4 77 4 77 9 73 L12 80 C4 85-6 85-15 80Z"),
    _side("hair", "M-6 25 C8 22 15 26 16.4 32 C11 30.5 6 30.5 3 33 C-0.5 36-1.5 41-2.6 46 "
                  "C-2.5 52-3.5 57-2 62 C-7 64.5-14 63.5-17.5 60 C-23 50-22 32-6 25Z"),
    _line("strand", 0.7, "M-8 35 C-11 43-11 52-9 60 M-14 38 C-17 46-17 53-15 59"),
    _side("hair", "M16.2 33 C13 31 10 31.4 8 33.4 C11 32.8 13 33.6 15.4 35.4Z", edged=False),
    *_EAR, *_FEATURES,
]
_MOUSTACHE = _side("strand", "M15 50.6 Q18.4 50 19 51.8 Q17 53.6 13.2 53.4Z", edged=False)

_CROWN_BAND = [
    _side("gold", "M-18 31 L-18.6 25.6 C-8 22 4 21.4 14.4 23 L14 28.2 C4 26.6-8 27.4-18 31Z"),
    Dots("jewel", 1.6, [(-2, 25.8)], twin=False, edged=False),
    Dots("cloak", 1.2, [(-11, 27.6), (7.4, 25.4)], twin=False, edged=False),
]
POINTED_CROWN = [
    _side("robe", "M-17 26 C-17 16-8 12-1 12 C7 12 13 16 14 23.5Z"),
    _side("gold", "M-18.6 26 L-21 10 L-13 18 L-4.5 5 L2.5 17 L11 7.5 L14.4 23.5 "
                  "C4 21.6-8 22.4-18.6 26Z"),
    Dots("linen", 1.8, [(-21, 10), (-4.5, 5), (11, 7.5)], twin=False),
    *_CROWN_BAND,
]
ARCHED_CROWN = [
    _side("robe", "M-18.6 26 C-20 14-10 7.5-2 7.5 C7 7.5 14 13 14.4 23.5 C4 21.6-8 22.4-18.6 26Z"),
    _line("gold", 2, "M-18 25 C-17 14-8 8.5-2 8.5 C6 8.5 13.5 13 14 23 "
                     "M-4 23 C-4.5 16-3.5 11-2 8.5"),
    Dots("linen", 1.3, [(-17.6, 19), (-13.6, 12.6), (-8, 9.4), (4, 9.3), (9.6, 12.4),
                        (13, 17.4)], twin=False),
    _side("gold", "M-2.8 7.8 V3 H-5 V0.8 H-2.8 V-1.6 H-0.8 V0.8 H1.4 V3 H-0.8 V7.8Z"),
    *_CROWN_BAND,
]
TIARA = [
    _side("gold", "M-11 28.4 L-9 17.5 L-5.6 25.4 L-1 12 L3.2 24.2 L8 16 L10 24.4 "
                  "C3 24-4 25.4-11 28.4Z"),
    Dots("linen", 1.5, [(-9, 17.5), (-1, 12), (8, 16)], twin=False),
    _side("gold", "M-11.6 28.6 C-4 25 4 23.6 12.6 24.6 L12 27.2 C4 26.4-4 27.6-11 31Z"),
    Dots("jewel", 1.4, [(1, 26.3)], twin=False, edged=False),
]
CORONET = [
    _side("gold", "M-11.6 28.6 C-4 25 4 23.6 12.6 24.6 L12 27.2 C4 26.4-4 27.6-11 31Z"),
    Dots("gold", 2.6, [(-9, 24.4), (-3.6, 21.8), (2.2, 20.6), (8, 21)], twin=False),
    Dots("jewel", 1.2, [(-9, 24.4), (-3.6, 21.8), (2.2, 20.6), (8, 21)], twin=False,
         edged=False),
]
BERET = [
    _side("robe", "M-21 31 C-25 21-12 12.5 3 13.5 C14 14.5 20.5 20 19.5 27 "
                  "C10 24.6-6 26.4-21 31Z"),
    _line("line", 0.6, "M-14 27.5 Q-12 20-4 17 M2 25 Q4 19 10 17"),
    _side("gold", "M-21 31 L-21.4 28 C-6 23.6 8 23 19.6 25 L19.4 28 C8 26-6 26.8-21 31Z"),
    _side("linen", "M9 17 C14 7 24 1.5 35 1 C30 6.5 25 12 14 20Z"),
    _line("line", 0.6, "M11 18.5 Q20 8 31 3"),
    Dots("jewel", 2.2, [(10.4, 19.6)], twin=False),
]
HELM = [
    _side("gold", "M-22 32 C-26 18-14 8 2 9 C14 10 20 17 19.5 27 C10 25-6 26.6-22 32Z"),
    _side("cloak", "M-19.5 29.6 C-22 19-12 11.5 1.5 12 C12 12.6 17 18 17.2 24.8 "
                   "C8 23.6-6 24.6-19.5 29.6Z"),
    _side("gold", "M-21 31 C-12 33-14 44-22 50 C-20 40-22 36-23 32Z"),
    _line("gold", 0.8, "M-16 27 Q-14 18-4 14.4"),
    _side("linen", "M12 13 C16 6 22 3 30 3.4 C26 7 22 11 15.4 16Z"),
]

# By rank and suit: the figure, what it wears on its head, and what it holds.
_COURT = {
    (13, Suit.SPADES): (_KING, POINTED_CROWN, regalia.SWORD),
    (13, Suit.HEARTS): (_KING, ARCHED_CROWN, regalia.SCEPTRE),
    (13, Suit.CLUBS): (_KING, ARCHED_CROWN, regalia.ORB),
    (13, Suit.DIAMONDS): (_KING, POINTED_CROWN, regalia.AXE),
    (12, Suit.SPADES): (_QUEEN, TIARA, regalia.SCEPTRE),
    (12, Suit.HEARTS): (_QUEEN, CORONET, regalia.ROSE),
    (12, Suit.CLUBS): (_QUEEN, CORONET, regalia.TULIP),
    (12, Suit.DIAMONDS): (_QUEEN, TIARA, regalia.TULIP),
    (11, Suit.SPADES): ([*_JACK, _MOUSTACHE], BERET, regalia.PENNANT),
    (11, Suit.HEARTS): (_JACK, BERET, regalia.AXE),
    (11, Suit.CLUBS): (_JACK, HELM, regalia.AXE),
    (11, Suit.DIAMONDS): ([*_JACK, _MOUSTACHE], HELM, regalia.SWORD),
}


def profile(rank, suit):
    figure, headwear, held = _COURT[rank, suit]
    brooch = _brooch(96 if rank == 13 else 94)
    sleeve, *hand = _FIST
    return [*figure, *headwear, *brooch, sleeve, Moved(held, 28, -4), *hand]
