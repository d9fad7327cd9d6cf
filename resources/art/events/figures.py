"""The characters and buildings of the postcards, each drawn with its foot at the origin."""

from art.events.emblems import FESTIVE
from art.paint import both_sides, clipped, linear, placed, turns
from art.palette import darker
from art.scenery.props import lit_window
from art.shapes import path, polygon
from art.sketch import (across, box, colour, disc, down, fill, flood, glow, line, oval, rounded,
                        shape)


def snowman(ctx):
    oval(ctx, 10, -1, 46, 7, "#5c8cc450")
    line(ctx, "M-22-68 L-52-86 M-43-81 L-46-93 M-43-81 L-56-78 M22-68 L52-76 M44-74 L52-86 "
              "M44-74 L55-68", "#6b4428", 2.6)
    snow = [*map(colour, ("#ffffff", "#f4f9ff", "#9cbce4"))]
    for y, radius in ((-28, 33), (-66, 25), (-100, 19)):
        disc(ctx, 0, y, radius, linear(-radius, y - radius, radius * 0.7, y + radius, *snow))
    shape(ctx, "M7-82 L19-84 L24-56 L12-54Z", "#b82832")
    line(ctx, "M-16-85 Q0-77 16-85", "#e03c40", 8)
    line(ctx, "M12-62 L22-64 M11-68 L21-70", "#ffffffc0", 1.6)
    for coal in ((-7, -105, 2.2), (6, -105, 2.2), (-1, -68, 2.4), (-1, -56, 2.4), (-1, -36, 2.6),
                 (-8, -93, 1), (-4, -90.6, 1), (1, -90, 1), (6, -91, 1), (9, -94, 1)):
        disc(ctx, *coal, "#28303e")
    shape(ctx, "M0-102 L-19-97 L0-96 Q3-99 0-102Z", "#f5821e")
    with placed(ctx, 3, -114, degrees=9):
        box(ctx, -13, -24, 26, 24, across(-13, 13, "#454e62", "#1e2430"), 3)
        box(ctx, -13, -8, 26, 5, "#e03c40")
        box(ctx, -21, -3, 42, 4.5, "#28303e", 2)


