"""The forty backs, by the number that the settings store, and the sheet that holds them."""

from functools import partial

from art.cards import blank
from art.cards.backs import ornaments, scenes, tiles
from art.paint import clipped, flood, placed, stroke
from art.palette import BLACK, PAPER, alpha, rgb
from pipeline.jobs import Picture
from pipeline.sheets import Sheet

_BORDER = 5
_BLUE, _RED = "#1c4a9e #eef3ff", "#b81c2a #fff1ec"


def _layer(painter, colours="", **options):
    return lambda ctx: painter(ctx, *map(rgb, colours.split()), **options)


def _house(colours, bold=False):
    """The game's own design; `bold` suits the large-print deck."""
    return [_layer(tiles.filigree, colours, step=22 if bold else 12),
            _layer(ornaments.corner_fans, colours),
            _layer(ornaments.rosette, colours, scale=1.25 if bold else 1)]


def _cobweb(spokes):
    colours = "#8f1622 #ffe9df"
    return [_layer(ornaments.web, colours, spokes=spokes), _layer(ornaments.spider, colours)]


BACKS = [
    _house(_BLUE),
    _house(_RED),
    [_layer(tiles.trellis, "#14573a #e8c66a"), _layer(ornaments.crown, "#14573a #e8c66a")],
    [_layer(tiles.fans, "#17191f #dcb75c")],
    [_layer(tiles.waves, "#12336e #2f8cc9 #eaf6ff")],
    [_layer(tiles.tartan, "#b5202a #123c36 #f3cf55")],
    [_layer(scenes.moonlit_forest)],
    [_layer(ornaments.mandala, "#fbe3a1 #0f7c86 #c2306b #ee8a24 #3b2476")],
    [_layer(tiles.honeycomb, "#ffd34d #e08a12")],
    [_layer(ornaments.guilloche, "#15584f #d9f5e3")],
    [_layer(tiles.blossoms, "#d9587e #fff1f3 #f7c548 #9c2f58")],
    [_layer(tiles.cubes, "#bfe3ea #3b8ea5 #1c4560")],
    [_layer(scenes.mountains)],
    [_layer(tiles.star_tiles, "#14357d #1b9aaa #f2b134 #fffaf0")],
    [_layer(tiles.damask, "#611430 #e3b962")],
    [_layer(ornaments.compass, "#fbe3ab #4a2f1b #fffaf0")],
    [_layer(tiles.argyle, "#1f2f54 #9c2336 #5d7fb0 #f5efdf")],
    [_layer(tiles.facets, "#27d3c3 #3566d6 #8e2bb8")],
    [_layer(tiles.suits, "#f7ecd2 #1c1e26 #c81e2b")],
    [_layer(scenes.sailing)],
    [_layer(tiles.knit, "#bf222e #fff6ea")],
    [_layer(tiles.feathers, "#148a6a #d9b03c #22b8c9 #1a2a80")],
    [_layer(tiles.chevrons, "#20425e #2a9d8f #f6ecd4 #efb94f #e2654a")],
    [_layer(scenes.planet)],
    [_layer(ornaments.rays, "#5a2a93"), _layer(ornaments.crown, "#5a2a93 #f3cd62")],
    [_layer(tiles.parquet, "#d9a566 #96592c")],
    [_layer(ornaments.rays, "#3fb0a5"), _layer(scenes.butterfly)],
    [_layer(tiles.meander, "#e2572f #ffe7c2")],
    [_layer(ornaments.snowflake, "#2b76bd #f2fbff")],
    [_layer(tiles.quarters, "#1c3f7a #e0402f #f4b728 #f8f0dc #1d1d22")],
    [_layer(scenes.owl)],
    [_layer(tiles.ripples, "#3c1d66 #7b2d8e #c8417f #f2765f #fbbf6b #f2765f #c8417f #7b2d8e")],
    [_layer(tiles.tartan, "#1c6141 #14255a #e8483f")],
    [_layer(ornaments.guilloche, "#1a1b22 #e6c36b")],
    [_layer(scenes.balloon)],
    [_layer(tiles.blossoms, "#1b2f57 #ffffff #f7c032 #4f9c62")],
    [_layer(tiles.suits, "#1b1d24 #c9ced8 #e3b94f")],
    [_layer(ornaments.mandala, "#ffffff #1c4a9e #5b9be0 #14306b")],
    [_layer(tiles.fans, "#0f6d72 #ffe2c4"), _layer(ornaments.rosette, "#0c565a #ffe2c4")],
    [_layer(tiles.facets, "#ffd24a #f0592b #8c1445")],
]

_VARIANTS = {
    "cardBack_1new_Eye.webp": _house(_BLUE, bold=True),
    "cardBack_2new_Spider.webp": _cobweb(spokes=12),
    "cardBack_2new_Spider_Eye.webp": _cobweb(spokes=8),
}


def paint(ctx, width, height, design):
    with blank.centred(ctx, width, height), blank.printed(ctx):
        flood(ctx, PAPER)
        blank.outline(ctx, _BORDER)
        with clipped(ctx):
            for layer in design:
                with placed(ctx, blank.MIDDLE_X, blank.MIDDLE_Y):
                    layer(ctx)
            blank.outline(ctx, _BORDER)
            stroke(ctx, alpha(BLACK, 0.3), 1.6)


def jobs():
    designs = {f"cardBack_{number}new.webp": design for number, design in enumerate(BACKS, start=1)}
    frames = [Picture(name, blank.FRAME, partial(paint, design=design))
              for name, design in (designs | _VARIANTS).items()]
    return [Sheet("cardBacks", frames, "Decks")]
