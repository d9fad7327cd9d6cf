"""Small views of the table that explain the game, dealt from the default deck.

A card is written as its rank and the first letter of its suit: "10h", "Qs".
"""

import math

from art.cards import blank
from art.cards.decks import LARGE_PRINT
from art.cards.face import Card
from art.controls.surfaces import FELT, GOLD, cast_shadow, inner_edge, picture
from art.lettering import text
from art.paint import fill, placed, radial, soft_shadow, stroke
from art.palette import BLACK, WHITE, alpha, lighter
from art.shapes import path, rounded_rect
from art.suits import Suit

SUITS = {"c": Suit.CLUBS, "s": Suit.SPADES, "h": Suit.HEARTS, "d": Suit.DIAMONDS}
RANKS = "A 2 3 4 5 6 7 8 9 10 J Q K".split()
FAN_STEP = 0.47  # of a card's width

# A game under way. The red 2 can go home, and the king is in the way of an ace.
FOUNDATIONS = ("Ah", "2s", "", "")
FREE_CELLS = ("Qc", "", "", "")
COLUMNS = ("2h", "Jd 4c 9h 6s", "5s 10c 9d 8s", "Kc 3d 7h", "6d Js 10h 9c", "10s 5h 4s 3h",
           "7s Ad Kh", "")


def felt(ctx, w, h, radius):
    rounded_rect(ctx, 0, 0, w, h, radius)
    fill(ctx, radial(w / 2, h / 2, 0.62 * w, lighter(FELT.light, 0.04), FELT.base), keep=True)
    ctx.clip_preserve()
    inner_edge(ctx, 1, alpha(WHITE, 0.18))


def _outline(ctx, x, y, width):
    height = width * blank.HEIGHT / blank.WIDTH
    rounded_rect(ctx, x - width / 2, y - height / 2, width, height, width * 0.08)


def card(ctx, name, x, y, width, degrees=0, lit=False):
    """Draws a card centred on (x, y)."""
    face = Card(LARGE_PRINT, RANKS.index(name[:-1]) + 1, SUITS[name[-1]])
    with placed(ctx, x, y, degrees=degrees):
        _outline(ctx, 0, 0, width * 0.97)
        cast_shadow(ctx, blur=width / 40, drop=0, opacity=0.5)
        if lit:
            cast_shadow(ctx, blur=width / 9, drop=0, opacity=1, tint=GOLD.light)
            stroke(ctx, GOLD.base, width / 9)
        ctx.new_path()
        with placed(ctx, scale=width / blank.WIDTH):
            ctx.translate(-blank.WIDTH / 2, -blank.HEIGHT / 2)
            face.paint(ctx, blank.WIDTH, blank.HEIGHT)


def column(ctx, names, x, y, width):
    for row, name in enumerate(names.split()):
        card(ctx, name, x, y + row * FAN_STEP * width, width)


def slot(ctx, x, y, width, letter=""):
    _outline(ctx, x, y, width * 0.96)
    fill(ctx, alpha(BLACK, 0.18), keep=True)
    inner_edge(ctx, width / 32, alpha(WHITE, 0.45))
    if letter:
        text(ctx, letter, x, y, width * 0.6, alpha(WHITE, 0.45))


def arrow(ctx, start, via, end, weight=4.5):
    """A gold curve from `start`, bent towards `via`, with its head at `end`."""
    heading = math.degrees(math.atan2(end[1] - via[1], end[0] - via[0]))
    with soft_shadow(ctx, 1.2, (0, 0.6), alpha(BLACK, 0.8)):
        for colour, extra in ((GOLD.deep, 1.6), (GOLD.base, 0)):
            path(ctx, "M{} {} Q{} {} {} {}".format(*start, *via, *end))
            stroke(ctx, colour, weight + extra)
            with placed(ctx, *end, weight, heading):
                path(ctx, "M-0.8 -1.6 L1.9 0 L-0.8 1.6 Z")
            fill(ctx, colour, keep=True)
            stroke(ctx, colour, 1 + extra)


def column_places(w):
    """The middles of the eight columns across a picture `w` wide."""
    return [6 + (w - 12) / 8 * (place + 0.5) for place in range(8)]


def table(ctx, w, h, width):
    """The whole table in portrait, with the two moves that leave the columns."""
    felt(ctx, w, h, 10)
    xs = column_places(w)
    for place, name in enumerate(FOUNDATIONS + FREE_CELLS):
        x = xs[place] + (-1 if place < 4 else 1) * (2 - abs(place - 3.5) * 0.55) * width / 19
        places(ctx, [x], [name], width, "A" if place < 4 else "")
    columns_and_moves(ctx, w, width, COLUMNS, home=xs[0], cell=xs[7])


# The second page's captions stand over the top row, 117 points above the middle of its 340-point picture:
# from its left edge, FreeCell names the foundations at 75 and the free cells at 245, Klondike the
# foundations at 245 (each caption starts there), Spider and Pyramid the free cells ending at the right edge.
# Each group has an empty place to tell it by. FreeCell, Spider and Pyramid show the top row as the table
# lays it, foundations first; Klondike's caption starts over the table's free cells and runs to the edge,
# so that picture shows two foundations there, alone.
SECOND_PAGE_WIDTH = 340
GAP = 2  # between the places of a group
# The Spider and Pyramid tables start with one free cell. Their caption, whose middle lies between 291
# ("Freie Zellen") and 321 points ("空当") from the left, stands over it in every language.
LONE_CELL = 306.5


def places(ctx, xs, names, width, letter=""):
    """Places of the top row, a card or an empty place each; answers their middles."""
    for x, name in zip(xs, names):
        if name:
            card(ctx, name, x, 0.92 * width, width)
        else:
            slot(ctx, x, 0.92 * width, width, letter)
    return xs


