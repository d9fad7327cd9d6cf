"""Courts built from circles, triangles and bars."""

from art.cards.figures.layers import Dots, Emblem, Line, Shape

_FEATURES = [
    Shape("blush", "M0 26 H17 V46 C17 55 9 63 0 63Z", twin=False),
    Dots("line", 2.2, [(8, 41)]),
    Line("line", 1.3, "M0 38 V49 H-4", twin=False),
]
_HEAD = [Shape("skin", "M0 26 H17 V46 C17 55 9 63 0 63"), *_FEATURES]
_BADGE = [Dots("linen", 10, [(0, 88)]), Emblem("suit", 0, 88, 13)]

_FIGURES = {
    13: [
        Shape("line", "M0 26 H24 V66 H0"),
        Shape("robe", "M0 62 H22 C36 62 48 74 48 88 V106 H0"),
        Shape("cloak", "M0 62 H22 V106 H0"),
        Shape("gold", "M22 106 V80 L48 106Z"),
        *_HEAD,
        Shape("linen", "M0 52 H17 L17 60 L0 86"),
        Shape("line", "M0 52 H13 C13 59 3 61 0 55"),
        Shape("gold", "M0 2 L11 16 L24 4 V30 H0"),
        Dots("robe", 3, [(0, 22), (14, 22)]),
        Emblem("linen", 0, 93, 11),
    ],
    12: [
        Dots("line", 28, [(0, 44)]),
        Shape("robe", "M0 66 H14 L48 106 H0"),
        Dots("cloak", 13, [(27, 83)]),
        Shape("gold", "M0 66 H15 L0 106"),
        Shape("skin", "M0 58 H6 V66 L0 74"),
        *_HEAD,
        Shape("line", "M0 24 H19 V40 C9 40 0 33 0 24Z"),
        Shape("lips", "M0 53 H5 C5 59 0 58.5 0 58.5"),
        Shape("gold", "M0 6 L6 16 L17 8 L13 24 H0"),
        Dots("robe", 3, [(0, 5), (17, 7)]),
        Dots("gold", 3.4, [(20, 54)]),
        *_BADGE,
    ],
    11: [
        Shape("gold", "M0 28 H23 V56 H0"),
        Shape("robe", "M0 68 H44 V106 H0Z", twin=False),
        Shape("cloak", "M0 68 H-44 V106 H0Z", twin=False),
        Shape("line", "M28 68 H34 V106 H28Z"),
        Shape("skin", "M0 58 H6 V69 H0"),
        Shape("linen", "M0 68 L18 62 V77Z"),
        *_HEAD,
        Line("lips", 1.6, "M0 56 Q3 56 5 54"),
        Shape("cloak", "M8 22 C8 10 18 1 31 1 C31 13 21 22 8 22Z", twin=False),
        Shape("robe", "M0 8 C13 8 23 17 23 29 H0"),
        Shape("line", "M-32 27 H23 V32 H-32Z", twin=False),
        *_BADGE,
    ],
}


def geometric(rank, _suit):
    return _FIGURES[rank]
