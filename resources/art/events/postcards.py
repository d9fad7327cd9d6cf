"""The scene that each event's puzzle uncovers."""

import random

from art.events import emblems, figures
from art.events.emblems import FESTIVE, put
from art.paint import clipped, placed
from art.palette import alpha
from art.scenery import nature, props
from art.shapes import path
from art.sketch import SIDE, box, colour, disc, down, flood, glow, line, oval, scatter, shape

HEART_ENVELOPE = "M-5 24 C-12 13-27 4-27-11 C-27-29-6-32 0-18 C6-32 27-29 27-11 C27 4 12 13 5 24Z"


def stand(ctx, figure, x, y, scale, *details, **pose):
    with placed(ctx, x, y, scale, **pose):
        figure(ctx, *details)


def snowy_valley(ctx):
    flood(ctx, down(0, 160, "#3c88d8", "#cdeafa"))
    nature.cloud(ctx, 196, 56, 0.9)
    for x, height in ((225, 84), (140, 70), (52, 108)):
        nature.mountain(ctx, x, 168, height, "#7c9ccc", "#c4def4", "#ffffff")
    far = nature.hill(ctx, 166, 5, down(160, 200, "#f6fbff", "#bcd8f2"), 2)
    nature.forest(ctx, far, 26, 24, "#3c7490", "#f0f8ff")
    nature.hill(ctx, 200, 7, down(190, 256, "#ffffff", "#c4dcf4"), 5, 0.8)
    for x, y, height in ((26, 222, 92), (58, 208, 56), (236, 214, 70)):
        nature.pine(ctx, x, y, height, "#1f5c60", "#f4faff")
    stand(ctx, figures.snowman, 146, 230, 1.04)
    nature.snowfall(ctx, 110, 1.5)


def stadium(ctx):
    flood(ctx, down(0, 130, "#0c1440", "#34489c"))
    nature.stars(ctx, 50, 90)
    for x in (32, 224):
        stand(ctx, figures.floodlight, x, 112, 1)
    path(ctx, "M0 92 Q128 128 256 92 V170 H0Z")
    with clipped(ctx):
        flood(ctx, "#1c2450")
        for x, y, share in scatter(1500, 92, 166, 2):
            disc(ctx, x, y, 1.3, ("#e85050", "#f0e4d0", "#5888e0", "#38447c")[int(share * 4)])
    line(ctx, "M0 92 Q128 128 256 92 M0 126 Q128 146 256 126", "#aab6dc", 3.5)
    box(ctx, 0, 158, SIDE, 9, "#d8383c")
    for strip, y in enumerate((167, 175, 186, 201, 221, 247)):
        box(ctx, 0, y, SIDE, 40, "#3ca648" if strip % 2 else "#2f9240")
        line(ctx, f"M0 {y} H256", "#ffffffd0", 0.8 + 0.3 * strip)
        line(ctx, f"M{92 - 11 * strip} {y + 4 + strip * 1.6} H{98 - 10 * strip} "
                  f"M{164 + 11 * strip} {y + 4 + strip * 1.6} H{158 + 10 * strip}", "#ffffffb0", 1)
    line(ctx, "M128 172 V122 M96 52 V122 H160 V52", "#ffd428", 4)
    oval(ctx, 132, 229, 40, 6, "#00000040")
    put(ctx, emblems.football, 128, 194, 48, 14)


def heart_balloons(ctx):
    flood(ctx, down(0, 220, "#8c58b8", "#f490b0", "#ffdcb8"))
    nature.orb(ctx, 66, 200, 18, "#fff4d4")
    for x, y, scale in ((44, 62, 1.1), (216, 150, 1.2), (96, 172, 0.8)):
        nature.cloud(ctx, x, y, scale, "#ffffffa0")
    for x, y, share in scatter(16, 14, 190, 3):
        put(ctx, emblems.heart, x, y, 2.5 + 3 * share, 50 * share - 25)
    for level, tone in ((208, "#d880a8"), (224, "#a85894"), (240, "#70387c")):
        crest = nature.hill(ctx, level, 6, tone, level)
        for x, _, share in scatter(4, 0, 1, level):
            nature.tree(ctx, x, crest(x) + 3, 14 + 10 * share, "#e86c9c")
    for x, y, scale, *tones in ((48, 118, 1.05, "#f8a830", "#fff0d0"),
                                (214, 92, 0.75, "#b04cc0", "#f8d0f0"),
                                (134, 98, 2.3, "#e8234a", "#ff8098")):
        props.balloon(ctx, x, y, scale, *tones, HEART_ENVELOPE)


