"""What the royals wear on their heads and carry. Carried things stand on x 0, held at y 88."""

from art.cards.figures.layers import Dots, Emblem, Line, Shape

_CROWN_BAND = [
    Shape("gold", "M0 20 Q10 20 18 22.5 L17 29 Q9 26.5 0 26.5"),
    Dots("jewel", 1.9, [(0, 23.2)], edged=False),
    Dots("cloak", 1.5, [(7, 23.6), (13.5, 24.9)], edged=False),
]
POINTED_CROWN = [
    Shape("robe", "M0 7 C10 7 17 11 17 23 H0"),
    Shape("gold", "M0 3 Q2 12 6.5 15 Q11 12 12.5 6 Q14 13 17 15.5 Q21 13 24 8 L18 24 H0"),
    Dots("linen", 2.1, [(0, 3), (12.5, 5.5), (24, 7.5)]),
    *_CROWN_BAND,
]
ARCHED_CROWN = [
    Shape("gold", "M0 9 C8 3 22 4 23 12 C23 16 20 20 18 24 H0"),
    Shape("robe", "M3.5 11.5 C9 7.5 18.5 8 19 12.5 C19 15 17 19 15 23 H3.5Z"),
    Dots("linen", 1.5, [(6, 6.3), (10.5, 5.2), (15, 5.3), (19.3, 6.8), (22.4, 10.2)]),
    Dots("gold", 3.2, [(0, 4.5)]),
    Shape("gold", "M5 22 L10 14.5 L15 23Z"),
    *_CROWN_BAND,
]
TIARA = [
    Shape("gold", "M0 5 Q3 9 4.5 15 Q8 14 10.5 9.5 Q12 14 12 17.5 Q16 17 19.5 14 "
                  "L15.5 26 Q8 22 0 22"),
    Dots("linen", 2, [(0, 4.5), (10.7, 9), (19.7, 13.5)]),
    Shape("jewel", "M0 12.5 L2.4 16.3 L0 20", edged=False),
    Dots("cloak", 1.3, [(7.5, 19), (13.5, 21.3)], edged=False),
]
DIADEM = [
    Shape("gold", "M0 4 C5 7 6 11 4.5 14 C9 8 15 10 13 17 C17 14 21 16 19 20 L15.5 26 "
                  "Q8 22 0 22"),
    Emblem("jewel", 0, 12, 6.5),
    Dots("linen", 1.5, [(0, 21.5), (4, 21.7), (8, 22.5), (11.8, 23.8), (15.3, 25.5)]),
]
BERET = [
    Shape("linen", "M4 19 C4 4 18-2 33 4 C29 5 28 6 31 9 C26 9 24 10 26 13 C18 12 13 15 10 22Z",
          twin=False),
    Line("line", 0.6, "M8 18 C11 8 18 4 27 4.5", twin=False),
    Shape("robe", "M-16 27 C-28 26-29 15-17 11 C-6 7 8 9 16 14 C23 18 22 25 16 27Z", twin=False),
    Line("line", 0.6, "M-12 22 Q-17 18-16 14 M-3 21 Q-6 16-4 12 M6 21 Q5 17 6 14", twin=False),
    Shape("gold", "M0 21.5 Q10 21.5 17.5 24.5 L16.5 29.5 Q9 26.5 0 26.5"),
    Dots("jewel", 2.8, [(10, 24)], twin=False),
]
HUNTING_CAP = [
    Shape("gold", "M8 20 C9 8 17 1 30 1 C29 11 22 19 12 23Z", twin=False),
    Line("line", 0.6, "M10 21 Q17 10 26 4.5", twin=False),
    Shape("cloak", "M-16 25 C-16 13-8 7 2 7 C11 8 16 15 16 25Z", twin=False),
    Shape("robe", "M-24 29 C-14 18 6 19 21 15 C22 21 20 27 17 30 C6 25-10 26-24 29Z", twin=False),
    Dots("gold", 1.3, [(-8, 24), (-1, 23), (6, 22.6), (13, 22.5)], twin=False, edged=False),
]

_STAFF = Shape("gold", "M0 42 H1.6 V106 H0")
_STEM = [Line("leaf", 1.8, "M0 52 V100", twin=False),
         Shape("leaf", "M0 72 C1 64 4 61 9 60 C9 67 6 71 0 72Z")]

SWORD = [
    Shape("steel", "M0 20 L3.6 28 V76 H0"),
    Line("line", 0.5, "M0 29 V75", twin=False),
    Shape("gold", "M0 79 H1.8 V97 H0"),
    Shape("gold", "M0 75 Q6 76 10 73 Q11 79 6 79.5 L0 80.5"),
    Dots("gold", 2.8, [(0, 97)]),
]
SCEPTRE = [
    _STAFF,
    Shape("gold", "M0 23 C4 28 4 33 2 37 C5 31 11 34 8.5 39 C7 41 5 40 3.5 43 H0"),
    Shape("jewel", "M0 42 H4.5 V45.5 H0"),
    Dots("gold", 2.8, [(0, 49), (0, 70)]),
]
ORB = [
    _STAFF,
    Shape("gold", "M0 24 H1.4 V27 H4.4 V29.8 H1.4 V35 H0"),
    Dots("jewel", 6.5, [(0, 40)]),
    Shape("gold", "M0 38.7 H6.5 V41.3 H0"),
    Dots("gold", 2.8, [(0, 49)]),
]
AXE = [
    Shape("steel", "M0 36 Q6 36 9 30 C13 37 13 46 9 53 Q6 46 0 46 L-8 41Z", twin=False),
    Shape("steel", "M0 20 L3 29 L1.5 33 H0"),
    Shape("gold", "M0 32 H1.7 V106 H0"),
]
PENNANT = [
    Shape("jewel", "M0 36 H13 L8.5 43 L13 50 H0Z", twin=False),
    Shape("gold", "M0 33 H1.5 V106 H0"),
    Shape("steel", "M0 19 Q6 29 1.5 34 H0"),
]
ROSE = [
    *_STEM,
    Dots("jewel", 4.3, [(0, 42.5), (5.2, 46.3), (3.2, 52.4)]),
    Dots("linen", 3.8, [(0, 48)]),
    Dots("gold", 2, [(0, 48)]),
]
TULIP = [
    *_STEM,
    Shape("gold", "M0 37 C5 41 6 48 0 55"),
    Shape("jewel", "M0 56 C-1 48 2 42 8 39.5 C7 46 10 55 0 56Z"),
]
