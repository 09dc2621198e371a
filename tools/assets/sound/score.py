"""Turns written music into sound.

A melody is written "D4:2 A4 -:1", a note (or "-", a rest) with its beats, 1 when left out; "|" marks bars for the reader.
Harmony is written "Dm Bb F C", a chord to a bar. A pattern divides each bar evenly among its signs: a digit is that
note of the chord counted from the root (3 is the octave), "x" a drum's stroke, "o" a soft one and "." a rest.
"""
import numpy as np

from .synthesis import lay, panned, reverberated, timeline

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
TAIL_SECONDS = 3.5


def _pitch_class(name):
    return SEMITONES[name[0]] + name.count("#") - name.count("b")


def _note(name):
    return _pitch_class(name) + 12 * (int(name[-1]) + 1)


def _triad(chord):
    return _pitch_class(chord) + np.array([0, 3 if chord.endswith("m") else 4, 7])


def _from(lowest, notes):
    """Notes moved by octaves into the octave that starts at `lowest`."""
    return _note(lowest) + (notes - _note(lowest)) % 12


class Score:
    """A piece being recorded, one part at a time. Each part says at which bar it comes in."""

    def __init__(self, random, tempo, beats_per_bar, bars):
        self._random = random
        self._beat = 60 / tempo
        self._beats_per_bar = beats_per_bar
        self._track = panned(np.zeros_like(timeline(bars * beats_per_bar * self._beat + TAIL_SECONDS)), 0)

    def melody(self, instrument, bar, notes, level, pan=0, octave=0):
        for written_bar in notes.split("|"):
            beat = 0
            for sign in written_bar.split():
                name, _, length = sign.partition(":")
                beats = float(length or 1)
                if name != "-":
                    self._play(instrument, bar, beat, _note(name) + 12 * octave, beats, level, pan)
                beat += beats
            if beat != self._beats_per_bar:
                raise ValueError(f"the bar '{written_bar}' has {beat} beats")
            bar += 1

    def chords(self, instrument, bar, harmony, lowest, level):
        for index, chord in enumerate(harmony.split()):
            for note, pan in zip(sorted(_from(lowest, _triad(chord))), (0.55, 0, -0.55)):
                self._play(instrument, bar + index, 0, note, self._beats_per_bar, level, pan)

    def figure(self, instrument, bar, harmony, pattern, lowest, level, pan=0):
        step = self._beats_per_bar / len(pattern)
        for index, chord in enumerate(harmony.split()):
            triad = _triad(chord)
            triad += _from(lowest, triad[0]) - triad[0]
            for position, sign in enumerate(pattern):
                if sign != ".":
                    octave, degree = divmod(int(sign), 3)
                    accent = 1 if position * step % 1 == 0 else 0.75
                    self._play(
                        instrument, bar + index, position * step, triad[degree] + 12 * octave, step, level * accent, pan
                    )

    def drum(self, instrument, bars, pattern, level, pan=0, tuning="D2"):
        step = self._beats_per_bar / len(pattern)
        for bar in bars:
            for position, sign in enumerate(pattern):
                if sign != ".":
                    self._play(
                        instrument, bar, position * step, _note(tuning), step, level * (1 if sign == "x" else 0.42), pan
                    )

    def recording(self, hall_seconds, wet):
        return reverberated(self._track, hall_seconds, wet)

    def _play(self, instrument, bar, beat, note, beats, level, pan):
        samples = instrument(self._random, 440 * 2 ** ((note - 69) / 12), beats * self._beat)
        at = (bar * self._beats_per_bar + beat) * self._beat + self._random.normal(0, 0.003)
        lay(self._track, panned(samples * level * self._random.uniform(0.88, 1), pan), at)