def colour_festival(ctx):
    flood(ctx, down(0, 200, "#5c38a8", "#f078a0"))
    bursts = ((30, 120), (72, 50), (150, 30), (232, 140), (128, 110), (214, 62))
    for index, (x, y) in enumerate(bursts):
        tone = colour(FESTIVE[index])
        glow(ctx, x, y, 84, tone)
        rng = random.Random(index)
        for _ in range(26):
            glow(ctx, rng.gauss(x, 20), rng.gauss(y, 20), rng.uniform(10, 24), alpha(tone, 0.6))
        for _ in range(70):
            disc(ctx, rng.gauss(x, 30), rng.gauss(y, 30), rng.uniform(0.4, 1.7), tone)
    box(ctx, 0, 184, SIDE, 72, down(184, 256, "#b8508c", "#58246c"))
    shape(ctx, "M110 184 H146 L190 256 H66Z", down(184, 256, "#f8c8a8", "#d8789c"))
    stand(ctx, figures.palace, 128, 186, 1.08)
    for x, y, share in scatter(130, 190, 256, 8):
        oval(ctx, x, y, 1.8, 0.8, FESTIVE[int(share * 6)])
    for x, y, scale, tones in ((52, 214, 0.6, FESTIVE[3:]), (204, 214, 0.6, FESTIVE[2:5]),
                               (128, 218, 0.62, FESTIVE[:3])):
        stand(ctx, emblems.powder_bowl, x, y, scale, tones)


def blossom_lake(ctx):
    flood(ctx, down(0, 180, "#62a8e4", "#c8e0f4", "#ffe0e4"))
    nature.orb(ctx, 206, 124, 13, "#fff8ec")
    nature.mountain(ctx, 140, 186, 92, "#6c84c4", "#c8c4e8", "#ffffff")
    nature.cloud(ctx, 66, 156, 1)
    for x, y, share in scatter(30, 186, 188, 4):
        nature.tree(ctx, x, y, 13 + 10 * share, "#f8a4c4")
    box(ctx, 0, 186, SIDE, 70, down(186, 256, "#b0c8ec", "#4c88c8"))
    shape(ctx, "M40 186 H240 L146 238 H134Z", down(186, 238, "#5c70b840", "#ffffff50"))
    nature.ripples(ctx, 40, 190, 250, "#ffffff80", 1.2)
    props.sailing_boat(ctx, 190, 218, 0.8, "#ffffff", "#8c3c48")
    line(ctx, "M-4 78 Q36 70 66 46 Q100 34 150 22", "#5c3434", 5)
    line(ctx, "M30 68 Q50 84 58 108 M66 46 Q90 66 120 62 M40 63 Q36 36 54 16 M150 22 L184 30",
         "#5c3434", 2.6)
    for x, y, radius in ((16, 68, 13), (56, 106, 13), (44, 82, 10), (72, 46, 17), (118, 62, 13),
                         (96, 64, 8), (40, 38, 12), (58, 18, 10), (112, 28, 12), (146, 24, 14),
                         (182, 32, 9), (24, 96, 7)):
        put(ctx, emblems.blossom, x, y, radius, x * 7)
    for x, y, share in scatter(30, 60, 250, 6):
        with placed(ctx, x, y, 0.7 + share, share * 900):
            oval(ctx, 0, 0, 2.4, 1.3, "#ffd0e0")


