"""The painters of the pixel deck. In a bitmap, a row ends at a space and "." is clear."""

from art.cards.blank import HEIGHT, MIDDLE_X, WIDTH
from art.cards.figures import costumes
from art.cards.spots import CENTRE_Y
from art.paint import fill
from art.palette import mix
from art.suits import Suit

_GLYPHS = {
    "A": ".####. ##..## ##..## ###### ##..## ##..## ##..##",
    "2": ".####. ##..## ....## ..###. .##... ##.... ######",
    "3": "#####. ....## ....## .####. ....## ....## #####.",
    "4": "##..## ##..## ##..## ###### ....## ....## ....##",
    "5": "###### ##.... #####. ....## ....## ##..## .####.",
    "6": ".####. ##.... ##.... #####. ##..## ##..## .####.",
    "7": "###### ....## ...##. ...##. ..##.. ..##.. ..##..",
    "8": ".####. ##..## ##..## .####. ##..## ##..## .####.",
    "9": ".####. ##..## ##..## .##### ....## ....## .####.",
    "10": ".##..####. ###.##..## .##.##..## .##.##..## .##.##..## .##.##..## .##..####.",
    "J": "..#### ....## ....## ....## ##..## ##..## .####.",
    "Q": ".####.. ##..##. ##..##. ##..##. ##.###. ##..##. .###.##",
    "K": "##..## ##.##. ####.. ###... ####.. ##.##. ##..##",
}

# Pips and figures give their left half, up to and including the middle column.
_PIPS = {
    Suit.CLUBS: "....## ...### ...### ....## .##..# ####.# ###### ####.# .##..# ....## ...###",
    Suit.SPADES: ".....# ....## ...### ..#### .##### ###### ###### ###### .###.# ....## ...###",
    Suit.HEARTS: ".###.. #####. ###### ###### ###### ###### .##### ..#### ...### ....## .....#",
    Suit.DIAMONDS: ".....# ....## ...### ..#### .##### ###### .##### ..#### ...### ....## .....#",
}
_FIGURES = {
    13: "....g...g..g ....gg.ggg.g ....gggggggg ....ggjggcgj ....gggggggg ....thhsssss "
        "....thsttsss ....thswksss ....thswksss ....thbssssb ...tthhsthhh ...thhhthhhl "
        "...tthhhhhhh ..wwwthhhhhh .wwkwwthhhhh rwwwwkwthhhh rrrwwwwwtthh rrrrrrwwcctt "
        "rrgrrrwkcccg rrrrrrwwccgj rrrrgrwwcccg rrrrrrkwcccc",
    12: "...........g .......g..gg .......ggggj ......hggggg .....hhhhhhh ....hhhhhhhs "
        "....hhhhssss ....hhskksss ....hhswksss ....hhssssss ....hhbbsssb ...hhgssssll "
        "...hhhhssssl ...hhhhtssss ..hhhhhttbbb ..hhrrrsgsss .rrrrrrwsggg rrrrrrgwwssj "
        "rrgrrrgcwwww rrrrrrrgcccc rrrrgrrgcccg rrrrrrrrgccc",
    11: "............ ........rrrr ......rrrrrr ....rrrrrrrr ....rrrrrrrr .....ggggggj "
        ".....hhhhhhh ....hhssssss ....hhswksss ....hhswksss ....hhbssssb ....hhssslss "
        "...hhhhsssll ...hhh..ssss .......wwbbb ...rrgwwwwss .rgrrgcwwwcc rrgrrgcccccg "
        "rrgrrgcccccc rrgrrgcccccg rrgrrgcccccc rrgrrgcccccg",
}
_ROLES = {"g": "gold", "j": "jewel", "c": "cloak", "r": "robe", "h": "hair", "t": "strand",
          "s": "skin", "b": "blush", "w": "white", "k": "line", "l": "lips"}


def header(ctx, card):
    _bitmap(ctx, _GLYPHS[card.label].split(), 7, 7, 4.5, {"#": card.ink})
    _centred(ctx, _PIPS[card.suit], WIDTH - 23, 23, 3, {"#": card.ink})


def ground(ctx, card):
    """A dithered fade towards the foot of the card."""
    cell = 4
    for row in range(26):
        for column in range(WIDTH // cell):
            checker, sparse = (row + column) % 2 == 0, row % 2 == column % 2 == 0
            if row < 12 or (row < 19 and checker) or sparse:
                ctx.rectangle(column * cell, HEIGHT - (row + 1) * cell, cell, cell)
    fill(ctx, mix(card.deck.paper, card.ink, 0.13))


def number(ctx, card):
    shadow = mix(card.deck.paper, card.ink, 0.4)
    _centred(ctx, _PIPS[card.suit], MIDDLE_X + 3, CENTRE_Y + 3, 6, {"#": shadow})
    _centred(ctx, _PIPS[card.suit], MIDDLE_X, CENTRE_Y, 6, {"#": card.ink})


def court(ctx, card):
    colours = costumes.full_colour(card).colours
    figure, y = _FIGURES[card.rank], HEIGHT - 44
    for dx, dy in ((-1.5, 0), (1.5, 0), (0, -1.5)):
        _centred(ctx, figure, MIDDLE_X + dx, y + dy, 4, dict.fromkeys(_ROLES, colours["line"]))
    _centred(ctx, figure, MIDDLE_X, y, 4, {key: colours[role] for key, role in _ROLES.items()})


def _centred(ctx, half, x, y, cell, colours):
    rows = [row + row[-2::-1] for row in half.split()]
    _bitmap(ctx, rows, x - len(rows[0]) * cell / 2, y - len(rows) * cell / 2, cell, colours)


def _bitmap(ctx, rows, left, top, cell, colours):
    for key, colour in colours.items():
        for y, row in enumerate(rows):
            for x in (x for x, mark in enumerate(row) if mark == key):
                ctx.rectangle(left + x * cell, top + y * cell, cell, cell)
        fill(ctx, colour)
