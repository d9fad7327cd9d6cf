"""Checks that the language files agree with each other and with the way the game reads them."""

import json
import re
import unittest
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "resources" / "languages"

TRANSLATIONS = ["de", "es", "pt", "fi", "fil", "zhs", "zht", "ar", "he"]
BASE_OF_VARIANT = {"en-GB": "en", "es-US": "es", "es-LAT": "es", "pt-BR": "pt"}

# The texts that the game fills in. Every other text is shown as it stands.
FORMATS = {
    "Fun_Facts_1": ["%.2f", "%%"],
    **{f"shareBody{edition}": ["%s"] for edition in ("Fre", "Klo", "Spi", "Pyr")},
}
PLACEHOLDER = re.compile(r"%(?:%|[-+#0-9.]*[a-zA-Z])")

EVENT_IDS = [0, 1, 2, 4, 5, 6, *range(8, 17)]  # 0 is the page shown while no event runs.
RULE_TOPICS = ["Two", "Three", "ThreeEasy", "ThreeMedium", "ThreeHard", "Four", "Five", "Six"]
RULE_EDITIONS = ["Fre", "Klo", "Spe", ""]


def without_repeated_keys(pairs):
    texts = {}
    for key, text in pairs:
        if key in texts:
            raise ValueError(f"repeated key {key!r}")
        texts[key] = text
    return texts


def load(path):
    return json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=without_repeated_keys)


class LanguageFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.files = {path.stem: load(path) for path in FOLDER.glob("*.json")}
        cls.english = cls.files["en"]

    def test_every_file_is_a_known_language(self):
        self.assertCountEqual(self.files, ["en", *TRANSLATIONS, *BASE_OF_VARIANT])

    def test_translations_hold_exactly_the_english_keys(self):
        for code in TRANSLATIONS:
            with self.subTest(code):
                self.assertEqual(set(self.files[code]), set(self.english))

    def test_variants_hold_only_differences_from_their_base(self):
        for code, base in BASE_OF_VARIANT.items():
            for key, text in self.files[code].items():
                with self.subTest(code, key=key):
                    self.assertIn(key, self.files[base])
                    self.assertNotEqual(text, self.files[base][key])

    def test_placeholders_are_those_the_game_fills(self):
        for code, texts in self.files.items():
            for key, text in texts.items():
                with self.subTest(code, key=key):
                    self.assertEqual(PLACEHOLDER.findall(text), FORMATS.get(key, []))
                    if key in FORMATS:
                        self.assertNotIn("%", PLACEHOLDER.sub("", text))

    def test_the_same_texts_are_empty_in_every_language(self):
        """A rule topic that an edition hides must be empty, or it leaves a gap in the page."""
        for code, texts in self.files.items():
            for key, text in texts.items():
                with self.subTest(code, key=key):
                    self.assertEqual(text == "", self.english.get(key) == "")

    def test_keys_built_at_run_time_exist(self):
        keys = {f"Fun_Facts_{number}" for number in [*range(1, 36), "X"]}
        for event in EVENT_IDS:
            keys |= {f"eventName_upcoming_{event}", f"descriptionText_{event}"}
        for topic in RULE_TOPICS:
            for edition in RULE_EDITIONS:
                keys |= {f"headLine{topic}{edition}", f"text{topic}{edition}"}
        self.assertEqual(keys - set(self.english), set())

    def test_the_calendar_can_tell_a_solved_day_by_its_caption(self):
        for code in self.files:
            texts = {**self.files[BASE_OF_VARIANT.get(code, code)], **self.files[code]}
            with self.subTest(code):
                self.assertNotIn(texts["complete"], (texts["play"], texts["redeal"]))


if __name__ == "__main__":
    unittest.main()