def great_tree(ctx):
    flood(ctx, down(0, 180, "#3c9ce4", "#d8f4f4"))
    for band, tone in enumerate(("#f05858", "#ffb040", "#ffe860", "#68d070", "#58a0f0")):
        y = 14 + 7 * band
        line(ctx, f"M{40 + 5 * band} 190 C{50 + 5 * band} {y} {280 - 5 * band} {y} "
                  f"{290 - 5 * band} 190", f"{tone}70", 5.2)
    nature.cloud(ctx, 40, 44, 1)
    nature.cloud(ctx, 222, 110, 0.8)
    far = nature.hill(ctx, 170, 7, down(160, 200, "#98d4a0", "#68b484"), 1)
    for x, scale in ((178, 0.62), (222, 0.85)):
        stand(ctx, figures.wind_turbine, x, far(x) + 4, scale, x)
    nature.hill(ctx, 192, 7, down(184, 230, "#8cd05c", "#4ca048"), 4, 1)
    nature.hill(ctx, 218, 5, down(210, 256, "#62b844", "#2c843c"), 7, 0.8)
    nature.tree(ctx, 92, 226, 164, "#3ca444")
    for x, y, share in scatter(13, 84, 150, 3, 44, 142):
        disc(ctx, x, y, 2.6 + share, "#f0503c")
    nature.birds(ctx, 150, 40, 1, "#ffffff")
    nature.grass(ctx, 40, 226, 254, 1, "#94d860")
    for x, y, share in scatter(16, 228, 248, 5):
        put(ctx, emblems.blossom, x, y, 3 + 2 * share)


def coral_reef(ctx):
    flood(ctx, down(0, 256, "#48d0e8", "#1c8cc8", "#12509c"))
    nature.rays(ctx, 90, -50, 270, "#ffffff58")
    for x, y, share in scatter(12, 140, 176, 2, 150, 240):
        props.small_fish(ctx, x, y, 0.5 + 0.3 * share, "#ffe070")
    stand(ctx, figures.whale, 122, 92, 1.02, degrees=-5)
    far = nature.hill(ctx, 212, 8, "#1c68a8", 3, 2)
    for x in (16, 96, 150, 238):
        nature.seaweed(ctx, x, far(x) + 16, 70, "#2cb494")
    nature.hill(ctx, 236, 4, down(228, 256, "#f0dca4", "#c0a478"), 6)
    rng = random.Random(2)
    for x, length, tone in ((40, 19, "#ff7088"), (206, 20, "#ff9c48"), (168, 12, "#d884f0"),
                            (76, 10, "#ffd050")):
        nature.branching(ctx, (x, 244), length, 0, length / 2.4, tone, rng)
    put(ctx, emblems.clownfish, 116, 192, 22)
    put(ctx, emblems.clownfish, 74, 168, 12, 10)
    for x, y, share in scatter(12, 12, 56, 4, 50, 84):
        disc(ctx, x, y, 1 + 3 * share**2, "#ffffff80")


def beach(ctx):
    flood(ctx, down(0, 140, "#2c9cec", "#c4f0fa"))
    glow(ctx, 150, 48, 66, "#fff8c0c0")
    put(ctx, emblems.sun, 150, 48, 32)
    nature.cloud(ctx, 216, 104, 0.9)
    box(ctx, 0, 134, SIDE, 122, down(134, 196, "#1484cc", "#48dcd8"))
    nature.ripples(ctx, 40, 138, 180, "#ffffff90", 1.1)
    props.sailing_boat(ctx, 122, 152, 1.1, "#ffffff", "#d83c3c")
    nature.hill(ctx, 186, 5, "#ffffffd8", 3, 1.6)
    nature.hill(ctx, 192, 5, down(186, 256, "#e8c888", "#ffeab4", "#f8d894"), 3, 1.5)
    oval(ctx, 56, 229, 36, 4, "#a8783030")
    nature.palm(ctx, 36, 228, 150, "#a0683c", down(-20, 10, "#54c050", "#1c8444"))
    shape(ctx, "M142 218 H206 L222 240 H150Z", "#2c9ce0")
    line(ctx, "M156 219 L165 239 M174 219 L186 239 M192 219 L206 239", "#ffffff", 3)
    stand(ctx, figures.parasol, 208, 226, 1, degrees=-12)
    path(ctx, "M90 226 C90 210 114 210 114 226 C114 242 90 242 90 226Z")
    with clipped(ctx):
        flood(ctx, "#ffffff")
        oval(ctx, 91, 224, 7, 14, "#ee4c44")
        oval(ctx, 112, 229, 7, 14, "#ffc628")


