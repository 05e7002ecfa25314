"""The sound kit. A sound is a NumPy array of samples at RATE; times are in seconds, pitches in hertz."""

import wave
from pathlib import Path

import numpy as np

RATE = 32000

_SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def pitch(note):
    """The frequency of a note such as "A4", "F#3" or "Bb2"."""
    semitones = _SEMITONES[note[0]] + note.count("#") - note[1:].count("b") + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** (semitones / 12)


def times(length):
    return np.arange(round(length * RATE)) / RATE


def glide(start, end, length, time=None):
    """A frequency that goes from start to end: evenly, or settling with the given time constant."""
    t = times(length)
    progress = t / length if time is None else 1 - np.exp(-t / time)
    return start * (end / start) ** progress


def oscillator(frequency, length, harmonics=(1,)):
    """A tone at a fixed or gliding frequency, with the given strength of each harmonic."""
    frequency = np.broadcast_to(frequency, times(length).shape)
    phase = 2 * np.pi * (np.cumsum(frequency) - frequency) / RATE
    return sum(
        strength * np.sin(number * phase) * (number * frequency < RATE / 2)
        for number, strength in enumerate(harmonics, 1)
    )


def noise(length, seed):
    return np.random.RandomState(seed).uniform(-1, 1, len(times(length)))


def decay(sound, time, attack=0.001):
    """A struck envelope, brought to nothing at the sound's end."""
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(t / attack, 1) * np.exp(-t / time) * np.minimum((t[-1] - t) / 0.01, 1)


def swell(sound, peak=0.5):
    """An envelope that rises until the given fraction of the sound, then falls."""
    position = np.interp(np.linspace(0, 1, len(sound)), [0, peak, 1], [0, 0.5, 1])
    return sound * np.sin(np.pi * position) ** 2


def band(sound, low=0, high=RATE):
    """Keeps the frequencies between low and high. It wraps around the ends, so a loop stays a loop."""
    frequency = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    response = ((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 4)) ** -0.5
    return np.fft.irfft(np.fft.rfft(sound) * response, len(sound))


def hiss(length, low, high, seed):
    """Noise within a band, at full scale."""
    return normalized(band(noise(length, seed), low, high))


def strike(frequency, time, partials=(1, 2.76, 5.4)):
    """Something hard being hit. The default partials are those of a metal bar."""
    length = 6 * time
    return sum(
        decay(oscillator(frequency * ratio, length), time / ratio**0.5) / number
        for number, ratio in enumerate(partials, 1)
    )


def pluck(frequency, length, brightness=0.6, ring=0.8):
    """A plucked string: its higher harmonics are weaker, and die sooner."""
    t = times(length)
    numbers = np.arange(1, min(int(7000 / frequency), 18) + 1)[:, None]
    strengths = np.abs(np.sin(numbers * np.pi * 0.17)) / numbers ** (2 - brightness)
    stiffness = np.sqrt(1 + 1e-4 * numbers**2)
    waves = np.sin(2 * np.pi * frequency * numbers * stiffness * t) * np.exp(-t * (1 + 0.45 * numbers) / ring)
    return decay(normalized((strengths * waves).sum(axis=0)), 100, attack=0.002)


def mix(*parts):
    """Adds sounds together. A part is a sound, or (start time, sound)."""
    placed = [part if isinstance(part, tuple) else (0, part) for part in parts]
    starts = [round(start * RATE) for start, _ in placed]
    total = np.zeros(max(start + len(sound) for start, (_, sound) in zip(starts, placed)))
    for start, (_, sound) in zip(starts, placed):
        total[start : start + len(sound)] += sound
    return total


def drive(sound, amount):
    """Saturates softly, which gives a bang its weight."""
    return np.tanh(normalized(sound) * amount)


def reverb(sound, time, wet, seed=1):
    """Adds the tail of an open space; time is how long that takes to die away."""
    response = decay(band(noise(time, seed), 200, 4000), time / 6, attack=0.02)
    length = len(sound) + len(response)
    size = 1 << length.bit_length()
    tail = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(response, size))[:length]
    return mix(sound, wet * tail / np.sqrt(np.sum(response**2)))


def looped(sound, length):
    """Folds what rings past the length back onto the start, so that the loop has no seam."""
    size = len(times(length))
    return np.pad(sound, (0, -len(sound) % size)).reshape(-1, size).sum(axis=0)


def normalized(sound):
    return sound / np.max(np.abs(sound))


def levelled(sound, decibels):
    """Sets the loudness of the loudest tenth of a second, as far as that leaves headroom."""
    window = RATE // 10
    power = np.pad(sound.reshape(len(sound), -1).mean(axis=1) ** 2, (1, window))
    energy = np.cumsum(power)
    loudest = np.sqrt(np.max(energy[window:] - energy[:-window]) / window)
    return sound * min(10 ** (decibels / 20) / loudest, 0.9 / np.max(np.abs(sound)))


def write_wav(path, sound):
    """Writes 16-bit samples; a sound with two columns is stereo."""
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1 if sound.ndim == 1 else 2)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(sound * 32767).astype("<i2").tobytes())
