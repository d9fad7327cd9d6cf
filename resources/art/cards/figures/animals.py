"""A woodland court: the fox is jack, the cat queen and the lion king."""

from art.cards.figures import regalia
from art.cards.figures.layers import Dots, Emblem, Line, Moved, Shape
from art.shapes import polar

COATS = {"fox": "#ee8434", "cat": "#b9b4c4", "lion": "#f6c667", "mane": "#b9662c"}

_BODY = [
    Shape("robe", "M0 66 H14 C30 70 37 86 38 106 H0"),
    Shape("linen", "M0 66 H20 C26 78 10 84 0 78"),
    Emblem("linen", 0, 91, 13),
]
_EYES = [
    Dots("line", 3, [(10, 46)], edged=False),
    Dots("white", 1, [(-9, 45), (11, 45)], twin=False, edged=False),
]
_MUZZLE = [
    Shape("line", "M0 52 H3.6 Q3.6 55 0 57", edged=False),
    Line("line", 1.1, "M0 56 C0 62 6 62 7 59"),
]

_FIGURES = {
    13: [
        *_BODY,
        Dots("mane", 10, [polar(0, 47, 25, degrees) for degrees in range(0, 181, 30)]),
        Dots("mane", 28, [(0, 47)], edged=False),
        Dots("lion", 6.5, [(18, 31)]),
        Dots("blush", 3.2, [(18.5, 30.5)], edged=False),
        Shape("lion", "M0 26 C15 26 23 36 23 49 C23 62 12 71 0 71"),
        Shape("white", "M0 51 C14 48 15 66 0 67", edged=False),
        Dots("blush", 3.4, [(16, 54)], edged=False),
        *_EYES, *_MUZZLE,
        Moved(regalia.POINTED_CROWN),
    ],
    12: [
        *_BODY,
        Shape("cat", "M9 30 Q17 19 28 15 Q31 28 25 42Z"),
        Shape("blush", "M15 30 Q20 24 25.5 21.5 Q26.5 29 23.5 36Z", edged=False),
        Shape("cat", "M0 27 C17 27 28 37 28 51 C28 64 14 71 0 71"),
        Shape("white", "M0 40 C3 51 16 52 16 61 C15 67 7 70 0 70", edged=False),
        Dots("blush", 3.6, [(18, 55)], edged=False),
        *_EYES, *_MUZZLE,
        Line("line", 0.8, "M12 44 L15.5 42 M22 56 L35 54 M22 59 L34 62"),
        Dots("gold", 2.2, [(0, 76), (4.8, 75.4), (9.4, 74), (13.6, 71.8)]),
        Moved(regalia.TIARA, y=6),
    ],
    11: [
        *_BODY,
        Shape("fox", "M8 30 Q16 15 29 10 Q32 26 24 42Z"),
        Shape("white", "M15 30 Q20 21 26 17.5 Q27 27 23 35Z", edged=False),
        Shape("white", "M0 28 C16 28 25 38 33 54 C24 66 10 70 0 73"),
        Shape("fox", "M0 28 C16 28 25 38 33 54 C18 48 7 52 4 64 H0"),
        *_EYES,
        Dots("line", 3.8, [(0, 64)], edged=False),
        Line("line", 1, "M4 68 Q9 67 11 63"),
        Moved(regalia.HUNTING_CAP, -1, 5, -6),
    ],
}


def animal(rank, _suit):
    return _FIGURES[rank]
