"""Two calm pieces for the menus and two driving ones for battle, in keys near enough to fade into each other."""
from .instruments import (
    bass,
    celesta,
    cymbal,
    cymbal_roll,
    flute,
    great_drum,
    harp,
    horns,
    shaker,
    snare,
    spiccato,
    strings,
    violins,
)
from .score import Score


def harbour_lights(random):
    """A slow waltz for harp and flute, in F."""
    verse, chorus = "F C Dm Bb F Gm Bb C", "Bb C Am Dm Bb F Gm C"
    tune = "A4 C5 F5 | E5:1.5 D5:.5 C5 | D5 F5 A5 | F5:2 D5 | C5:1.5 A4:.5 C5 | D5:1.5 Bb4:.5 G4 | F4 Bb4 D5 | C5:2 -"
    answer = "D5 F5 Bb5 | G5:2 E5 | A5:1.5 G5:.5 E5 | F5:2 D5 | F5:1.5 G5:.5 F5 | C5 A4 C5 | D5:1.5 C5:.5 Bb4 | G4:2 -"
    harmony = f"F Bb F C {verse} {chorus} {verse} Bb C"
    score = Score(random, 80, 3, 31)
    score.figure(harp, 0, harmony, "023432", "C3", 0.22, -0.3)
    score.chords(strings, 0, harmony + " F", "G3", 0.055)
    score.figure(bass, 4, f"{verse} {chorus} {verse} Bb C F", "0", "A1", 0.13)
    score.melody(flute, 4, f"{tune} | {answer}", 0.2, 0.2)
    score.melody(violins, 12, answer, 0.08, -0.4, octave=-1)
    score.melody(horns, 20, tune, 0.14, 0.3, octave=-1)
    score.melody(celesta, 20, tune, 0.14, -0.1)
    score.melody(flute, 28, "D5 F5 Bb5 | G5:2 E5 | F5:3", 0.18, 0.2)
    score.figure(harp, 30, "F", "023456......", "C3", 0.22, -0.3)
    return score.recording(2.8, 0.9)


def northern_passage(random):
    """Bells over slow strings, in D minor."""
    verse, chorus = "Dm Bb F C Dm Bb Gm Am", "Bb F Gm Dm Bb F C C"
    tune = "A5:1.5 F5:.5 D5:2 | F5 G5 F5 D5 | C5:1.5 F5:.5 A5:2 | G5:3 - | A5:1.5 C6:.5 D6:2 | D6 C6 Bb5 F5 | G5:1.5 A5:.5 Bb5:2 | A5:3 -"
    answer = "D5:2 F5:2 | C5:3 A4 | Bb4:1.5 C5:.5 D5 G5 | F5:3 - | F5:2 Bb5:2 | A5:1.5 G5:.5 F5 C5 | E5:2 G5:2 | E5:3 -"
    harmony = f"Dm Bb {verse} {chorus} Bb Dm"
    score = Score(random, 68, 4, 20)
    score.chords(strings, 0, harmony, "F3", 0.075)
    score.figure(bass, 0, harmony, "0", "A1", 0.13)
    score.figure(harp, 0, f"Dm Bb {verse}", "0.23.4.2", "A2", 0.22, 0.35)
    score.figure(harp, 10, f"{chorus} Bb", "02345432", "A2", 0.22, 0.35)
    score.melody(celesta, 2, tune, 0.22, -0.2)
    score.melody(flute, 10, answer, 0.17, -0.2)
    score.melody(horns, 10, answer, 0.09, 0.3, octave=-1)
    score.drum(great_drum, range(10, 18), "x.....o.", 0.1)
    score.drum(cymbal_roll, [9], ".x", 0.02)
    score.melody(celesta, 18, "F5 G5 F5 E5 | D5:4", 0.2, -0.2)
    return score.recording(3.6, 1.1)


def _mark_sections(score, starts):
    """Leads into each of the bars with a roll, and opens it with a crash."""
    before = [bar - 1 for bar in starts]
    score.drum(snare, before, "........ooooxoxx", 0.17, 0.15, "G3")
    score.drum(cymbal_roll, before, ".x", 0.06, -0.3)
    score.drum(cymbal, starts, "x", 0.11, 0.3)


def _final_chord(score, bar, chord):
    score.chords(horns, bar, chord, "A3", 0.15)
    score.figure(bass, bar, chord, "0", "A1", 0.26)
    score.drum(great_drum, [bar], "x", 0.55)


