"""Text set with Pango. A font is a description without a size, such as "Roboto Bold".

Call these only from a painter: Pango must not start up before the build forks its workers.
"""

import cairo
import gi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo  # noqa: E402

from art.paint import fill  # noqa: E402

SANS_BOLD = "Roboto Bold"
SERIF_BOLD = "Noto Serif Bold"

# Text is laid out this large and scaled down, so that no pixel grid distorts it.
_LAYOUT_SIZE = 256


def text(ctx, string, x, y, size, paint, font=SANS_BOLD, anchor=(0.5, 0.5), max_width=None):
    """Fills `string`; see text_path."""
    text_path(ctx, string, x, y, size, font, anchor, max_width)
    fill(ctx, paint)


def text_path(ctx, string, x, y, size, font=SANS_BOLD, anchor=(0.5, 0.5), max_width=None):
    """Adds the outline of `string`, shrunk if it is wider than `max_width`.

    `anchor` is the point of the inked box that lands on (x, y), from (0, 0), the top left, to
    (1, 1); a vertical anchor of None is the baseline.
    """
    layout = _layout(string, font)
    ink = layout.get_pixel_extents()[0]
    scale = size / _LAYOUT_SIZE
    if max_width is not None and ink.width * scale > max_width:
        scale = max_width / ink.width
    baseline = layout.get_baseline() / Pango.SCALE
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(scale, scale)
    ctx.move_to(-ink.x - ink.width * anchor[0],
                -baseline if anchor[1] is None else -ink.y - ink.height * anchor[1])
    PangoCairo.layout_path(ctx, layout)
    ctx.restore()
    ctx.new_sub_path()


def measure(string, size, font=SANS_BOLD):
    """The width and height of the inked box."""
    ink = _layout(string, font).get_pixel_extents()[0]
    return ink.width * size / _LAYOUT_SIZE, ink.height * size / _LAYOUT_SIZE


def _layout(string, font):
    context = PangoCairo.FontMap.get_default().create_context()
    options = cairo.FontOptions()
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    PangoCairo.context_set_font_options(context, options)
    description = Pango.FontDescription.from_string(font)
    description.set_absolute_size(_LAYOUT_SIZE * Pango.SCALE)
    layout = Pango.Layout.new(context)
    layout.set_font_description(description)
    layout.set_alignment(Pango.Alignment.CENTER)
    layout.set_text(string, -1)
    return layout