def camp(ctx):
    flood(ctx, down(0, 170, "#101848", "#3c3888", "#b06494"))
    nature.stars(ctx, 150, 140, 0.9)
    nature.moon(ctx, 56, 48, 14)
    for x, height in ((60, 62), (180, 80)):
        nature.mountain(ctx, x, 172, height, "#4c4890", "#6c4c8c", "#b0a8dc")
    crest = nature.hill(ctx, 172, 3, down(168, 256, "#1c3c48", "#14282c"), 2)
    nature.forest(ctx, crest, 40, 32, "#182c48")
    nature.pine(ctx, 14, 200, 104, "#10243a")
    nature.pine(ctx, 244, 198, 92, "#10243a")
    put(ctx, emblems.tent, 128, 156, 46)
    stand(ctx, figures.campfire, 128, 237, 0.9)
    stand(ctx, figures.camper, 56, 236, 1.25, "#ee4c44", "#5c3018")
    stand(ctx, figures.camper, 200, 236, 1.25, "#38b0d8", "#e8b040", mirror=True)
    for x, y, share in scatter(12, 176, 200, 3, 114, 144):
        disc(ctx, x, y, 0.5 + share / 2, "#fff0a0")


def fairground(ctx):
    flood(ctx, down(0, 200, "#2c4890", "#a8609c", "#ffb868"))
    nature.stars(ctx, 40, 90)
    crest = nature.hill(ctx, 192, 4, "#8c5860", 3)
    for x, _, share in scatter(16, 0, 1, 5):
        nature.tree(ctx, x, crest(x) + 5, 22 + 14 * share, "#c86c38")
    nature.hill(ctx, 208, 2, down(204, 256, "#7c8c38", "#3c5428"), 5)
    glow(ctx, 140, 118, 110, "#ffe0a060")
    put(ctx, emblems.ferris_wheel, 140, 130, 92)
    shape(ctx, "M122 214 H150 L180 256 H84Z", down(214, 256, "#e0b478", "#a87848"))
    stand(ctx, figures.marquee, 46, 234, 1.15, "#e0403c")
    stand(ctx, figures.marquee, 216, 234, 0.9, "#2c84cc")
    for x, y, radius in ((96, 238, 9), (176, 240, 8), (82, 243, 6)):
        put(ctx, emblems.pumpkin, x, y, radius)
    stand(ctx, figures.bunting, -4, 14, 1, 136, 16)
    stand(ctx, figures.bunting, 128, 14, 1, 136, 12)


def haunted_hill(ctx):
    flood(ctx, down(0, 210, "#1c1048", "#5c2c88", "#d8605c"))
    nature.stars(ctx, 60, 120)
    nature.moon(ctx, 140, 88, 56)
    nature.cloud(ctx, 214, 132, 1.3, "#40206cb0")
    nature.cloud(ctx, 70, 84, 1.1, "#40206cb0")
    stand(ctx, figures.haunted_house, 150, 178, 1.05)
    shape(ctx, "M0 206 Q60 204 100 182 Q150 168 200 182 Q230 194 256 194 V256 H0Z",
          down(176, 256, "#1a1030", "#2c1844"))
    shape(ctx, "M144 178 H156 Q150 198 180 212 Q204 230 176 256 H122 Q176 232 152 214 "
               "Q136 198 144 178Z", down(178, 256, "#c0703c", "#50306c"))
    nature.branching(ctx, (30, 208), 36, 4, 8, "#1a1030", random.Random(4), 5)
    for x, y, scale in ((104, 56, 0.8), (62, 34, 0.6), (184, 72, 0.55)):
        stand(ctx, figures.bat, x, y, scale, degrees=x % 30 - 15)
    for x, y, radius in ((70, 216, 32), (218, 226, 20)):
        glow(ctx, x, y, radius * 2, "#ff8c2890")
        put(ctx, emblems.jack_o_lantern, x, y, radius)


