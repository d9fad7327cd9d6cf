"""The privacy policy and the terms of use, as pages that ship with the game, one for each language file.

Their words are in the language files, so that they follow the game's language as every other text does.
A word between backquotes is a name of a file, a folder or an option, and is set as code.
"""

import html
import json
import re

from pipeline.jobs import Generated
from pipeline.sources import ROOT

LANGUAGES = ROOT / "languages"
RIGHT_TO_LEFT = {"ar", "he"}
# What the page's `lang` says, where the language file's name is not a language tag.
TAGS = {"zhs": "zh-Hans", "zht": "zh-Hant", "es-LAT": "es-419"}

PAGES = {
    "privacy": ("GDPR_15", [
        ("p", "PrivacyIntro"),
        ("h2", "PrivacyKeptHead"),
        ("p", "PrivacyFolder"),
        ("ul", ["PrivacySettingsFile", "PrivacyDamagedFile", "PrivacyReports", "PrivacyPhoto", "PrivacyLock"]),
        ("p", "PrivacyReminders"),
        ("p", "PrivacyNothingElse"),
        ("h2", "PrivacySentHead"),
        ("p", "PrivacySent"),
        ("p", "PrivacyLinks"),
        ("h2", "PrivacyEraseHead"),
        ("p", "PrivacyErase"),
    ]),
    "terms": ("GDPR_17", [
        ("p", "TermsIntro"),
        ("p", "TermsAsIs"),
        ("p", "TermsYourData"),
        ("p", "TermsNothingSold"),
        ("p", "TermsOtherSites"),
    ]),
}

# Swing's page window reads HTML 3.2 and a little CSS, so the page keeps to what both it and a browser show.
STYLE = """
body { font-family: sans-serif; font-size: 15px; color: #1e2421; background: #f6f7f5; margin: 24px; }
h1 { font-size: 26px; color: #1f7a4d; margin-bottom: 6px; }
h2 { font-size: 18px; color: #1f7a4d; margin-top: 22px; margin-bottom: 4px; }
p, li { line-height: 1.5; margin-top: 6px; }
code { font-family: monospace; font-size: 14px; color: #14502f; }
main { display: block; max-width: 42em; margin: 0 auto; }
"""


def texts(name):
    """A variant such as "pt-BR" over its base, and that over English, as the game reads them."""
    chain = ["en", name.split("-")[0], name]
    merged = {}
    for stem in dict.fromkeys(chain):
        merged.update(json.loads((LANGUAGES / f"{stem}.json").read_text(encoding="utf-8")))
    return merged


def marked_up(text, right_to_left):
    # A name reads left to right also in a right-to-left paragraph. Browsers keep to the attribute, Swing's
    # page window to the embedding marks, which a browser shows as nothing.
    name = "\u202a\\1\u202c" if right_to_left else r"\1"
    return re.sub(r"`([^`]+)`", f'<code dir="ltr">{name}</code>', html.escape(text, quote=False))


def render(name, title_key, blocks):
    words = texts(name)
    right_to_left = name.split("-")[0] in RIGHT_TO_LEFT
    body = []
    for tag, content in blocks:
        if tag == "ul":
            items = "".join(f"<li>{marked_up(words[key], right_to_left)}</li>" for key in content)
            body.append(f"<ul>{items}</ul>")
        else:
            body.append(f"<{tag}>{marked_up(words[content], right_to_left)}</{tag}>")
    title = html.escape(words[title_key])
    direction = "rtl" if right_to_left else "ltr"
    page = (f'<!DOCTYPE html>\n<html lang="{TAGS.get(name, name)}" dir="{direction}">\n<head>\n'
            f'<meta charset="utf-8">\n<meta name="viewport" content="width=device-width">\n'
            f'<title>{title}</title>\n<style>{STYLE}</style>\n</head>\n'
            f'<body>\n<main>\n<h1>{title}</h1>\n' + "\n".join(body) + "\n</main>\n</body>\n</html>\n")
    return page.encode("utf-8")


def jobs():
    names = sorted(path.stem for path in LANGUAGES.glob("*.json"))
    return [Generated(f"{page}_{name}.html", lambda name=name, title=title, blocks=blocks:
                      render(name, title, blocks), "Pages", inputs=tuple(LANGUAGES.glob("*.json")))
            for name in names for page, (title, blocks) in PAGES.items()]
