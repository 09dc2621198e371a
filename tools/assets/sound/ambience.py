"""The sea under everything else, in three moods."""
import numpy as np

from .synthesis import lay, noise, panned, phase, reverberated, ringing, strike, swell, swept_noise, timeline, wander

SECONDS = 42


def _wave(random):
    """One wave: it gathers, breaks, and hisses away."""
    time = timeline(7)
    crest = random.uniform(1.6, 2.6)
    wash = swept_noise(random, time, np.interp(time, (0, crest, 7), (220, 900, 400)))
    wash = (0.6 * wash + 0.7 * noise(random, time, 110, 700) + 0.35 * noise(random, time, 600, 3500)) * np.interp(
        time, (0, crest, crest + 1.5, 7), (0, 1, 0.55, 0)
    ) ** 2
    fizz = (
        noise(random, time, 2000, 7500)
        * np.interp(time, (crest - 0.4, crest + 0.6, 7), (0, 1, 0)) ** 2
        * (0.6 + 0.4 * wander(random, time, 30))
    )
    return wash + 0.24 * fizz


def _sea(random, gap, wind):
    time = timeline(SECONDS)

    def bed():
        gusts = wander(random, time, 0.22)
        return (
            0.26 * noise(random, time, 60, 420) * (0.6 + 0.5 * wander(random, time, 0.4))
            + 0.06 * noise(random, time, 500, 3000) * wander(random, time, 2.5)
            + wind * swept_noise(random, time, 330 + 620 * gusts) * (0.25 + gusts)
        )

    track = np.column_stack([bed(), bed()])
    for at in np.arange(0, SECONDS - 5, gap):
        lay(
            track, panned(_wave(random), random.uniform(-0.6, 0.6)) * random.uniform(0.55, 1), at + random.uniform(0, 1)
        )
    return track


def _gull(random):
    cries, pitch = np.zeros_like(timeline(3)), random.uniform(1050, 1350)
    for i in range(random.integers(2, 5)):
        time = timeline(0.24 if i else 0.42)
        voice = phase(pitch * 0.97**i * np.interp(time / time[-1], (0, 0.18, 0.6, 1), (0.75, 1.25, 1.08, 0.8)))
        cry = (np.sin(voice) + 0.7 * np.sin(2 * voice) + 0.3 * np.sin(3 * voice)) * (
            1 + 0.35 * np.sin(2 * np.pi * 70 * time)
        )
        lay(cries, cry * swell(time, 0.04, 0.14) * 0.8**i, 0.2 + 0.33 * i if i else 0)
    return 0.07 * cries


def _buoy_bell(_random):
    return 0.09 * ringing(
        timeline(6), 587, ((0.5, 0.5, 1.2), (1, 1, 1), (1.19, 0.5, 0.8), (2, 0.4, 0.5), (2.66, 0.2, 0.25))
    )


def _far_horn(_random):
    time = timeline(6)
    blast = np.interp(time, (0, 0.4, 2.2, 3), (0, 1, 0.9, 0))
    return (
        0.06
        * blast
        * sum(np.sin(2 * np.pi * hertz * n * time) / n**1.4 for hertz in (98, 147) for n in range(1, 6))
        * strike(time, 9)
    )


def _with_calls(random, track, call, times):
    for at in times:
        lay(track, reverberated(panned(call(random), random.uniform(-0.8, 0.8)), 2, 1), at)
    return track


def gulls(random):
    return _with_calls(random, _sea(random, 4.2, 0.04), _gull, (5, 14, 16.5, 27, 35))


def channel_buoy(random):
    return _with_calls(random, _sea(random, 3.3, 0.07), _buoy_bell, (7, 8.4, 21, 32, 33.6))


def open_ocean(random):
    return _with_calls(random, _sea(random, 5, 0.22), _far_horn, (18,))


AMBIENCE = {"Ambient1": gulls, "Ambient2": channel_buoy, "Ambient3": open_ocean}
