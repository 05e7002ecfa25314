"""Sounds of the menus and the HUD: wood, brass and strings."""

from kit.sound import decay, glide, mix, oscillator, pitch, pluck, reverb
from sounds.pieces import bell, burst, knock, latch, run, string, swish, thump


def refusal():
    return run(lambda note: decay(oscillator(pitch(note), 0.2, (1, 0.3, 0.5, 0.1, 0.2)), 0.07), "E3 Bb2", 0.11)


def coins():
    return mix(run(lambda note: bell(note, 0.05), "B6 G6 D7 A6", 0.045), (0.2, bell("E6", 0.16)))


def fanfare():
    return reverb(mix(run(string, "G3 B3 D4 G4 B4 D5", 0.07), (0.45, 0.6 * bell("G5", 0.25))), 0.8, 0.25)


def kill():
    return reverb(mix(thump(170, 60, 0.05), 0.5 * bell("E5"), (0.08, 0.6 * bell("B5", 0.16))), 0.5, 0.2)


def death(notes):
    dirge = run(lambda note: pluck(pitch(note), 1.1, brightness=0.7, ring=1.0), notes, 0.2)
    return reverb(mix(thump(110, 40, 0.12), (0.05, 0.7 * dirge)), 0.9, 0.3)


def sweep(start, end, length):
    return decay(oscillator(glide(start, end, length), length, (1, 0.4, 0.2)), length / 2, attack=0.03)


SOUNDS = {
    "click1": (knock(820), -25),
    "click2": (mix(knock(620), (0.05, knock(930, 2))), -24),
    "click3": (mix(knock(1100), 0.5 * swish(0.12, 1200, 5000, 3)), -25),
    "click4": (run(lambda note: bell(note, 0.06), "E6 B6", 0.05), -22),
    "glitch_click": (mix(latch(1900), (0.035, latch(1500, 2)), (0.07, knock(540))), -25),
    "digital_click": (knock(1350), -25),
    "digital_click2": (latch(2600), -28),
    "digital_click3": (mix(swish(0.16, 700, 3500, 4), (0.1, 0.8 * knock(700))), -26),
    "level_up": (fanfare(), -17),
    "error": (refusal(), -20),
    "data": (reverb(mix(thump(130, 55, 0.09), run(string, "E2 B2 E3 B3 E4", 0.02)), 0.9, 0.3), -16),
    "purchased_item": (coins(), -20),
    "item_foley": (mix(swish(0.14, 500, 3000, 5), (0.09, latch(1300)), (0.16, knock(420))), -23),
    "countdown_beep": (bell("A5", 0.08), -20),
    "countdown_end": (mix(bell("A5", 0.25), bell("E6", 0.25)), -17),
    "damage": (mix(0.8 * knock(1700), 0.6 * bell("A6", 0.025)), -21),
    "shield_damage": (latch(950), -27),
    "damage_received": (mix(thump(190, 65, 0.04), 0.5 * burst(250, 1600, 0.025, 6)), -16),
    "shield_damage_received": (mix(thump(260, 120, 0.03), 0.6 * bell("D5", 0.05)), -19),
    "kill": (kill(), -17),
    "death1": (death("E3 D3 B2 E2"), -16),
    "death2": (death("G3 F#3 D#3 E2"), -16),
    "ultimate_ready": (reverb(mix(0.4 * sweep(220, 880, 0.35), (0.2, run(bell, "E5 B5 E6", 0.07))), 0.7, 0.3), -18),
    "ultimate_stop": (mix(sweep(700, 130, 0.5), 0.3 * swish(0.5, 800, 4000, 7, peak=0.1)), -21),
}