def full_ahead(random):
    """A march for horns over running strings, in D minor."""
    verse, chorus, lull = "Dm Dm Bb C Dm F Gm A", "Bb F C Dm Bb F Gm A", "Gm Dm Bb A"
    tune = (
        "D4:1.5 A3:.5 D4 E4 | F4:1.5 E4:.5 D4:2 | F4:1.5 G4:.5 F4 D4 | E4:1.5 C4:.5 G4:2 | "
        "A4:1.5 F4:.5 D4 A4 | C5:1.5 Bb4:.5 A4:2 | G4 Bb4 A4:.5 G4:.5 F4 | E4:3 -"
    )
    answer = "D5:3 F5 | C5:2 A4 C5 | E5:1.5 D5:.5 C5 E5 | F5:2 D5:2 | F5:1.5 G5:.5 F5 D5 | A5:2 F5 C5 | D5 G5 F5 D5 | E5:2 C#5:2"
    harmony = f"Dm Dm Bb A {verse} {chorus} {lull} {verse} {chorus}"
    score = Score(random, 132, 4, 41)
    score.figure(spiccato, 0, harmony, "0020302000203020", "G2", 0.17, -0.4)
    score.figure(bass, 0, harmony, "0.000.00", "A1", 0.19)
    score.chords(strings, 4, f"{verse} {chorus} {lull} {verse} {chorus} Dm", "A3", 0.055)
    score.drum(great_drum, range(40), "x..o..x.x.....o.", 0.36)
    score.drum(shaker, range(2, 40), "xoxoxoxoxoxoxoxo", 0.035, 0.5)
    for start in (4, 24):
        score.melody(horns, start, tune, 0.3, 0.2)
        score.melody(violins, start + 8, answer, 0.17, -0.25)
        score.melody(horns, start + 8, answer, 0.2, 0.3, octave=-1)
        score.drum(snare, range(start, start + 16), "....x..o....x.oo", 0.19, 0.15, "G3")
    score.figure(harp, 20, lull, "0234543202345432", "G3", 0.2, 0.35)
    score.melody(flute, 20, "Bb4:2 D5:2 | A4:2 F5:2 | F5:2 D5:2 | E5:4", 0.15)
    score.melody(violins, 24, tune, 0.11, -0.3, octave=1)
    score.figure(spiccato, 32, chorus, "34543454", "G3", 0.08, 0.55)
    _mark_sections(score, (4, 12, 24, 32, 40))
    _final_chord(score, 40, "Dm")
    return score.recording(1.9, 0.55)


def iron_tide(random):
    """A galloping shanty in triplets, in G minor."""
    verse, chorus, lull = "Gm Gm F F Gm Eb F Gm", "Eb Bb F Gm Eb Bb Cm D", "Cm Gm Eb D"
    tune = (
        "G4:2 G4 G4:2 A4 Bb4:2 A4 G4:2 Bb4 | D5:5 C5 Bb4:3 G4:3 | F4:2 F4 F4:2 G4 A4:2 G4 F4:2 A4 | C5:5 Bb4 A4:3 F4:3 | "
        "G4:2 G4 Bb4:2 C5 D5:3 G5:3 | G5:2 F5 Eb5:2 D5 Eb5:3 Bb4:3 | C5:2 D5 C5:2 Bb4 A4:3 F4:2 A4 | G4:9 -:3"
    )
    answer = (
        "G4:6 Bb4:3 Eb5:3 | D5:9 Bb4:3 | C5:6 F5:3 C5:3 | D5:5 C5 Bb4:6 | "
        "Bb4:3 Eb5:3 G5:6 | F5:5 Eb5 D5:3 Bb4:3 | C5:3 Eb5:3 G5:3 Eb5:3 | D5:6 F#5:6"
    )
    harmony = f"Gm Gm Eb D {verse} {chorus} {lull} {verse} {chorus}"
    score = Score(random, 3 * 122, 12, 41)
    score.figure(spiccato, 0, harmony, "300200300212", "F2", 0.17, 0.4)
    score.figure(bass, 0, harmony, "0.00.00.02.0", "A1", 0.19)
    score.chords(strings, 4, f"{verse} {chorus} {lull} {verse} {chorus} Gm", "G3", 0.055)
    score.drum(great_drum, range(40), "x....ox.....", 0.36, tuning="C2")
    score.drum(great_drum, range(40), "..o......xoo", 0.15, -0.4, "G2")
    score.drum(shaker, range(4, 40), "xooxooxooxoo", 0.04, -0.5)
    for start in (4, 24):
        score.melody(violins, start, tune, 0.19, -0.25)
        score.melody(horns, start + 8, answer, 0.27, 0.2, octave=-1)
        score.melody(violins, start + 8, answer, 0.12, -0.35)
        score.drum(snare, range(start, start + 16), "...x.o...x.o", 0.19, 0.15, "G3")
    score.figure(harp, 20, lull, "023454323432", "G3", 0.2, -0.35)
    score.melody(horns, 20, "G4:6 Eb4:6 | D4:12 | Eb4:6 G4:6 | F#4:12", 0.2, 0.2)
    score.melody(horns, 24, tune, 0.2, 0.3, octave=-1)
    score.melody(flute, 32, answer, 0.07, 0.1, octave=1)
    _mark_sections(score, (4, 12, 24, 32, 40))
    _final_chord(score, 40, "Gm")
    return score.recording(1.9, 0.55)


MUSIC = {
    "IdleMusic1": harbour_lights,
    "IdleMusic2": northern_passage,
    "BattleMusic1": full_ahead,
    "BattleMusic2": iron_tide,
}
