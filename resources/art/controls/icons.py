"""One family of line icons, each drawn on a 24 x 24 grid in the current colour."""

import math

import cairo

from art.paint import placed, soft_shadow, use
from art.palette import BLACK, WHITE, alpha
from art.shapes import circle, path, rounded_rect, star

WEIGHT = 2.1


def draw(ctx, icon, x, y, size, tint=WHITE, lift=0.0):
    """Draws `icon` centred on (x, y); `lift` is the opacity of a soft shadow under it."""
    shade = alpha(BLACK, lift)
    with soft_shadow(ctx, size / 30, (0, size / 30), shade), placed(ctx, x, y, size / 24):
        ctx.translate(-12, -12)
        ctx.set_line_width(WEIGHT)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        use(ctx, tint)
        icon(ctx)


def five_star(ctx, x, y, radius):
    star(ctx, x, y, radius, 0.49 * radius)


def _line(ctx, data, weight=WEIGHT):
    path(ctx, data)
    ctx.set_line_width(weight)
    ctx.stroke()
    ctx.set_line_width(WEIGHT)


def _solid(ctx, data=""):
    """Fills the path and rounds its corners."""
    path(ctx, data)
    ctx.fill_preserve()
    _line(ctx, "", 1.3)


def _erase(ctx, margin=0.0):
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.set_line_width(2 * margin)
    ctx.stroke_preserve()
    ctx.fill()
    ctx.restore()


def _ring(ctx):
    circle(ctx, 12, 12, 10.6)
    ctx.stroke()


def _play_triangle(ctx):
    _solid(ctx, "M9.6 7.7 L16.6 12 L9.6 16.3 Z")


def play(ctx):
    _ring(ctx)
    _play_triangle(ctx)


def play_solid(ctx):
    _solid(ctx, "M7.5 4.5 L20 12 L7.5 19.5 Z")


def hint(ctx):
    _line(ctx, "M8.8 16.2 C8.8 13.4 5.2 12.6 5.2 8.2 C5.2 4.4 8.2 1.5 12 1.5"
               " C15.8 1.5 18.8 4.4 18.8 8.2 C18.8 12.6 15.2 13.4 15.2 16.2 Z")
    _line(ctx, "M9.2 19.5 L14.8 19.5 M10.8 22.6 L13.2 22.6")
    _line(ctx, "M8.6 8.2 C8.6 6.3 10.1 4.9 12 4.9", 1.4)


def undo(ctx):
    _line(ctx, "M3 8.5 L15 8.5 C18.6 8.5 21.5 11.3 21.5 14.8 C21.5 18.3 18.6 21 15 21 L8 21")
    _line(ctx, "M8.2 3 L2.6 8.5 L8.2 14")


def fast_forward(ctx):
    _solid(ctx, "M2.5 5 L11.5 12 L2.5 19 Z M13 5 L22 12 L13 19 Z")


def gear(ctx):
    for tooth in range(8):
        for offset, radius in ((-0.29, 8.0), (-0.16, 10.7), (0.16, 10.7), (0.29, 8.0)):
            angle = tooth * math.tau / 8 + offset
            ctx.line_to(12 + radius * math.sin(angle), 12 - radius * math.cos(angle))
    ctx.close_path()
    circle(ctx, 12, 12, 3.2)
    _line(ctx, "", 1.9)


def palette(ctx):
    _line(ctx, "M12 1.6 C6.2 1.6 1.6 6.2 1.6 12 C1.6 17.8 6.2 22.4 11.6 22.4"
               " C14.2 22.4 14.4 20.4 13.5 19 C12.4 17.2 13.4 15.6 15.4 15.6 L17.6 15.6"
               " C20.4 15.6 22.4 13.8 22.4 11 C22.4 5.8 17.8 1.6 12 1.6 Z")
    for x, y in ((6.3, 12.6), (8.3, 7.4), (13.4, 6.1), (17.6, 9.8)):
        circle(ctx, x, y, 1.65)
    ctx.fill()


def calendar(ctx):
    rounded_rect(ctx, 2.5, 4, 19, 18, 3)
    _line(ctx, "M2.5 9.3 L21.5 9.3 M7.5 1.6 L7.5 5.4 M16.5 1.6 L16.5 5.4")
    _line(ctx, "M8.2 15.6 L11 18.2 L15.8 13", 1.9)


def star_outline(ctx):
    five_star(ctx, 12, 13, 11.2)
    ctx.stroke()


def star_solid(ctx):
    five_star(ctx, 12, 13, 11.2)
    _solid(ctx)


def question(ctx):
    _ring(ctx)
    _line(ctx, "M8.7 9.3 C8.9 5.3 15.3 5.3 15.3 9.3 C15.3 11.6 12 11.5 12 13.9")
    circle(ctx, 12, 17.5, 1.35)
    ctx.fill()


def _padlock(ctx, shackle):
    _line(ctx, shackle, 2.4)
    rounded_rect(ctx, 3.5, 10, 17, 13, 3)
    ctx.fill()
    circle(ctx, 12, 15.3, 1.9)
    rounded_rect(ctx, 11.1, 15.3, 1.8, 4.4, 0.9)
    _erase(ctx)


def lock(ctx):
    _padlock(ctx, "M7.3 11 L7.3 7 C7.3 0.8 16.7 0.8 16.7 7 L16.7 11")


