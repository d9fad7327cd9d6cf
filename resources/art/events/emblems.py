"""The symbol of each event. All are drawn about the origin, within a radius of 50."""

from art.paint import both_sides, clipped, placed, radial, turns
from art.shapes import circle, path, polar, star
from art.sketch import (across, box, colour, disc, down, fill, flood, glow, line, oval, rounded,
                        shape, stroke)
from art.suits import Suit, pip

FESTIVE = ("#f0428c", "#ffc628", "#22b8e0", "#7bd03c", "#a558e8", "#ff7f2a")


def put(ctx, emblem, x, y, radius, degrees=0):
    with placed(ctx, x, y, radius / 50, degrees):
        emblem(ctx)


def snowflake(ctx):
    for _ in turns(ctx, 6):
        line(ctx, "M0-12 V-46 M-10-41 L0-32 L10-41 M-12-29 L0-19 L12-29 M0-12 L10.4-6",
             "#f2faff", 5)


def football(ctx):
    with placed(ctx, degrees=-38):
        path(ctx, "M-50 0 C-34-40 34-40 50 0 C34 40-34 40-50 0Z")
        with clipped(ctx):
            flood(ctx, down(-30, 30, "#c9773a", "#9a4c22", "#682e14"))
            for _ in both_sides(ctx):
                line(ctx, "M27-28 Q34 0 27 28", "#fdf4e4", 6)
            line(ctx, "M-50 0 Q0-12 50 0", "#4c200c", 1.5)
        line(ctx, "M-17-6 H17 M-12-12 V0 M-4-12 V0 M4-12 V0 M12-12 V0", "#fdf4e4", 3.2)


def heart(ctx):
    pip(ctx, Suit.HEARTS, 0, 5, 86)
    fill(ctx, rounded(0, 0, 46, "#e8234a"))
    line(ctx, "M-31-12 Q-31-26-19-27", "#ffffffb0", 5)


def powder_bowl(ctx, tones=FESTIVE[:3]):
    for x, y, tone in zip((0, -19, 19), (-16, 0, 0), tones):
        with placed(ctx, x, y):
            shape(ctx, "M-24 22 V8 Q-12-4-6-17 Q0-27 6-17 Q12-4 24 8 V22Z"
                  if y else "M-23 9 Q-12-4-6-15 Q0-24 6-15 Q12-4 23 9Z", rounded(0, -4, 24, tone))
    shape(ctx, "M-44 9 H44 C42 30 26 38 15 40 L18 45 H-18 L-15 40 C-26 38-42 30-44 9Z",
          across(-44, 44, "#c8862a", "#ffdf86", "#d99a30", "#93591a"))
    box(ctx, -46, 6, 92, 6, "#ffe7a4", 3)
    for x in range(-28, 29, 14):
        disc(ctx, x, 24 - x * x / 240, 3, "#a02848")


def blossom(ctx):
    petal = radial(0, 0, 48, *map(colour, ("#f2608f", "#ffc2d6", "#fff2f6")))
    for _ in turns(ctx, 5):
        shape(ctx, "M0 0 C-24-14-23-39-7-48 L0-41 L7-48 C23-39 24-14 0 0Z", petal)
    for _ in turns(ctx, 5):
        line(ctx, "M0 0 V-19", "#c93468", 1.8)
        disc(ctx, 0, -20, 3, "#f7b92e")
    disc(ctx, 0, 0, 6, "#d83c72")


def globe(ctx):
    circle(ctx, 0, 0, 45)
    with clipped(ctx):
        flood(ctx, "#2f9be8")
        shape(ctx, "M-46-22 Q-30-46-10-42 Q-2-34-11-29 Q-8-20-19-16 Q-27-12-22-4 Q-10-5-3 5 "
                   "Q2 13-7 21 Q-11 34-17 41 Q-23 28-21 18 Q-31 8-26-1 Q-40-6-46-22Z "
                   "M12-34 Q22-48 48-26 V2 Q40 0 38 10 Q36 26 26 31 Q18 22 20 9 Q6 8 7-5 "
                   "Q11-15 24-13 Q28-19 19-20 Q8-22 12-34Z", "#74d04c")
        flood(ctx, radial(-14, -16, 66, *map(colour, ("#ffffff50", "#ffffff00", "#04204c80"))))