def group(ctx, left, names, width, letter=""):
    """The top row's places from `left`; answers their middles."""
    return places(ctx, [left + width / 2 + (width + GAP) * place for place in range(len(names))], names,
                  width, letter)


def columns_and_moves(ctx, w, width, columns, home=None, cell=None):
    """Below the top row: a red 2 goes home onto its ace at `home`, and the king in the way of an ace waits
    in the free cell at `cell`, each when the top row shows where it goes."""
    top, below = 0.92 * width, 2.7 * width
    xs = column_places(w)
    for x, names in zip(xs, columns):
        if names:
            column(ctx, names, x, below, width)
        else:
            slot(ctx, x, below, width)
    if home is not None:
        x = xs[columns.index("2h")]
        card(ctx, "2h", x, below, width, lit=True)
        if abs(home - x) < width / 2:
            arrow(ctx, *((x, below - rise * width) for rise in (0.72, 1, 1.3)), width / 9)
        else:
            arrow(ctx, (x + 0.1 * width, below - 0.75 * width), (x + 0.2 * width, top),
                  (home - 0.62 * width, top), width / 9)
    if cell is not None:
        x = xs[[names.split()[-1] if names else "" for names in columns].index("Kh")]
        third = below + 2 * FAN_STEP * width
        card(ctx, "Kh", x, third, width, lit=True)
        arrow(ctx, (x + 0.62 * width, third), (xs[7] + 0.2 * width, third - 0.2 * width),
              (cell, top + 0.3 * width), width / 9)


def foundations_and_cells(ctx, w, h, width):
    felt(ctx, w, h, 10)
    homes = group(ctx, 75, FOUNDATIONS, width, "A")
    columns_and_moves(ctx, w, width, COLUMNS, homes[0], group(ctx, 245, FREE_CELLS[:2], width)[-1])


def foundations_only(ctx, w, h, width):
    """Only two foundations fit beside their caption; the red 2 stands under them."""
    felt(ctx, w, h, 10)
    columns = ("Jd 4c 9h 6s", "5s 10c 9d 8s", "Kc 3d 7h", "6d Js 10h 9c", "2h", "10s 5h 4s 3h",
               "7s Ad Kh", "")
    columns_and_moves(ctx, w, width, columns, home=group(ctx, 245, ("Ah", ""), width, "A")[0])


def foundations_and_lone_cell(ctx, w, h, width):
    """The foundations above the first four columns, as on the table, and the one free cell at the right."""
    felt(ctx, w, h, 10)
    homes = places(ctx, column_places(w)[:4], FOUNDATIONS, width, "A")
    columns_and_moves(ctx, w, width, COLUMNS, homes[0], places(ctx, [LONE_CELL], [""], width)[0])


def stacking(ctx, w, h):
    """A red 7 is carried to a black 8."""
    felt(ctx, w, h, 10)
    column(ctx, "10c 9d 8s", 58, 66, 66)
    column(ctx, "Kd Qc Jh", 282, 66, 66)
    column(ctx, "4s", 186, 66, 66)
    card(ctx, "7h", 178, 138, 66, degrees=-7, lit=True)
    arrow(ctx, (138, 166), (112, 172), (92, 156), 6)


def run_to_empty_column(ctx, w, h):
    felt(ctx, w, h, 10)
    column(ctx, "9s 8h", 70, 48, 52)
    arrow(ctx, (116, h / 2), (160, h / 2 - 22), (204, h / 2), 6)
    slot(ctx, w - 70, h / 2, 56)


def building_up(ctx, w, h):
    """One suit, from the ace to the king."""
    felt(ctx, w, h, 10)
    for place, name in enumerate(("Ah", "2h", "3h", "4h")):
        card(ctx, name, 48 + 32 * place, h / 2, 62)
    arrow(ctx, (190, h / 2), (205, h / 2), (220, h / 2), 6)
    card(ctx, "Kh", w - 48, h / 2, 62, lit=True)


def flying_home(ctx, w, h):
    flight = (("9h", 33, 58, -26), ("10h", 69, 43, -15), ("Jh", 107, 37, -3), ("Qh", 145, 41, 10))
    for name, x, y, degrees in flight:
        card(ctx, name, x, y, 38, degrees)
    card(ctx, "Kh", 191, 54, 44, lit=True)
    arrow(ctx, (66, 87), (104, 70), (146, 84), 3)


def variant(ctx, w, h, columns):
    """The easy variant shows columns that are already in order."""
    felt(ctx, w, h, 8)
    for place, names in enumerate(columns):
        column(ctx, names, w / 2 + 37 * (place - 1), 29, 32)


def jobs():
    return [
        picture("TutNew_1", 340, 200, stacking),
        # The game asks for one name and gets its edition's picture (see Files::setVariant).
        picture("TutNew_2", SECOND_PAGE_WIDTH, 200, foundations_and_cells, 37),
        picture("TutNew_2~klondike", SECOND_PAGE_WIDTH, 200, foundations_only, 37),
        *(picture(f"TutNew_2~{edition}", SECOND_PAGE_WIDTH, 200, foundations_and_lone_cell, 37)
          for edition in ("spider", "pyramid")),
        picture("TutorialImage", 400, 236, table, 44),
        picture("Help_1", 325, 120, run_to_empty_column),
        picture("Help_2", 325, 120, building_up),
        picture("autoCompleteImage", 224, 96, flying_home),
        picture("gameVarianteOne", 124, 82, variant, ("2d Ks 7h", "Ac 9c Qd", "5h 3s 10s")),
        picture("gameVarianteTwo", 124, 82, variant, ("Ks Qh Jc", "9d 8s 7h", "3c 2d As")),
    ]
