"""Each weapon's own voice."""

from kit.sound import band, decay, drive, glide, hiss, looped, mix, noise, oscillator, pluck, reverb, swell
from sounds.pieces import burst, latch, swish, thump


def gunshot(body, weight, crack, seed, tail=0.35):
    """A crack over a body of the given pitch; weight is how long the body lasts."""
    shot = mix(
        thump(2.4 * body, body, weight),
        burst(crack / 3, crack, weight / 4, seed),
        0.7 * burst(body, crack / 4, weight * 1.2, seed + 20),
    )
    return reverb(drive(shot, 2.5), tail, 0.16, seed)


def rifle(body, seed):
    return mix(gunshot(body, 0.026, 7500, seed), (0.045, 0.12 * latch(1800, seed)))


def shotgun(seed):
    """The blast, then the pump."""
    blast = gunshot(52 + 3 * seed, 0.075, 5200, seed, tail=0.6)
    return mix(blast, (0.34, 0.3 * latch(950, seed)), (0.45, 0.35 * latch(1300, seed + 1)))


def burst_of(shots, interval):
    """Shots at an automatic gun's cadence, as a seamless loop that plays from the first shot to the last."""
    return looped(mix(*((index * interval, shot) for index, shot in enumerate(shots))), interval * len(shots))


def carbine(body, seed):
    """Deeper and drier than the rifle, with a harder bolt."""
    return mix(gunshot(body, 0.034, 6200, seed, tail=0.3), (0.05, 0.16 * latch(1400, seed)))


def scatter(body, seed):
    """A short, bright pop with a rattle of shot."""
    return mix(gunshot(body, 0.03, 4800, seed, tail=0.25), (0.012, 0.35 * burst(2500, 9000, 0.03, seed + 40)))


def spin(length, seed):
    """The barrels' whirr: a steady hum with a grinding edge, for as long as the loop lasts."""
    # A whole number of turns in the loop, so that it has no seam.
    hum = oscillator(round(92 * length) / length, length, harmonics=(1, 0.5, 0.35, 0.2))
    grind = band(noise(length, seed), 1200, 2600)
    return 0.08 * hum + 0.05 * grind


def launch(body, hiss_low, hiss_high, seed, clunk):
    """A launcher's shot: a hollow pop, the rush of the charge leaving, and the breech falling shut."""
    pop = mix(thump(2.2 * body, body, 0.05), 0.6 * burst(body * 2, hiss_high / 3, 0.02, seed))
    rush = 0.7 * swish(0.35, hiss_low, hiss_high, seed + 5, peak=0.06)
    return reverb(mix(drive(pop, 2), rush, (0.22, 0.4 * latch(clunk, seed))), 0.3, 0.14, seed)


def loose(note, seed):
    """A bowstring let go: a low twang, the thud of the limbs and a short rush of air."""
    twang = pluck(note, 0.5, brightness=0.3, ring=0.25)
    return reverb(mix(0.8 * twang, 0.5 * thump(180, 70, 0.03), (0.01, 0.3 * swish(0.18, 900, 4000, seed, peak=0.2))),
                  0.2, 0.1, seed)


def roar(length, seed):
    """The flame's roar as a loop: rumbling low noise with a flicker on top."""
    rumble = band(noise(length, seed), 60, 500)
    flicker = band(noise(length, seed + 1), 1500, 4500) * (0.6 + 0.4 * oscillator(round(7 * length) / length, length))
    return looped(0.5 * rumble / abs(rumble).max() + 0.12 * flicker / abs(flicker).max(), length)


def ignite(seed):
    """The pilot catching: a soft pop and a whoosh that swells into the flame."""
    return mix(0.6 * thump(240, 60, 0.04), (0.02, swish(0.45, 200, 3000, seed, peak=0.3)))


RIFLE_INTERVAL = 0.11
CARBINE_INTERVAL = 0.14
ROTARY_INTERVAL = 0.13
SCATTER_INTERVAL = 0.12

SOUNDS = {
    "assault_rifle1": (rifle(105, 1), -17),
    "assault_rifle2": (rifle(112, 2), -17),
    "assault_rifle3": (rifle(99, 3), -17),
    "assault_rifle_ultimate": (gunshot(72, 0.036, 9000, 4), -15),
    "assault_rifle_burst": (burst_of([rifle(99 + 6 * (i % 3), 30 + i) for i in range(8)], RIFLE_INTERVAL), -17),
    "ak47_burst": (burst_of([carbine(84 + 5 * (i % 3), 50 + i) for i in range(8)], CARBINE_INTERVAL), -16),
    "minigun_burst": (mix(burst_of([rifle(128 + 4 * (i % 2), 60 + i) for i in range(12)], ROTARY_INTERVAL),
                          spin(12 * ROTARY_INTERVAL, 72)), -17),
    "buttercup_burst": (burst_of([scatter(120 + 8 * (i % 3), 80 + i) for i in range(8)], SCATTER_INTERVAL), -17),
    "shotgun1": (shotgun(1), -12),
    "shotgun2": (shotgun(2), -12),
    "bulldog1": (gunshot(64, 0.05, 3400, 5, tail=0.45), -13),
    "bulldog2": (gunshot(68, 0.05, 3200, 6, tail=0.45), -13),
    "rocket": (mix(thump(160, 50, 0.06), 0.8 * swish(0.9, 500, 5000, 7, peak=0.08)), -14),
    "rocket_launch": (launch(70, 300, 6000, 11, 700), -12),
    "grenade_launch": (launch(120, 600, 3000, 12, 1100), -13),
    "sticky_launch": (launch(190, 900, 2500, 13, 1500), -14),
    "sentry_launch": (launch(150, 700, 3800, 19, 1900), -14),
    "bow_loose": (loose(98, 14), -14),
    "autobow_loose": (mix(loose(147, 15), (0.03, 0.25 * latch(2200, 15))), -15),
    "arrow_whistle": (swell(hiss(0.6, 2500, 6000, 16), 0.1), -26),
    "flame_ignite": (ignite(17), -15),
    "flame_roar": (roar(1.2, 18), -17),
    "sentry1": (mix(gunshot(150, 0.02, 5000, 8), 0.3 * latch(800)), -19),
    "sentry2": (mix(gunshot(160, 0.02, 5200, 9), 0.3 * latch(850)), -19),
    "mini_sentry": (gunshot(260, 0.012, 8000, 10, tail=0.2), -22),
}