def clownfish(ctx):
    shape(ctx, "M22 0 Q36-22 46-17 Q51 0 46 17 Q36 22 22 0Z M-20-22 Q2-46 20-13Z "
               "M-10 22 Q6 42 16 14Z", "#e8601a")
    path(ctx, "M-47 2 C-36-34 8-32 31-6 V6 C8 32-34 32-47 2Z")
    with clipped(ctx):
        flood(ctx, down(-26, 26, "#ffab3c", "#f4701c"))
        for paint, width in (("#3a2018", 11), ("#fffaf0", 8)):
            line(ctx, "M-20-30 Q-9 0-20 30 M9-30 Q16 0 9 30", paint, width)
    shape(ctx, "M-7 5 Q7-1 5 15 Q-4 16-7 5Z", "#d85414")
    disc(ctx, -31, -5, 5.5, "#ffffff")
    disc(ctx, -32, -5, 3.3, "#20202c")
    line(ctx, "M-43 7 Q-38 11-33 9", "#9c3a10", 1.8)


def sun(ctx):
    for ray in turns(ctx, 12):
        shape(ctx, f"M-7-31 L0 {-44 if ray % 2 else -51} L7-31Z", "#ffc02c")
    disc(ctx, 0, 0, 29, down(-29, 29, "#fff08a", "#ffb424"))
    for _ in both_sides(ctx):
        shape(ctx, "M2-10 H23 C23 7 4 7 2-10Z M0-10 H27 V-7 H0Z", "#38304c")
    line(ctx, "M-10 12 Q0 21 10 12", "#b0541c", 3)


def tent(ctx):
    line(ctx, "M0-30 V-49", "#f4e6c8", 2)
    shape(ctx, "M1-50 L17-45 L1-39Z", "#ee4a44")
    shape(ctx, "M0-36 Q-18 2-42 28 H42 Q18 2 0-36Z", across(-42, 42, "#ffb640", "#ee6c28"))
    shape(ctx, "M0-14 Q-6 12-18 28 H18 Q6 12 0-14Z", down(-14, 28, "#5c2a1c", "#a04820"))
    for _ in both_sides(ctx):
        shape(ctx, "M0-14 Q6 12 18 28 L24 15 Q10 6 0-14Z", "#ffe0a0")
    line(ctx, "M-40 29 H40", "#4c9a48", 5)


def ferris_wheel(ctx):
    with placed(ctx, 0, -6):
        for _ in turns(ctx, 8):
            line(ctx, "M0 0 V-36", "#fff4dc", 2)
        for radius, width in ((36, 3), (21, 1.5)):
            circle(ctx, 0, 0, radius)
            stroke(ctx, "#fff4dc", width)
        line(ctx, "M-19 51 L0 0 L19 51 M-23 51 H23", "#ffd070", 4)
        for cabin in range(8):
            with placed(ctx, *polar(0, 0, 36, 45 * cabin)):
                tone = FESTIVE[cabin % 4]
                box(ctx, -5, 0, 10, 6, "#fff8e0")
                shape(ctx, "M-7 1 Q0-9 7 1Z M-7 4 H7 Q7 11 0 11 Q-7 11-7 4Z", tone)
        disc(ctx, 0, 0, 6, "#e8483c")


def pumpkin(ctx):
    shape(ctx, "M-6-26 Q-6-42 5-47 L12-41 Q5-37 6-26Z", "#5c8a30")
    for x, radius_x, radius_y in ((-25, 21, 31), (25, 21, 31), (-12, 20, 35), (12, 20, 35),
                                  (0, 14, 36)):
        oval(ctx, x, 5, radius_x, radius_y,
             radial(x * 0.9, -4, 44, *map(colour, ("#ffa630", "#f07c16", "#b8480c"))))


