"""Small sounds that others are put together from."""

from kit.sound import decay, glide, hiss, mix, oscillator, pitch, pluck, strike, swell


def thump(start, end, time):
    """A low body whose pitch drops."""
    return decay(oscillator(glide(start, end, 6 * time, time), 6 * time), time)


def burst(low, high, time, seed):
    return decay(hiss(6 * time, low, high, seed), time)


def knock(frequency, seed=1):
    """Knuckles on dry wood."""
    return mix(strike(frequency, 0.018, (1, 2.3, 3.9)), 0.4 * burst(1500, 6000, 0.004, seed))


def latch(frequency, seed=1):
    """A small piece of steel snapping into place."""
    return mix(0.5 * strike(frequency, 0.014, (1, 1.47, 2.09)), burst(2000, 9000, 0.005, seed))


def bell(note, time=0.12):
    return strike(pitch(note), time, (1, 2, 3.01, 4.2))


def swish(length, low, high, seed, peak=0.4):
    return swell(hiss(length, low, high, seed), peak)


def run(voice, notes, step):
    """The notes, separated by spaces, one after another."""
    return mix(*((index * step, voice(note)) for index, note in enumerate(notes.split())))


def string(note):
    return pluck(pitch(note), 0.9, brightness=0.8, ring=0.6)