def floodlight(ctx):
    line(ctx, "M0 0 V-62", "#8290b0", 2.4)
    glow(ctx, 0, -68, 46, "#dceaffc0")
    box(ctx, -15, -77, 30, 17, "#5a6888", 2)
    for lamp in range(8):
        disc(ctx, -10.5 + 7 * (lamp % 4), -72 + 7 * (lamp // 4), 2.9, "#ffffff")


def _arch(ctx, x, width, height, paint):
    with placed(ctx, x):
        half, spring = width / 2, width * 0.7 - height
        shape(ctx, f"M{-half} 0 V{spring} Q{-half} {spring - half} 0 {-height} "
                   f"Q{half} {spring - half} {half} {spring} V0Z", paint)


def _dome(ctx, x, y, scale):
    with placed(ctx, x, y, scale):
        line(ctx, "M0-48 V-60", "#d8962c", 1.8)
        disc(ctx, 0, -54, 2.4, "#d8962c")
        shape(ctx, "M-20 0 C-38-26-10-36 0-50 C10-36 38-26 20 0Z",
              across(-26, 26, "#fffaf0", "#ffe8d4", "#e0a8a0"))
        box(ctx, -22, -2, 44, 5, "#e8ac48", 1.5)


def palace(ctx):
    wall = down(-80, 0, "#fff0dc", "#f2bca4")
    _dome(ctx, 0, -67, 0.85)
    for _ in both_sides(ctx):
        _dome(ctx, 52, -47, 0.42)
        box(ctx, 0, -45, 82, 45, down(-45, 0, "#f8d8c0", "#e4a494"))
        box(ctx, 0, -46, 82, 3, "#e8ac48")
        box(ctx, 77, -56, 24, 56, across(77, 101, "#fff0dc", "#e4a494"))
        line(ctx, "M76-27 H102 M74-56 H104", "#e8ac48", 2.4)
        _dome(ctx, 89, -58, 0.5)
        for y in (-5, -32):
            with placed(ctx, 0, y):
                _arch(ctx, 89, 11, 18, "#a04878")
        for x in (39, 54, 69):
            for y in (0, -22):
                with placed(ctx, 0, y - 2):
                    _arch(ctx, x, 9, 16, "#a04878")
    box(ctx, -28, -65, 56, 65, wall)
    _arch(ctx, 0, 40, 57, "#e8ac48")
    _arch(ctx, 0, 34, 52, down(-52, 0, "#6c2c70", "#b84880"))


def wind_turbine(ctx, degrees):
    shape(ctx, "M-2.6 0 L-1.2-64 H1.2 L2.6 0Z", across(-3, 3, "#ffffff", "#c4d6e4"))
    with placed(ctx, 0, -64, degrees=degrees):
        for _ in turns(ctx, 3):
            shape(ctx, "M-1 0 L-0.6-34 Q5-10 1 0Z", "#ffffff")
        disc(ctx, 0, 0, 2.6, "#dce8f0")


def whale(ctx):
    """Drawn about its middle."""
    shape(ctx, "M72-26 Q52-30 48-50 Q68-50 76-38 Q86-52 104-48 Q98-28 82-25Z", "#23508e")
    path(ctx, "M-88 0 C-88-36-40-42-4-28 C30-14 66 2 72-30 H82 C86 16 40 38-24 36 "
              "C-62 35-88 24-88 0Z")
    with clipped(ctx):
        flood(ctx, down(-38, 36, "#3c78bc", "#1f4884"))
        shape(ctx, "M-90 4 Q-60 16-40 10 Q0 28 60 18 V40 H-90Z", "#d8eef8")
        line(ctx, "M-84 13 Q-50 27-6 24 M-78 21 Q-46 32 0 30", "#9cc4e0", 1)
        for spot in ((-30, -24, 2.4), (-20, -19, 1.6), (-12, -23, 2), (-2, -16, 1.4)):
            disc(ctx, *spot, "#ffffff40")
    line(ctx, "M-87 4.5 Q-60 16-42 9", "#16335e", 1.4)
    shape(ctx, "M-24 14 Q-18 44 10 50 Q8 28-4 16Z", "#1c4078")
    disc(ctx, -45, -1, 3.2, "#0c1c38")
    disc(ctx, -46, -2, 1.1, "#ffffff")


def parasol(ctx):
    line(ctx, "M0 0 V-78", "#8a5c38", 2.2)
    for reach, tone in ((44, "#ee4c44"), (27, "#fffaf0"), (9, "#ee4c44")):
        shape(ctx, f"M{-reach}-50 Q{-reach * 0.8}-74 0-75 Q{reach * 0.8}-74 {reach}-50 "
                   f"Q0-55 {-reach}-50Z", tone)


def campfire(ctx):
    glow(ctx, 0, -12, 78, "#ff9c38b0")
    for _ in both_sides(ctx):
        line(ctx, "M-18 3 L16-5", "#5a301c", 6)
    for scale, tone in ((1, "#f4581c"), (0.72, "#ffa428"), (0.42, "#fff0a0")):
        with placed(ctx, 0, -2, scale):
            shape(ctx, "M0 0 C-20 0-19-18-11-28 Q-10-21-6-20 Q-9-36 3-48 Q3-34 10-27 Q13-29 13-33 "
                       "C21-20 20 0 0 0Z", tone)


def camper(ctx, jacket, hair):
    """Sits on a log, facing right, toasting a marshmallow."""
    disc(ctx, -2, -6, 7, "#5a301c")
    disc(ctx, -2, -6, 4.5, "#b07c48")
    line(ctx, "M-1-16 L13-17 L16-2 H20", "#5068a8", 6.5)
    line(ctx, "M-1-18 L1-33", across(-8, 8, darker(colour(jacket), 0.4), jacket), 13)
    line(ctx, "M15-27 L44-38", "#d8b080", 1)
    line(ctx, "M41-37 L44-38", "#fffaf0", 4)
    line(ctx, "M2-33 L8-25 L15-27", darker(colour(jacket), 0.15), 4.5)
    disc(ctx, 17, -27.5, 2.4, "#f0b484")
    disc(ctx, 3, -47, 7.5, "#f0b484")
    shape(ctx, "M10.5-50 C8-60-8-58-6-44 Q-4-39-1-41 Q3-45 2-49 Q6-48 10.5-50Z", hair)
    disc(ctx, 7, -46.5, 0.9, "#38201c")


def marquee(ctx, tone):
    line(ctx, "M0-54 V-68", "#fff4dc", 1.2)
    shape(ctx, "M0-68 L12-64.5 L0-61Z", "#ffc628")
    for stripe in range(7):
        paint, x = "#fff4dc" if stripe % 2 else tone, -35 + 10 * stripe
        box(ctx, x * 0.92, -26, 9.4, 26, darker(colour(paint), 0.16))
        shape(ctx, f"M0-56 Q{x * 0.4}-38 {x}-28 Q{x + 5}-18 {x + 10}-28 Q{x * 0.4 + 4}-38 0-56Z",
              paint)
    shape(ctx, "M0-22 Q-3-8-11 0 H11 Q3-8 0-22Z", down(-22, 0, "#6c3020", "#ffc860"))


def bunting(ctx, width, sag):
    """Hangs from the origin to (width, 0)."""
    line(ctx, f"M0 0 Q{width / 2} {2 * sag} {width} 0", "#fff4dc", 0.8)
    for flag, x in enumerate(range(2, width - 10, 15)):
        left, right = (4 * sag * at / width * (1 - at / width) for at in (x, x + 12))
        tip = (x + 6 - (right - left) / 2, (left + right) / 2 + 14)
        polygon(ctx, [(x, left), (x + 12, right), tip])
        fill(ctx, FESTIVE[flag % len(FESTIVE)])


def haunted_house(ctx):
    shape(ctx, "M-40 6 L-43-38 H-51 L-34-64 L-33-78 H-26 L-27-64 H-12 L-13-78 H-20 Q-4-96 4-124 "
               "Q8-96 23-76 H16 L15-50 L32-58 L53-32 H45 L42 6Z", "#1a1030")
    for x, y, height in ((-29, -26, 12), (30, -22, 12), (1.5, -66, 11), (1, -42, 11)):
        lit_window(ctx, x, y, 8, height)
    _arch(ctx, 0, 13, 22, "#f59a30")


def bat(ctx):
    for _ in both_sides(ctx):
        shape(ctx, "M-0.2-3 L2.5-7 L3-2 Q8-2 11-8 Q19-5 21 2 Q16-1 13 4 Q9 1 6 6 Q3 3-0.2 8Z",
              "#1a1030")


def barn(ctx):
    box(ctx, 28, -52, 18, 52, across(28, 46, "#dcd4c4", "#9c948c"))
    shape(ctx, "M27-52 C27-66 47-66 47-52Z", "#7c6c6c")
    shape(ctx, "M-30 0 V-30 L-20-47 L0-56 L20-47 L30-30 V0Z", down(-56, 0, "#c83c2c", "#982820"))
    line(ctx, "M-32-28 L-21-48 L0-57 L21-48 L32-28", "#fff0dc", 3)
    line(ctx, "M-12 0 V-24 H12 V0 L-12-24 M12-24 L-12 0 M-4-42 H4 V-34 H-4Z", "#fff0dc", 1.8)


def turkey(ctx):
    oval(ctx, 0, 0, 36, 5, "#00000030")
    for scale, spread, *tones in ((1, 110, "#b8341e", "#d8561e"), (0.78, 99, "#f08c24", "#f8b434")):
        for feather, degrees in enumerate(range(-spread, spread + 1, 22)):
            with placed(ctx, 0, -42, scale, degrees):
                shape(ctx, "M0 0 C-22-44-12-66 0-68 C12-66 22-44 0 0Z", tones[feather % 2])
                line(ctx, "M0-20 V-60", "#ffffff38", 1)
    for _ in both_sides(ctx):
        line(ctx, "M9-16 V-2 M3 1 L9-2 L16 1 M9-2 V2", "#f0a028", 2.6)
    disc(ctx, 0, -38, 26, rounded(0, -38, 26, "#7c4626"))
    for _ in both_sides(ctx):
        shape(ctx, "M19-52 Q36-42 27-22 Q14-30 19-52Z", "#562c18")
    shape(ctx, "M-10-44 Q-6-58-11-68 C-16-88 16-88 11-68 Q6-58 10-44 Q0-34-10-44Z", "#b07440")
    for _ in both_sides(ctx):
        disc(ctx, 4.8, -73, 3.8, "#ffffff")
        disc(ctx, 4.2, -72.6, 2, "#281810")
    shape(ctx, "M1-68 Q9-60 5-54 Q-2-54 1-68Z", "#e02c2c")
    shape(ctx, "M-4.5-68 Q0-71 4.5-68 L0-61Z", "#ffc030")


def town_house(ctx, floors, tone):
    eaves = -22 * floors - 20
    shape(ctx, f"M-22 0 V{eaves} L0 {eaves - 26} L22 {eaves} V0Z",
          down(eaves - 26, 0, darker(colour(tone), 0.35), tone))
    line(ctx, f"M-23 {eaves + 1} L0 {eaves - 26} L23 {eaves + 1}", "#dce6fa", 4)
    for floor in range(floors):
        for x in (-10, 10):
            lit_window(ctx, x, -32 - 22 * floor, 8, 12)
    disc(ctx, 0, eaves - 8, 3, "#ffd878")
    _arch(ctx, 0, 11, 19, "#301c28")


def paper_lantern(ctx):
    """Drawn about its middle."""
    glow(ctx, 0, 2, 28, "#ffa038a0")
    shape(ctx, "M-6 11 C-14-6-10-13 0-13 C10-13 14-6 6 11Z", down(-13, 11, "#f0702c", "#ffdc78"))
    oval(ctx, 0, 11, 6, 2, "#fffad8")


def gift(ctx, paper, ribbon):
    box(ctx, -13, -22, 26, 22, down(-22, 0, darker(colour(paper), 0.25), paper), 1)
    box(ctx, -15, -26, 30, 7, paper, 1)
    box(ctx, -2.5, -26, 5, 26, ribbon)
    for _ in both_sides(ctx):
        line(ctx, "M0-27 C4-39 17-31 0-27", ribbon, 2.2)