def jack_o_lantern(ctx):
    pumpkin(ctx)
    path(ctx, "M-28 0 L-18-17 L-8 0Z M28 0 L18-17 L8 0Z M-5 9 L0 1 L5 9Z "
              "M-31 11 L-17 16 L-13 22 L-8 17 H8 L13 22 L17 16 L31 11 Q24 31 6 33 L0 26 L-6 33 "
              "Q-24 31-31 11Z")
    fill(ctx, "#47180a")


def maple_leaf(ctx):
    half = "M-0.4-49 L9-32 L18-36 L14-9 L27-22 L31-13 L46-16 L41 1 L48 6 L25 22 L28 32 L-0.4 27Z"
    for _ in both_sides(ctx):
        shape(ctx, half, down(-48, 32, "#ffc038", "#f47a20", "#d8381c"))
    for _ in both_sides(ctx):
        line(ctx, "M0 22 L33-6 M0 22 L19 26 M0-8 L8-22", "#98300f", 1.8)
    line(ctx, "M0-32 V30 Q0 42-4 47", "#98300f", 3)


def candle(ctx):
    glow(ctx, 0, -27, 36, "#ffd060d0")
    shape(ctx, "M1-49 C4-38 11-33 10-24 C9-12-10-12-10-24 C-10-34-2-38 1-49Z",
          down(-48, -14, "#ffb030", "#fff6c0"))
    line(ctx, "M0-20 V-10", "#4a3020", 2)
    box(ctx, -15, -11, 30, 48, across(-15, 15, "#ee4c48", "#d82c34", "#981824"), 3)
    shape(ctx, "M-15-9 Q0-15 15-9 V2 Q11 7 8 1 Q6-3 3 0 V9 Q-1 15-4 9 V1 Q-10-4-15 1Z", "#ff8a7c")
    shape(ctx, "M-31 33 H31 Q24 45 0 45 Q-24 45-31 33Z", down(33, 45, "#ffe08a", "#b87c20"))


def christmas_tree(ctx):
    box(ctx, -5, 34, 10, 14, "#6c4224", 1)
    for y, scale in ((35, 1), (14, 0.78), (-7, 0.56)):
        with placed(ctx, 0, y, scale):
            shape(ctx, "M0-56 Q-14-20-37-4 Q-28 3-19-1 Q-10 5 0 1 Q10 5 19-1 Q28 3 37-4 "
                       "Q14-20 0-56Z", across(-34, 34, "#52c060", "#2c9648", "#17683a"))
            line(ctx, "M-22-13 Q2-6 17-22", "#ffe08a", 2)
    for x, y, tone in ((-22, 30, 0), (3, 31, 2), (22, 27, 1), (-9, 19, 1), (14, 8, 0), (-13, 9, 2),
                       (-2, -3, 0), (7, -11, 2), (-3, -21, 1)):
        disc(ctx, x, y, 3.1, rounded(x, y, 3.1, ("#f03c3c", "#ffc628", "#e8f4ff")[tone]))
    star(ctx, 0, -39, 11.5, 5)
    fill(ctx, down(-50, -30, "#fff2a0", "#ffbe28"))


def calendar_page(ctx):
    """Stands for no event in particular."""
    box(ctx, -34, -32, 68, 68, down(-32, 36, "#ffffff", "#dfe3e8"), 8)
    shape(ctx, "M-34-12 V-24 Q-34-32-26-32 H26 Q34-32 34-24 V-12Z", "#e0443c")
    line(ctx, "M-17-38 V-26 M17-38 V-26", "#f4e6c8", 6)
    star(ctx, 0, 13, 20, 9)
    fill(ctx, down(-7, 30, "#ffd44c", "#e89c1c"))