def unlock(ctx):
    _padlock(ctx, "M7.3 11 L7.3 6.2 C7.3 0.4 15.6 0 16.6 5.2")


def new_game(ctx):
    with placed(ctx, 8.4, 12.2, degrees=-14):
        rounded_rect(ctx, -6, -8.4, 12, 17, 2.2)
        _line(ctx, "", 1.8)
    with placed(ctx, 15, 12.4, degrees=8):
        rounded_rect(ctx, -7, -9.8, 14, 19.6, 2.6)
        _erase(ctx, 1.3)
        rounded_rect(ctx, -7, -9.8, 14, 19.6, 2.6)
        ctx.fill()
        ctx.rectangle(-3.8, -1, 7.6, 2)
        ctx.rectangle(-1, -3.8, 2, 7.6)
        _erase(ctx, 0.1)


def replay(ctx):
    ctx.arc(12, 12, 9, math.radians(-148), math.radians(165))
    _line(ctx, "M3 2.6 L3.4 8.4 L9.2 8.2", 2.5)


def statistics(ctx):
    for x, top in ((2.5, 13), (9.5, 2.5), (16.5, 8)):
        rounded_rect(ctx, x, top, 5, 21.5 - top, 1.3)
    ctx.fill()


def crown(ctx):
    _solid(ctx, "M4.6 17 L2.6 8 L8 12 L12 5 L16 12 L21.4 8 L19.4 17 Z")
    for x, y in ((2.2, 6.8), (12, 3.6), (21.8, 6.8)):
        circle(ctx, x, y, 1.7)
    rounded_rect(ctx, 4, 19, 16, 2.5, 1.1)
    ctx.fill()


def cross(ctx):
    _line(ctx, "M5 5 L19 19 M19 5 L5 19", 3)


def check(ctx):
    _line(ctx, "M3.5 12.8 L9.5 18.6 L20.5 6", 3.2)


def chevron_left(ctx):
    _line(ctx, "M15 3.5 L6.5 12 L15 20.5", 3.4)


def chevron_right(ctx):
    _line(ctx, "M9 3.5 L17.5 12 L9 20.5", 3.4)


def chevron_up(ctx):
    _line(ctx, "M3.5 16 L12 8 L20.5 16", 3)


def chevron_down(ctx):
    _line(ctx, "M3.5 8 L12 16 L20.5 8", 3)


def trash(ctx):
    _line(ctx, "M3 6 L21 6 M8.6 5.6 L9.4 2.2 L14.6 2.2 L15.4 5.6"
               " M5.2 6.4 L6.4 22 L17.6 22 L18.8 6.4 M10 10.6 L10 17.6 M14 10.6 L14 17.6")


def trophy(ctx):
    _solid(ctx, "M6.5 2.5 L17.5 2.5 L17.5 8 C17.5 16.4 6.5 16.4 6.5 8 Z"
                " M7.4 21.6 L8.4 19.4 L15.6 19.4 L16.6 21.6 Z")
    _line(ctx, "M6 4.8 L2.2 4.8 C2.2 9.4 4 11.2 7.6 11.6 M18 4.8 L21.8 4.8"
               " C21.8 9.4 20 11.2 16.4 11.6", 1.7)
    _line(ctx, "M12 14 L12 19", 2.6)


def podium(ctx):
    for x, top in ((1, 15), (8.6, 11.5), (16.2, 17.5)):
        rounded_rect(ctx, x, top, 6.8, 22.5 - top, 1)
    five_star(ctx, 12, 5.6, 5.2)
    ctx.fill()


def medal(ctx):
    _solid(ctx, "M5 1.8 L8.8 1.8 L12 7.4 L15.2 1.8 L19 1.8 L14.4 10 L9.6 10 Z")
    circle(ctx, 12, 15.6, 7.2)
    _erase(ctx, 1.1)
    circle(ctx, 12, 15.6, 7.2)
    ctx.fill()
    five_star(ctx, 12, 15.9, 4.7)
    _erase(ctx)


def power(ctx):
    ctx.arc(12, 13, 8.8, math.radians(-52), math.radians(232))
    _line(ctx, "M12 2.2 L12 11.6", 2.7)


def download(ctx):
    _line(ctx, "M12 2.5 L12 15 M6.6 10 L12 15.4 L17.4 10 M3 16.5 L3 21 L21 21 L21 16.5", 2.4)


def _speaker(ctx):
    _solid(ctx, "M1.6 9 L5.6 9 L11 4.2 L11 19.8 L5.6 15 L1.6 15 Z")


def sound_low(ctx):
    _speaker(ctx)
    _line(ctx, "M15 8.4 C17 10.4 17 13.6 15 15.6")


def sound_on(ctx):
    sound_low(ctx)
    _line(ctx, "M18.4 4.8 C22.6 8.8 22.6 15.2 18.4 19.2")


def sound_off(ctx):
    _speaker(ctx)
    _line(ctx, "M15.6 8.8 L22 15.2 M22 8.8 L15.6 15.2")


def turning_phone(ctx):
    rounded_rect(ctx, 1, 6, 22, 12, 2.2)
    _line(ctx, "M20.6 10.8 L20.6 13.2", 1.1)
    for turn in (0, 180):
        with placed(ctx, 12, 12, degrees=turn):
            _line(ctx, "M6 -8.8 C2.6 -11.3 -2.4 -11.3 -5.6 -8.6"
                       " M-5 -11.3 L-5.9 -8.4 L-2.8 -8", 0.9)
