"""Checks the built sounds as a player hears them: at once, unclipped, and the music without a gap."""

import subprocess
import tempfile
import unittest
import wave
from pathlib import Path

import numpy as np

FOLDER = Path(__file__).resolve().parents[2] / "build" / "resources" / "Sounds" / "Sounds_Android"

AUDIBLE = 10 ** (-40 / 20)  # of full scale
QUIET = 10 ** (-50 / 20)
MUSIC = "jazz01.mp3"


def decoded(path):
    """The samples as floats of full scale, one column a channel, and the rate. Decoding drops the
    encoder's padding, as the game's decoder does."""
    with tempfile.TemporaryDirectory() as folder:
        target = Path(folder, "sound.wav")
        subprocess.run(["lame", "--quiet", "--decode", path, target], check=True)
        with wave.open(str(target)) as file:
            frames = file.readframes(file.getnframes())
            shape = (-1, file.getnchannels())
            return np.frombuffer(frames, "<i2").reshape(shape) / 32768, file.getframerate()


class Sounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sounds = {path.name: decoded(path) for path in sorted(FOLDER.glob("*.mp3"))}

    def test_a_sound_starts_at_once_and_never_clips(self):
        self.assertGreater(len(self.sounds), 30, "the resources are built")
        for name, (samples, rate) in self.sounds.items():
            with self.subTest(name):
                level = np.abs(samples).max(axis=1)
                self.assertLess(np.argmax(level > AUDIBLE) / rate, 0.01, "silence before the sound")
                self.assertLess(level.max(), 32767 / 32768, "clipped")

    def test_the_music_loops_without_a_gap(self):
        samples, rate = self.sounds[MUSIC]
        self.assertGreater(len(samples) / rate, 50)
        window = rate // 10
        for end in (samples[:window], samples[-window:]):
            self.assertGreater(np.sqrt(np.mean(end ** 2)), QUIET)


if __name__ == "__main__":
    unittest.main()
