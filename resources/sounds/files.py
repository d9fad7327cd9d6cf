"""Encodes every sound as an MP3 file."""

import subprocess
import tempfile
import wave
from functools import partial
from pathlib import Path

import numpy as np

from pipeline.jobs import Generated
from sounds import music
from sounds.effects import EFFECTS
from sounds.synth import RATE

FOLDER = "Sounds/Sounds_Android"


def write_wave(signal, path):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1 if signal.ndim == 1 else signal.shape[1])
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(signal * 32767).astype("<i2").tobytes())


def mp3(render):
    # Only in a real file can lame go back and write the header with which a decoder drops the
    # encoder's padding; without it effects start late and the loop has a gap.
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        write_wave(render(), source)
        subprocess.run(["lame", "--quiet", "-V", "2", "--resample", str(RATE), source, target],
                       check=True)
        return target.read_bytes()


def jobs():
    sounds = {"jazz01": music.render} | {name: effect.render for name, effect in EFFECTS.items()}
    return [Generated(f"{name}.mp3", partial(mp3, render), FOLDER)
            for name, render in sounds.items()]
