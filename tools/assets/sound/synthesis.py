"""The building blocks of every sound. A signal is an array of samples; a stereo one has two columns."""
import numpy as np
from scipy import ndimage, signal

RATE = 44100


def timeline(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def phase(hertz):
    """The running phase of a pitch given for every sample."""
    return 2 * np.pi * np.cumsum(hertz) / RATE


def glide(time, start, end, seconds):
    """A value that settles from `start` towards `end`."""
    return end + (start - end) * np.exp(-time / seconds)


def strike(time, decay, attack=0.001):
    return (1 - np.exp(-time / attack)) * np.exp(-time / decay)


def swell(time, attack, release):
    """An envelope that eases in, holds, and eases out to end with the timeline."""
    return (
        np.sin(np.pi / 2 * np.minimum(time / attack, 1)) ** 2
        * np.sin(np.pi / 2 * np.minimum((time[-1] - time) / release, 1)) ** 2
    )


def faded(samples, attack, release):
    return (samples.T * swell(np.arange(len(samples)) / RATE, attack, release)).T


def filtered(samples, kind, hertz):
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), samples, axis=0)


def noise(random, time, low, high):
    """Noise in a band, of the same power whatever the band's width."""
    band = filtered(random.normal(size=len(time)), "bandpass", (low, high))
    return band / band.std() / 3


def swept_noise(random, time, hertz):
    """Noise whose band follows a pitch given for every sample."""
    centres = 80 * 2 ** np.arange(0, 7.5, 0.5)
    return sum(
        noise(random, time, centre / 1.3, centre * 1.3) * np.exp(-((np.log2(hertz / centre) / 0.5) ** 2))
        for centre in centres
    )


def wander(random, time, hertz):
    """A smooth random drift between 0 and 1 that turns about `hertz` times a second."""
    knots = random.random(int(time[-1] * hertz) + 2)
    index, share = np.divmod(time * hertz, 1)
    index, share = index.astype(int), share * share * (3 - 2 * share)
    return knots[index] * (1 - share) + knots[index + 1] * share


def ringing(time, hertz, partials):
    """A struck body. Each partial is (multiple of the pitch, strength, seconds of decay)."""
    return sum(
        strength * np.sin(2 * np.pi * hertz * multiple * time) * strike(time, decay)
        for multiple, strength, decay in partials
        if hertz * multiple < 16000
    )


def panned(samples, pan):
    angle = (pan + 1) * np.pi / 4
    return np.column_stack([samples * np.cos(angle), samples * np.sin(angle)])


def lay(track, samples, at):
    """Adds a signal to a track, `at` seconds in."""
    room = track[max(round(at * RATE), 0) :][: len(samples)]
    room += samples[: len(room)]


def reverberated(samples, seconds, wet):
    """A signal in a space that rings for `seconds`, its highs dying first. The length stays the same."""
    if samples.ndim == 2:
        return (
            samples
            + np.column_stack(
                [_echoes(0.7 * samples[:, side] + 0.3 * samples[:, 1 - side], seconds, side) for side in (0, 1)]
            )
            * wet
        )
    return samples + _echoes(samples, seconds, 0) * wet


def _echoes(samples, seconds, seed):
    random, time = np.random.default_rng(seed), timeline(seconds)
    response = noise(random, time, 180, 2200) * strike(time, seconds / 6.5, 0.03) + 0.7 * noise(
        random, time, 2200, 8000
    ) * strike(time, seconds / 14, 0.02)
    return signal.oaconvolve(samples, response / np.linalg.norm(response))[: len(samples)] * 0.5


def heard_power(samples):
    """Each sample's power, weighted as the ear weighs it: less bass, more presence."""
    weighted = filtered(samples, "highpass", 70)
    weighted = weighted + 0.58 * signal.lfilter(*signal.butter(1, 1500, "highpass", fs=RATE), weighted, axis=0)
    return (weighted**2).reshape(len(samples), -1).mean(axis=1)


def limited(samples, ceiling):
    """Turns the level smoothly down around any peak that would pass `ceiling`."""
    peaks = np.abs(samples).reshape(len(samples), -1).max(axis=1)
    window = RATE // 100
    gain = ndimage.minimum_filter1d(ceiling / np.maximum(peaks, ceiling), 2 * window)
    return (samples.T * ndimage.uniform_filter1d(gain, window)).T
