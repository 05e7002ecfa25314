"""The instruments, and a score to play them from. Times are in beats."""

from functools import cache

import numpy as np

from kit import sound
from kit.sound import decay, glide, hiss, mix, oscillator, pitch, pluck, strike, times

CHORDS = {
    "Em": ("E2 B2", "E3 G3 B3 E4"),
    "G": ("G2 D2", "D3 G3 B3 D4"),
    "C": ("C2 G2", "E3 G3 C4 E4"),
    "D": ("D2 A2", "D3 A3 D4 F#4"),
    "Am": ("A2 E2", "E3 A3 C4 E4"),
    "B7": ("B1 F#2", "D#3 A3 B3 F#4"),
}


@cache
def guitar(note, length):
    return pluck(pitch(note), length + 0.5, brightness=0.45, ring=1.3)


@cache
def muted_guitar(note, length):
    return pluck(pitch(note), 0.22, brightness=0.6, ring=0.16)


@cache
def banjo(note, length):
    return pluck(pitch(note), length + 0.35, brightness=1.15, ring=0.75)


@cache
def baritone(note, length):
    """A twanging lead with a tremolo."""
    tone = sound.drive(pluck(pitch(note), length + 0.3, brightness=1.0, ring=2.2), 1.6)
    return tone * (1 - 0.22 * np.sin(np.pi * 6 * times(length + 0.3)) ** 2)


@cache
def bass(note, length):
    return pluck(pitch(note), length + 0.1, brightness=0.35, ring=1.2)


@cache
def whistle(note, length):
    t = times(length)
    wavering = 1 + 0.007 * np.sin(2 * np.pi * 5.5 * t) * np.minimum(t / 0.35, 1)
    tone = oscillator(glide(0.96 * pitch(note), pitch(note), length, 0.03) * wavering, length, (1, 0.04))
    breath = 0.025 * hiss(length, pitch(note), 3 * pitch(note), 1)
    return (tone + breath) * np.minimum(t / 0.04, 1) * np.minimum((length - t) / 0.07, 1)


KICK = decay(oscillator(glide(130, 48, 0.3, 0.03), 0.3), 0.07)
SNARE = mix(decay(hiss(0.2, 900, 7000, 2), 0.04), 0.5 * strike(190, 0.025, (1, 1.6)))
BRUSH = decay(hiss(0.12, 3500, 10000, 3), 0.025, attack=0.008)
HOOF_HIGH = strike(760, 0.014, (1, 2.3))
HOOF_LOW = strike(540, 0.016, (1, 2.3))


class Score:
    """Collects notes into a stereo piece of four beats to the bar."""

    def __init__(self, tempo, bars):
        self.beat = 60 / tempo
        self.length = 4 * bars * self.beat
        self.sides = ([], [])

    def place(self, at, clip, gain, pan=0):
        for side, share in zip(self.sides, (1 - pan, 1 + pan)):
            side.append((at * self.beat, gain * np.sqrt(share / 2) * clip))

    def note(self, at, instrument, note, beats, gain, pan=0):
        self.place(at, instrument(note, beats * self.beat), gain, pan)

    def melody(self, at, instrument, text, gain, pan=0):
        """Plays words such as "E4:1.5": a note, or "-" for a rest, and its beats. Bar lines are skipped."""
        for word in text.replace("|", " ").split():
            note, beats = word.split(":")
            if note != "-":
                self.note(at, instrument, note, float(beats), gain, pan)
            at += float(beats)

    def strum(self, at, instrument, chord, beats, gain, pan=0):
        for index, note in enumerate(CHORDS[chord][1].split()):
            self.note(at + 0.025 * index, instrument, note, beats, gain, pan)

    def render(self, wet, loop=True):
        sides = [sound.reverb(mix(*side), 1.4, wet, seed) for seed, side in enumerate(self.sides)]
        return np.stack([sound.looped(side, self.length) if loop else side for side in sides], axis=1)
