"""The pieces."""

from music.band import (
    BRUSH,
    CHORDS,
    HOOF_HIGH,
    HOOF_LOW,
    KICK,
    SNARE,
    Score,
    banjo,
    baritone,
    bass,
    guitar,
    muted_guitar,
    whistle,
)

PORCH_CHORDS = "G G C G Em C D D G G C Am G D G G".split()
PORCH_VERSE = """
    D4:1 G4:.5 A4:.5 B4:1.5 A4:.5 | G4:.5 E4:.5 D4:2 -:1 | E4:1 G4:.5 A4:.5 C5:1 B4:.5 A4:.5 | B4:3 -:1 |
    B4:1 E5:1 D5:.5 B4:.5 G4:1 | A4:.5 G4:.5 E4:1 G4:1.5 E4:.5 | F#4:1 A4:1 B4:.5 A4:.5 F#4:.5 E4:.5 | D4:3 -:1
"""
PORCH_ANSWER = """
    D5:1 G5:.5 A5:.5 B5:2 | D6:1.5 B5:.5 G5:1.5 -:.5 | C6:1 B5:.5 A5:.5 G5:1 E5:1 | A5:3 -:1 |
    B5:1.5 G5:.5 D5:1 G5:1 | A5:1 B5:.5 A5:.5 F#5:1 A5:1 | G5:4
"""

CHASE_CHORDS = "Em Em G D Em Em C B7 Am Am Em Em C D B7 B7".split()
CHASE_VERSE = """
    E3:1.5 G3:.5 F#3:.5 E3:.5 B2:1 | E3:.5 G3:.5 B3:2.5 -:.5 | D4:1.5 B3:.5 G3:1 B3:1 | A3:1.5 F#3:.5 D3:2 |
    E3:1.5 G3:.5 F#3:.5 E3:.5 B2:1 | E3:.5 B3:.5 E4:2.5 -:.5 | E4:1 D4:.5 C4:.5 G3:1 A3:1 | B3:3 -:1
"""
CHASE_ANSWER = """
    A5:1.5 C6:.5 E6:2 | D6:.5 C6:.5 B5:.5 A5:2 -:.5 | G5:1.5 B5:.5 E5:2 | -:2 F#5:1 G5:1 |
    E5:1 G5:1 C6:2 | A5:1 D6:1 C6:1 A5:1 | B5:4 | A5:1 F#5:1 D#5:1.5 -:.5
"""


def bars(chords):
    """Yields each bar's first beat, its chord, the chord's two bass notes and its four upper notes."""
    for bar, chord in enumerate(chords):
        yield 4 * bar, chord, *(notes.split() for notes in CHORDS[chord])


def menu():
    """An easy amble: picked guitar and hooves, a banjo verse and a whistled answer."""
    score = Score(tempo=100, bars=len(PORCH_CHORDS))
    for start, _, low, upper in bars(PORCH_CHORDS):
        for half in (0, 1):
            score.note(start + 2 * half, bass, low[half], 1.8, 0.5)
        for eighth, string in enumerate((0, 2, 1, 3, 0, 2, 3, 1)):
            score.note(start + eighth / 2, guitar, upper[string], 1, 0.2, pan=-0.5)
            score.place(start + eighth / 2, (HOOF_LOW, HOOF_HIGH)[eighth % 2], 0.05, pan=0.6)
        for beat in (1, 3):
            score.place(start + beat, BRUSH, 0.1, pan=0.2)
    score.melody(0, banjo, PORCH_VERSE, 0.5, pan=0.3)
    score.melody(32, whistle, PORCH_ANSWER, 0.14, pan=0.15)
    return score.render(wet=0.22)


def match():
    """A gallop in a minor key, with a low twanging lead."""
    score = Score(tempo=138, bars=len(CHASE_CHORDS))
    for start, chord, low, upper in bars(CHASE_CHORDS):
        for beat in range(4):
            at = start + beat
            score.note(at, bass, low[beat % 2], 0.8, 0.55)
            score.place(at, (KICK, SNARE)[beat % 2], (0.55, 0.28)[beat % 2])
            for offset, gain in ((0, 0.12), (0.5, 0.08), (0.75, 0.08)):
                score.strum(at + offset, muted_guitar, chord, 0.25, gain, pan=-0.55)
                score.place(at + offset, BRUSH, gain, pan=0.45)
        if start >= 32:
            for sixteenth in range(16):
                score.note(start + sixteenth / 4, banjo, upper[(1, 2, 3)[sixteenth % 3]], 0.25, 0.13, pan=0.55)
    for sixteenth in range(4):
        score.place(63 + sixteenth / 4, SNARE, 0.14 + 0.05 * sixteenth)
    score.melody(0, baritone, CHASE_VERSE, 0.36, pan=0.15)
    score.melody(32, whistle, CHASE_ANSWER, 0.15, pan=-0.1)
    return score.render(wet=0.18)


def sting(chord, instrument, melody, gain):
    """A short phrase over one ringing chord."""
    score = Score(tempo=112, bars=1)
    score.strum(0, guitar, chord, 4, 0.25, pan=-0.3)
    score.note(0, bass, CHORDS[chord][0].split()[0], 3, 0.5)
    score.melody(0, instrument, melody, gain, pan=0.2)
    return score.render(wet=0.3, loop=False)


TUNES = {
    "menu": menu,
    "match": match,
    "intro": lambda: sting("Em", baritone, "B2:.5 E3:.5 G3:.5 F#3:.5 E3:2", 0.4),
    "game_over": lambda: sting("G", banjo, "D4:.25 G4:.25 B4:.5 A4:.25 B4:.25 D5:.5 G5:2", 0.5),
}
