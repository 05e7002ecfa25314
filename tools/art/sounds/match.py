"""Sounds of the world: feet, gear, blasts, the cart and the stations."""

import numpy as np

from kit.sound import decay, drive, glide, hiss, looped, mix, oscillator, reverb, strike, times
from sounds.pieces import bell, burst, knock, latch, run, swish, thump


def footstep(seed):
    grit = mix(0.7 * burst(500, 3500, 0.018, seed), (0.035, 0.35 * burst(1200, 5000, 0.022, seed + 50)))
    return mix(thump(130 + 9 * (seed % 3), 65, 0.02), grit, (0.02, 0.05 * bell("D7", 0.03)))


def footsteps(interval, count=8):
    return looped(mix(*((step * interval, footstep(step)) for step in range(count))), interval * count)


def gear(length, frequency, seed):
    """Cloth moving, and a buckle."""
    return mix(swish(length, 400, 2800, seed), (length / 2, 0.45 * latch(frequency, seed)))


def explosion(seed):
    blast = mix(
        1.3 * thump(120 - 8 * seed, 32, 0.16),
        burst(300, 6000, 0.03, seed),
        0.9 * burst(40, 700, 0.24, seed + 10),
    )
    random = np.random.RandomState(seed)
    debris = mix(*((at, 0.07 * knock(random.uniform(400, 1500))) for at in random.uniform(0.25, 0.9, 9)))
    return reverb(mix(drive(blast, 2.6), debris), 0.9, 0.25, seed)


def cart_rolling():
    """Iron wheels over two joints of the rail, and a small engine chuffing."""
    length = 2.0
    rumble = hiss(length, 45, 220, 1) * (1 + 0.25 * np.sin(2 * np.pi * 3 * times(length)))
    chuffs = [(beat / 4, (0.3, 0.16)[beat % 2] * burst(300, 2200, 0.05, beat)) for beat in range(8)]
    clacks = [(at, 0.45 * strike(210, 0.035, (1, 2.4, 4.1, 6.6))) for at in (0.1, 0.27, 1.1, 1.27)]
    return looped(mix(0.6 * rumble, *chuffs, *clacks), length)


def chime(notes):
    return reverb(run(lambda note: bell(note, 0.09), notes, 0.07), 0.5, 0.3)


def power_up():
    rise = decay(oscillator(glide(110, 440, 0.6, 0.2), 0.6, (1, 0.6, 0.4, 0.3)), 0.3, attack=0.05)
    return reverb(mix(drive(rise, 2), 0.6 * swish(0.5, 900, 6000, 8), thump(140, 50, 0.08)), 0.6, 0.25)


def hum(start, end, length):
    """The shield's field, rising or falling."""
    tone = oscillator(glide(start, end, length), length, (1, 0.5, 0.33, 0.25))
    return decay(tone * (1 + 0.3 * np.sin(2 * np.pi * 28 * times(length))), length / 2, attack=0.02)


def ratchet(count, step):
    return mix(*((tooth * step, latch(1100 + 110 * tooth, tooth)) for tooth in range(count)))


SOUNDS = {
    "running": (footsteps(0.2), -26),
    "walking": (footsteps(0.27), -29),
    "weapon_foley1": (gear(0.14, 1500, 1), -30),
    "weapon_foley2": (gear(0.12, 1900, 2), -30),
    "weapon_foley3": (mix(swish(0.34, 250, 2200, 3), (0.22, thump(120, 60, 0.04))), -23),
    "weapon_foley4": (mix(latch(1400), (0.07, latch(2000, 2))), -27),
    "no_ammo": (looped(mix(latch(1700), (0.03, 0.4 * knock(900))), 0.28), -25),
    "impact": (mix(burst(600, 5000, 0.02, 9), 0.7 * knock(380)), -25),
    "explosion1": (explosion(1), -11),
    "explosion2": (explosion(2), -11),
    "explosion3": (explosion(3), -11),
    "whoosh1": (swish(0.26, 400, 2600, 11), -20),
    "whoosh2": (swish(0.3, 300, 2000, 12), -20),
    "engine": (cart_rolling(), -21),
    "replenisher_activated": (chime("G5 B5 D6"), -24),
    "replenisher_deactivated": (chime("D6 G5"), -26),
    "health_pickup": (chime("C5 E5 G5 C6"), -20),
    "ammo_pickup": (mix(latch(1200), (0.06, latch(1600, 2)), (0.14, knock(330)), (0.14, latch(2100, 3))), -21),
    "shield_activating": (mix(hum(120, 330, 0.25), 0.4 * latch(1500)), -23),
    "shield_activated": (mix(hum(330, 335, 0.45), 0.4 * bell("E5")), -23),
    "shield_deactivated": (hum(330, 90, 0.3), -24),
    "shield_hit": (mix(strike(620, 0.06), 0.6 * burst(1500, 7000, 0.008, 13)), -19),
    "shield_broken": (mix(burst(900, 8000, 0.09, 14), hum(420, 60, 0.5), (0.03, 0.7 * strike(480, 0.1))), -17),
    "melee_hit": (mix(thump(180, 55, 0.05), 0.8 * knock(260, 3), 0.5 * burst(700, 4000, 0.015, 15)), -17),
    "sentry_spawned": (mix(thump(150, 60, 0.04), knock(300), (0.1, 0.5 * ratchet(5, 0.05))), -19),
    "sentry_activated": (mix(0.6 * ratchet(3, 0.04), (0.14, chime("A5 A6"))), -22),
    "ultimate_activated": (power_up(), -16),
}
