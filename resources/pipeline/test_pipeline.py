"""Runs the real build on a tiny tree of sources: cd resources && python3 -m unittest"""

import plistlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

from pipeline.sources import ROOT

NOTE = """
from pipeline.jobs import Generated
{setup}
def jobs():
    return [Generated("{name}", lambda: {content}, "Notes")]
"""

SHEET = """
from pipeline.jobs import Picture
from pipeline.sheets import Sheet
def grey(level):
    return lambda ctx, width, height: (ctx.set_source_rgb(*[level / 255] * 3), ctx.paint())
def jobs():
    return [Sheet("sheet", [Picture(str(n), (n, 40 - n), grey(n)) for n in range(5, 30)])]
"""


FINE_SHEET = """
from pipeline.jobs import Picture
from pipeline.sheets import Sheet
def white(ctx, width, height):
    ctx.set_source_rgb(1, 1, 1)
    ctx.paint()
def jobs():
    return [Sheet("fine", [Picture("fine", (30, 20), white, density=1.5), Picture("usual", (30, 20), white)])]
"""


class PipelineTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sources, self.out = folder / "resources", folder / "out"
        shutil.copytree(ROOT / "pipeline", self.sources / "pipeline")
        shutil.copy(ROOT / "build.py", self.sources)
        (self.sources / "art").mkdir()

    def write(self, module, text):
        (self.sources / "art" / f"{module}.py").write_text(text)

    def note(self, module, name, content="b'text'", setup=""):
        self.write(module, NOTE.format(name=name, content=content, setup=setup))

    def build(self):
        return subprocess.run([sys.executable, "-B", self.sources / "build.py", self.out],
                              capture_output=True, text=True)

    def test_redoes_only_what_a_change_reaches(self):
        self.write("words", "WORD = b'old'")
        self.note("user", "user.txt", "words.WORD", setup="from art import words")
        self.note("bystander", "bystander.txt")
        self.assertIn("2 built", self.build().stdout)
        self.assertEqual(self.build().stdout, "")

        self.write("words", "WORD = b'new'")
        self.assertIn("1 built", self.build().stdout)
        self.assertEqual((self.out / "Notes/user.txt").read_bytes(), b"new")

        (self.out / "Notes/bystander.txt").unlink()
        self.note("user", "renamed.txt")
        self.build()
        self.assertEqual({path.name for path in self.out.glob("Notes/*")},
                         {"bystander.txt", "renamed.txt"})

    def test_keeps_failing_until_the_fault_is_mended(self):
        self.note("sound", "sound.txt")
        for name, content in (("broken.txt", "1 / 0"), ("sound.txt", "b'twin'")):
            with self.subTest(name):
                self.note("faulty", name, content)
                self.assertEqual([self.build().returncode for _ in range(2)], [1, 1])
                self.assertTrue((self.out / "Notes/sound.txt").exists())
        self.note("faulty", "mended.txt")
        self.assertEqual(self.build().returncode, 0)

    def test_frames_lie_where_the_list_says_with_clear_space_around(self):
        self.write("sheet", SHEET)
        self.build()
        listing = plistlib.loads((self.out / "Images/sheet.plist").read_bytes())
        texture = Image.open(self.out / "Images" / listing["metadata"]["textureFileName"])
        for level in range(5, 30):
            rectangle = listing["frames"][str(level)]["frame"]
            x, y, width, height = map(int, re.findall(r"\d+", rectangle))
            padded = texture.crop((x - 8, y - 8, x + width + 8, y + height + 8))
            self.assertEqual([entry for entry in padded.getcolors() if entry[1][3]],
                             [(4 * level * (40 - level), (level, level, level, 255))])

    def test_a_finer_frame_keeps_its_pixels_and_says_how_much_finer(self):
        self.write("fine", FINE_SHEET)
        self.assertEqual(self.build().returncode, 0)
        frames = plistlib.loads((self.out / "Images/fine.plist").read_bytes())["frames"]
        self.assertEqual(frames["fine"], {"frame": frames["fine"]["frame"], "density": 1.5})
        self.assertEqual(frames["usual"].keys(), {"frame"})
        for frame in frames.values():
            self.assertTrue(frame["frame"].endswith(",{60,40}}"))

    def test_only_a_frame_of_a_sheet_can_be_finer(self):
        self.write("lone", FINE_SHEET.replace('[Sheet("fine", [', "[").replace(")])]", ")]"))
        self.assertEqual(self.build().returncode, 1)
