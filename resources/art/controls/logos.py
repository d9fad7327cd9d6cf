"""The splash logo in every language, the rule under the menu's title and the window icon."""

from art.controls.surfaces import FELT, GOLD, cast_shadow, inner_edge, picture
from art.lettering import SERIF_BOLD, measure, text
from art.paint import both_sides, fill, linear, placed, radial, soft_shadow, vertical
from art.palette import BLACK, PAPER, alpha, lighter
from art.shapes import rounded_rect
from art.suits import Suit, pip
from pipeline.jobs import Picture

SOLITAIRE = {
    "en": "Solitaire", "de": "Solitär", "cs": "Pasiáns", "da": "Kabale", "es": "Solitario",
    "fi": "Pasianssi", "fil": "Solitaryo", "fr": "Solitaire", "hu": "Pasziánsz",
    "it": "Solitario", "nl": "Patience", "pl": "Pasjans", "pt": "Paciência", "sv": "Patiens",
    "ca": "Solitari", "id": "Soliter", "in": "Soliter", "ms": "Solitaire", "nb": "Kabal",
    "ro": "Solitaire", "sk": "Pasians", "tr": "Solitaire", "vi": "Xếp bài",
}

# Languages with a script of their own: the game's name, and the font that has its letters.
OTHER_SCRIPTS = {
    "ru": ("Пасьянс «Свободная ячейка»", "Noto Sans"),
    "uk": ("Пасьянс «Вільна комірка»", "Noto Sans"),
    "el": ("Πασιέντζα FreeCell", "Noto Sans"),
    "ja": ("フリーセル ソリティア", "Noto Sans CJK JP"),
    "ko": ("프리셀 솔리테어", "Noto Sans CJK KR"),
    "zhs": ("空当接龙", "Noto Sans CJK SC"),
    "zht": ("新接龍", "Noto Sans CJK TC"),
    "ar": ("سوليتير فري سيل", "Noto Sans Arabic"),
    "he": ("סוליטר פריסל", "Noto Sans Hebrew"),
    "iw": ("סוליטר פריסל", "Noto Sans Hebrew"),
    "hi": ("फ़्रीसेल सॉलिटेयर", "Noto Sans Devanagari"),
    "bn": ("ফ্রিসেল সলিটেয়ার", "Noto Sans Bengali"),
    "ta": ("ஃப்ரீசெல் சாலிடர்", "Noto Sans Tamil"),
    "te": ("ఫ్రీసెల్ సాలిటైర్", "Noto Sans Telugu"),
    "th": ("ฟรีเซลล์ โซลิแทร์", "Noto Sans Thai"),
}


def _rules(ctx, x, y, inner, outer, thickness):
    """Two gold lines that fade away from x."""
    for _ in both_sides(ctx, x, y):
        ctx.rectangle(inner, -thickness / 2, outer - inner, thickness)
        fill(ctx, linear(inner, 0, outer, 0, GOLD.base, alpha(GOLD.base, 0)))


def logo(ctx, w, h, game, font):
    with soft_shadow(ctx, 3, (0, 2.5), alpha(BLACK, 0.65)):
        text(ctx, "Tablebright", w / 2, 108, 72, vertical(52, 126, PAPER, GOLD.light, GOLD.base),
             SERIF_BOLD, anchor=(0.5, None))
        text(ctx, game, w / 2, 154, 29, PAPER, font, max_width=w - 110)
        half = min(measure(game, 29, font)[0], w - 110) / 2
        _rules(ctx, w / 2, 154, half + 14, w / 2 - 16, 2)


def title_rule(ctx, w, h):
    # The lines end short of the picture's edges, clear of the update notice beside the title.
    _rules(ctx, w / 2, h / 2, 34, 0.36 * w, 1)
    for place, suit in enumerate((Suit.SPADES, Suit.HEARTS, Suit.CLUBS, Suit.DIAMONDS)):
        pip(ctx, suit, w / 2 + 15 * (place - 1.5), h / 2, 10)
    fill(ctx, vertical(0, h, GOLD.light, GOLD.base))


def app_icon(ctx, w, h):
    rounded_rect(ctx, 4, 4, w - 8, h - 8, 27)
    fill(ctx, radial(w / 2, h / 3, w * 0.75, lighter(FELT.light, 0.08), FELT.deep), keep=True)
    inner_edge(ctx, 2.5, vertical(0, h * 1.3, *GOLD))
    for x, y, degrees, suit in ((49, 65, -14, Suit.HEARTS), (77, 65, 10, Suit.SPADES)):
        with placed(ctx, x, y, degrees=degrees):
            rounded_rect(ctx, -27, -39, 54, 78, 6)
            cast_shadow(ctx, blur=2.5, drop=1.5, opacity=0.55)
            fill(ctx, PAPER)
            text(ctx, "A", -16, -27, 19, suit.colour, SERIF_BOLD)
            pip(ctx, suit, *((-9, 6, 26) if suit.is_red else (1, 7, 38)))
            fill(ctx, suit.colour)


def jobs():
    names = {code: (f"FreeCell {word}", "Noto Sans") for code, word in SOLITAIRE.items()}
    return [
        *(picture(f"SplashScene_logo_{code}", 470, 184, logo, game, f"{family} Bold")
          for code, (game, family) in (names | OTHER_SCRIPTS).items()),
        picture("HeadlineGrafik", 200, 12, title_rule),
        Picture("AppIcon.png", (128, 128), app_icon, folder="Icons/App"),
    ]
