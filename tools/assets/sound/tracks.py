"""Brings every sound to its place in the mix and writes it under assets/Audio."""
import subprocess
import zlib

import numpy as np
from scipy import ndimage

from .ambience import AMBIENCE
from .effects import EFFECTS
from .music import MUSIC
from .synthesis import RATE, faded, filtered, heard_power, limited

CEILING = 0.75  # Leaves room for the overshoot of encoding.
MUSIC_DECIBELS = -21
AMBIENCE_DECIBELS = -29


def _composed(name, compose):
    return filtered(compose(np.random.default_rng(zlib.crc32(name.encode()))), "highpass", 28)


def _levelled(samples, power, decibels):
    return limited(samples * 10 ** (decibels / 20) / np.sqrt(power), CEILING)


def _write(file, samples, quality):
    layout = ["--raw", "--raw-rate", str(RATE), "--raw-chan", str(samples.ndim)]
    command = ["oggenc", "--quiet", *layout, "--quality", str(quality), "--serial", "1", "--output", str(file), "-"]
    subprocess.run(command, input=np.rint(samples * 32767).astype("<i2").tobytes(), check=True)


def build(assets):
    folder = assets / "Audio"
    folder.mkdir(parents=True, exist_ok=True)
    for name, (compose, decibels) in EFFECTS.items():
        samples = _composed(name, compose)
        samples = np.pad(faded(samples, 0.001, len(samples) / RATE / 3), (RATE // 250, 0))
        loudest = ndimage.uniform_filter1d(heard_power(samples), RATE // 5, mode="constant").max()
        _write(folder / f"{name}.ogg", _levelled(samples, loudest, decibels), 5)
    for pieces, decibels, fade_in, quality in ((AMBIENCE, AMBIENCE_DECIBELS, 1, 1), (MUSIC, MUSIC_DECIBELS, 0.03, 3)):
        for name, compose in pieces.items():
            samples = faded(_composed(name, compose), fade_in, 1.5)
            _write(folder / f"{name}.ogg", _levelled(samples, heard_power(samples).mean(), decibels), quality)