def harvest_farm(ctx):
    flood(ctx, down(0, 150, "#68a8c8", "#f8dca0", "#ffc070"))
    nature.orb(ctx, 150, 104, 16, "#fff8dc")
    nature.cloud(ctx, 130, 44, 1)
    nature.hill(ctx, 128, 6, "#d09858", 2)
    nature.hill(ctx, 148, 4, down(140, 256, "#ecbc50", "#b87428"), 6, 1)
    for furrow in range(-7, 8):
        line(ctx, f"M{128 + 17 * furrow} 156 L{128 + 46 * furrow} 256", "#8c501c30", 2)
    stand(ctx, figures.barn, 46, 152, 0.95)
    nature.tree(ctx, 222, 158, 78, "#dc5c24")
    nature.tree(ctx, 186, 152, 40, "#f0a028")
    stand(ctx, figures.turkey, 128, 236, 1.12)
    for x, y, radius in ((36, 222, 24), (62, 238, 13), (220, 226, 22)):
        put(ctx, emblems.pumpkin, x, y, radius)
    for x, y, radius in ((30, 36, 11), (72, 64, 7), (176, 66, 8), (236, 186, 7), (18, 180, 6)):
        put(ctx, emblems.maple_leaf, x, y, radius, x * 5)


def lantern_town(ctx):
    flood(ctx, down(0, 200, "#0c1444", "#2c3484", "#8c5490"))
    nature.stars(ctx, 90, 130, 0.8)
    for x, y, share in scatter(17, 18, 112, 11, 14, 242):
        stand(ctx, figures.paper_lantern, x, y, 0.28 + 0.7 * share**3, degrees=x % 16 - 8)
    houses = ((16, 2, "#a04850"), (61, 3, "#3c7088"), (106, 1, "#b87c40"), (151, 2, "#6c5098"),
              (196, 3, "#a04850"), (241, 2, "#44806c"))
    for x, floors, tone in houses:
        stand(ctx, figures.town_house, x, 214, 1, floors, tone)
    nature.hill(ctx, 212, 1, down(210, 256, "#d8c8d8", "#6870b0"), 2)
    for x, y, radius in ((92, 224, 22), (164, 224, 22), (128, 216, 32)):
        put(ctx, emblems.candle, x, y, radius)
    nature.snowfall(ctx, 70, 0.9)


def christmas_eve(ctx):
    flood(ctx, down(0, 190, "#0c2050", "#2c64a4"))
    nature.stars(ctx, 110, 150, 0.8)
    far = nature.hill(ctx, 174, 6, down(166, 210, "#b4cef0", "#7c9cd4"), 2)
    nature.forest(ctx, far, 24, 34, "#1c4468", "#b4cef0")
    nature.hill(ctx, 198, 4, down(190, 256, "#f0f6ff", "#a8c0e8"), 5, 0.8)
    props.cabin(ctx, 204, 200, 1.2, "#f0f6ff")
    glow(ctx, 98, 140, 110, "#ffe09860")
    glow(ctx, 98, 50, 44, "#fff0a0d0")
    oval(ctx, 100, 226, 66, 8, "#5070b050")
    put(ctx, emblems.christmas_tree, 98, 130, 102)
    stand(ctx, figures.gift, 54, 238, 1.1, "#e0383c", "#ffd860")
    stand(ctx, figures.gift, 134, 238, 1, "#3c84dc", "#ffffff")
    stand(ctx, figures.gift, 164, 242, 0.72, "#f8b830", "#d8303c")
    nature.snowfall(ctx, 90, 1.3)


def wrapped_surprise(ctx):
    """Shown on the day before an event begins."""
    flood(ctx, down(0, 256, "#30307c", "#1c5c94"))
    for degrees in range(0, 360, 24):
        with placed(ctx, 128, 140, degrees=degrees):
            shape(ctx, "M0 0 L-22-210 H22Z", "#ffffff12")
    glow(ctx, 128, 136, 130, "#ffe098a0")
    for x, y, share in scatter(70, 0, SIDE, 3):
        with placed(ctx, x, y, degrees=share * 700):
            box(ctx, -3, -1.4, 6, 2.8, FESTIVE[int(share * 6)], 0.6)
    oval(ctx, 128, 207, 62, 8, "#00000048")
    stand(ctx, figures.gift, 128, 206, 3.9, "#e0383c", "#ffd860")
