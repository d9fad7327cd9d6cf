"""What is printed on the paper before anything else."""

import random

from art.cards import blank
from art.cards.blank import HEADER, HEIGHT, MIDDLE_X, MIDDLE_Y, WIDTH
from art.cards.pips import GILT
from art.cards.spots import CENTRE_Y
from art.paint import clipped, fill, flood, radial, stroke, vertical
from art.palette import GOLD_LIGHT, WHITE, alpha, darker, lighter, mix, rgb
from art.shapes import circle, path, polar, polyline, rounded_rect, star


def sheen(ctx, card):
    paper = card.deck.paper
    flood(ctx, vertical(HEADER, HEIGHT, paper, mix(paper, rgb("#d9d2bf"), 0.3)))


def aged(ctx, card):
    paper = card.deck.paper
    flood(ctx, radial(MIDDLE_X, MIDDLE_Y, 95, (0.5, paper), (1, mix(paper, rgb("#b98d4a"), 0.4))))
    blank.outline(ctx, 3.5)
    stroke(ctx, rgb("#8c6a36", 0.7), 0.6)


def tinted(ctx, card):
    flood(ctx, vertical(0, HEIGHT, mix(WHITE, card.ink, 0.04), mix(WHITE, card.ink, 0.2)))


def panel(ctx, card):
    rounded_rect(ctx, 5, HEADER, WIDTH - 10, HEIGHT - HEADER - 5, 5)
    fill(ctx, mix(card.deck.paper, card.ink, 0.07))


def blocks(ctx, card):
    """A quarter circle in a different corner for each suit."""
    corner = list(card.deck.inks).index(card.suit)
    ctx.rectangle(0, HEADER, WIDTH, HEIGHT)
    with clipped(ctx):
        flood(ctx, darker(card.deck.paper, 0.07))
        circle(ctx, WIDTH * (corner % 2), HEADER if corner // 2 else HEIGHT, WIDTH)
        fill(ctx, rgb("#f7d774") if card.suit.is_red else rgb("#a9cbe6"))


def sunburst(ctx, card):
    """Gilt rays in a frame with stepped corners."""
    frame = f"M6 {HEADER + 6} H12 V{HEADER} H92 V{HEADER + 6} H98 V137 H92 V143 H12 V137 H6Z"
    path(ctx, frame)
    stroke(ctx, GILT, 1.2, keep=True)
    with clipped(ctx):
        for degrees in range(0, 360, 6):
            start = 40 if degrees % 12 else 34
            polyline(ctx, [polar(MIDDLE_X, CENTRE_Y, reach, degrees) for reach in (start, 75)])
        stroke(ctx, GILT, 0.6)


def starry(ctx, card):
    flood(ctx, vertical(0, HEIGHT, lighter(card.deck.paper, 0.06), darker(card.deck.paper, 0.3)))
    chance = random.Random(f"{card.rank} {card.suit.value}")
    for _ in range(22):
        size = chance.uniform(0.8, 2.2)
        star(ctx, chance.uniform(7, WIDTH - 7), chance.uniform(HEADER, HEIGHT - 7), size, size / 3,
             points=4)
        fill(ctx, alpha(GOLD_LIGHT, chance.uniform(0.2, 0.6)))
    blank.outline(ctx, 2)
    stroke(ctx, GILT, 1.4)


def meadow(ctx, card):
    sky = rgb("#ffe3dc") if card.suit.is_red else rgb("#d9eef8")
    flood(ctx, vertical(HEADER - 14, HEIGHT - 40, card.deck.paper, sky))
    for hill, colour in (("M0 122 Q30 106 62 122 L104 140", "#d3eab9"),
                         ("M0 140 Q60 138 78 126 Q92 119 104 122", "#b7dc9b")):
        path(ctx, f"{hill} V149 H0Z")
        fill(ctx, rgb(colour))
