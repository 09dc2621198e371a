"""The orchestra. An instrument is a function of (random, pitch in hertz, seconds held) that gives one note."""
import numpy as np

from .synthesis import filtered, glide, noise, phase, ringing, strike, swell, timeline


def _voice(random, time, hertz, vibrato):
    """The phase of one player, who is never quite in tune and lets the vibrato grow."""
    wobble = (
        vibrato * np.minimum(time / 0.5, 1) * np.sin(2 * np.pi * random.uniform(4.6, 5.8) * time + random.uniform(0, 6))
    )
    return phase(hertz * (1 + random.normal(0, 0.0018) + wobble)) + random.uniform(0, 6)


def _reedy(angle, brightness):
    """Every harmonic of a phase, each `brightness` (below 1) times as strong as the one before."""
    return np.sin(angle) * (1 - brightness**2) / (1 + brightness**2 - 2 * brightness * np.cos(angle))


def _section(random, time, hertz, players, vibrato, cutoff):
    """Several players on one note, their harmonics dying away around `cutoff` hertz."""
    return (
        sum(_reedy(_voice(random, time, hertz, vibrato), np.exp(-hertz / cutoff)) for _ in range(players))
        / players**0.5
    )


def strings(random, hertz, seconds):
    time = timeline(seconds + 0.8)
    return _section(random, time, hertz, 5, 0.004, 950) * swell(time, min(0.6, seconds / 2), 0.9)


def violins(random, hertz, seconds):
    time = timeline(seconds + 0.2)
    return _section(random, time, hertz, 5, 0.006, 1500) * swell(time, 0.07, 0.26)


def spiccato(random, hertz, _seconds):
    time = timeline(0.3)
    bowed = _section(random, time, hertz, 3, 0, glide(time, 1500, 600, 0.06)) + 0.12 * noise(
        random, time, 1500, 5000
    ) * strike(time, 0.02)
    return bowed * strike(time, 0.075, 0.005) * swell(time, 0.001, 0.08) * 1.6


def horns(random, hertz, seconds):
    time = timeline(seconds + 0.14)
    breath = swell(time, 0.05, 0.18)
    return _section(random, time, hertz, 3, 0.002, 260 + breath * glide(time, 950, 600, 0.25)) * breath


def flute(random, hertz, seconds):
    time = timeline(seconds + 0.12)
    angle = _voice(random, time, hertz, 0.006)
    tone = (
        np.sin(angle)
        + 0.24 * np.sin(2 * angle)
        + 0.09 * np.sin(3 * angle)
        + noise(random, time, hertz * 1.5, hertz * 5) * glide(time, 0.3, 0.06, 0.07)
    )
    return tone * swell(time, 0.07, 0.2) * glide(time, 1, 0.72, 1.2)


def harp(_random, hertz, _seconds):
    time = timeline(2.6)
    partials = [
        (n * (1 + 0.0002 * n * n), np.sin(0.75 * n) / n**1.3, 0.8 * (300 / hertz) ** 0.4 / n**0.8)
        for n in range(1, 11)
    ]
    return 1.3 * ringing(time, hertz, partials) * swell(time, 0.002, 0.6)


def celesta(_random, hertz, _seconds):
    time = timeline(3)
    return ringing(
        time, hertz, ((1, 1, 0.8), (1.003, 0.3, 1), (2, 0.14, 0.4), (4, 0.16, 0.14), (6.3, 0.03, 0.05))
    ) * swell(time, 0.002, 0.8)


def bass(_random, hertz, seconds):
    time = timeline(seconds + 0.06)
    angle = 2 * np.pi * hertz * time
    return (
        (0.6 * np.sin(angle) + 0.6 * _reedy(angle, glide(time, 0.76, 0.5, 0.12)))
        * swell(time, 0.008, 0.09)
        * glide(time, 1, 0.6, 0.4)
    )


def great_drum(random, hertz, _seconds):
    time = timeline(0.9)
    skin = phase(glide(time, 2.1 * hertz, hertz, 0.025))
    body = (
        np.sin(skin) * strike(time, 0.17)
        + 0.4 * np.sin(1.6 * skin) * strike(time, 0.08)
        + 0.9 * noise(random, time, 200, 2400) * strike(time, 0.022)
    )
    return np.tanh(1.5 * body) * swell(time, 0.001, 0.2)


def snare(random, hertz, _seconds):
    time = timeline(0.35)
    return (
        1.6 * noise(random, time, 1100, 8000) * strike(time, 0.06)
        + 0.6 * ringing(time, hertz, ((1, 1, 0.04), (1.7, 0.6, 0.03)))
    ) * swell(time, 0.001, 0.1)


def shaker(random, _hertz, _seconds):
    time = timeline(0.14)
    return noise(random, time, 5000, 11000) * strike(time, 0.022, 0.005) * 2


def cymbal(random, _hertz, _seconds):
    time = timeline(3)
    return (
        filtered(noise(random, time, 2500, 12000) * strike(time, 0.55, 0.003), "lowpass", 9000)
        * swell(time, 0.001, 0.8)
        * 2
    )


def cymbal_roll(random, _hertz, seconds):
    time = timeline(seconds)
    return noise(random, time, 2500, 10000) * (time / seconds) ** 3 * swell(time, 0.01, 0.03) * 2
