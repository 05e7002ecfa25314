"""The launchers and what they throw. Like the guns, each launcher has its origin in the right fist, its bore
along +z at the height BORE, and comes in every finish of FINISHES.

Each has an outline of its own: the rocket launcher is a long tube over the shoulder, the grenade launcher a
fat revolving drum on a short barrel, the sticky launcher a squat mortar with a hopper on top, and the sentry
launcher a boxy sling with a folded turret riding in a cradle above it.
"""

from kit import palette
from kit.model import Node
from kit.shapes import box, cylinder, lathe, sphere, torus

from .guns import BORE, FINISHES, HOLLOW, grip, gun, pipe, plate, stock

#: The ultimate projectiles take the colours of the ultimate effects.
ULTIMATE_GLOW = "#F59BFF"
ULTIMATE_DARK = "#A23CF2"
STICKY_GREEN = "#7BC043"


def rocket_launcher(finish=FINISHES[0]):
    """A riveted tube as long as an arm, with a flared mouth, a sight and a cheek rest."""
    mouth = lathe([(0.085, 0.7), (0.1, 0.92), (0.125, 1.02)], finish.trim, sides=10).rotate(x=90).move(y=BORE + 0.06)
    rings = [pipe(z, z + 0.03, 0.098, finish.dark, y=BORE + 0.06, sides=10) for z in (-0.25, 0.05, 0.4)]
    return gun("RocketLauncher", [
        pipe(-0.42, 0.72, 0.088, finish.metal, y=BORE + 0.06, sides=10),
        mouth,
        pipe(1.0, 1.015, 0.095, HOLLOW, y=BORE + 0.06, sides=10),
        pipe(-0.44, -0.42, 0.1, finish.dark, y=BORE + 0.06, sides=10),
        *rings,
        grip(finish.grip, finish.dark),
        plate([(0.2, -0.02), (0.3, -0.02), (0.26, -0.16), (0.18, -0.15)], 0.07, finish.grip),
        box((0.05, 0.08, 0.1), finish.dark).move(0.0, BORE + 0.19, 0.28),
        box((0.03, 0.06, 0.03), finish.trim).move(0.0, BORE + 0.25, 0.3),
        box((0.09, 0.06, 0.22), finish.wood, bevel=0.02).move(-0.08, BORE + 0.1, -0.2),
    ], length=1.02)


def grenade_launcher(finish=FINISHES[0]):
    """A short, wide barrel before a six-chambered drum, on a rifle's stock."""
    drum = cylinder(0.16, 0.24, finish.dark, sides=6).rotate(x=90).move(0, BORE - 0.03, 0.16)
    chamber = cylinder(0.04, 0.245, finish.trim, sides=6).rotate(x=90).move(x=0.11)
    chambers = [chamber.rotate(z=a).move(0, BORE - 0.03, 0.16) for a in range(30, 360, 60)]
    return gun("GrenadeLauncher", [
        stock(finish.wood, finish.trim),
        grip(finish.grip, finish.dark),
        drum,
        *chambers,
        pipe(0.28, 0.7, 0.075, finish.metal, sides=10),
        pipe(0.62, 0.72, 0.09, finish.trim, sides=10),
        pipe(0.71, 0.72, 0.055, HOLLOW, sides=10),
        box((0.1, 0.09, 0.3), finish.wood, bevel=0.03).move(0, BORE - 0.1, 0.45),
        box((0.03, 0.09, 0.03), finish.dark).move(0, BORE + 0.1, 0.66),
    ], length=0.72)


def sticky_launcher(finish=FINISHES[0]):
    """A squat mortar with a hopper of sticky charges on top and a bell at the mouth."""
    bell = lathe([(0.1, 0.3), (0.11, 0.52), (0.15, 0.62)], finish.metal, sides=10).rotate(x=90).move(y=BORE)
    hopper = box((0.16, 0.16, 0.2), finish.dark, bevel=0.03).move(0, BORE + 0.18, 0.12)
    charges = [sphere(0.045, STICKY_GREEN, sides=6, rings=4).move(x, BORE + 0.29, 0.12) for x in (-0.045, 0.045)]
    return gun("StickyGrenadeLauncher", [
        grip(finish.grip, finish.dark),
        box((0.22, 0.22, 0.34), finish.trim, bevel=0.05).move(0, BORE, 0.12),
        bell,
        pipe(0.61, 0.62, 0.12, HOLLOW, sides=10),
        torus(0.13, 0.025, finish.dark, sides=10).rotate(x=90).move(0, BORE, 0.4),
        hopper,
        *charges,
        box((0.1, 0.12, 0.18), finish.wood, bevel=0.03).move(0, BORE + 0.02, -0.14),
    ], length=0.62)


def sentry_launcher(finish=FINISHES[0]):
    """A square-mouthed sling on a short stock, a folded mini turret in the cradle on top and a crank beside."""
    frame = box((0.24, 0.2, 0.46), finish.dark, bevel=0.04).move(0, BORE, 0.2)
    mouth = box((0.28, 0.24, 0.06), finish.trim, bevel=0.02).move(0, BORE, 0.46)
    bore = box((0.16, 0.13, 0.02), HOLLOW).move(0, BORE, 0.495)
    cradle = [box((0.03, 0.1, 0.3), finish.metal).move(x, BORE + 0.15, 0.2) for x in (-0.1, 0.1)]
    folded = cylinder(0.08, 0.1, palette.BRASS, sides=8).move(0, BORE + 0.2, 0.16)
    muzzle = cylinder(0.025, 0.16, finish.metal, sides=6).rotate(x=90).move(0, BORE + 0.24, 0.27)
    crank = [cylinder(0.05, 0.03, finish.trim, sides=8).rotate(z=90).move(0.14, BORE, 0.06),
             box((0.02, 0.12, 0.02), finish.grip).move(0.16, BORE - 0.06, 0.06)]
    return gun("SentryLauncher", [
        stock(finish.wood, finish.trim),
        grip(finish.grip, finish.dark),
        frame,
        mouth,
        bore,
        *cradle,
        folded,
        muzzle,
        *crank,
    ], length=0.5)


LAUNCHERS = [rocket_launcher, grenade_launcher, sticky_launcher, sentry_launcher]


def rocket(body=palette.WHITEWASH, nose=palette.OTHER_SIDE, name="Rocket"):
    """Along +z, about 1.1 long before the flight's half scale."""
    shell = lathe([(0.0, -0.5), (0.11, -0.45), (0.12, 0.25), (0.09, 0.42), (0.0, 0.55)], body, sides=8)
    fins = [box((0.02, 0.14, 0.2), palette.IRON).move(0, 0.15, -0.38).rotate(z=a) for a in (0, 90, 180, 270)]
    tip = lathe([(0.09, 0.4), (0.0, 0.56)], nose, sides=8)
    mesh = shell.rotate(x=90) + tip.rotate(x=90)
    for fin in fins:
        mesh = mesh + fin
    return Node(name, mesh)


def grenade(body=palette.IRON, band=palette.BRASS, name="Grenade"):
    """A round shell with a band and a fuse cap, 0.15 in radius."""
    shell = sphere(0.15, body, sides=8, rings=6)
    return Node(name, shell + torus(0.15, 0.02, band, sides=10) + cylinder(0.04, 0.06, band).move(y=0.16))


def sticky_grenade(body=STICKY_GREEN, name="StickyGrenade"):
    """A small, soft, spiked lump."""
    lump = sphere(0.12, body, sides=8, rings=5)
    spikes = [box((0.03, 0.03, 0.05), palette.IRON).move(0, 0.12, 0).rotate(x=a) for a in (0, 90, 180, 270)]
    mesh = lump
    for spike in spikes:
        mesh = mesh + spike
    return Node(name, mesh)


def mini_sentry(name="MiniSentry"):
    """The turret folded for the throw: a brass drum with its barrel tucked in and three stub legs."""
    drum = cylinder(0.14, 0.16, palette.BRASS, sides=8).move(y=-0.08)
    cap = sphere(0.1, palette.IRON, sides=8, rings=4).move(y=0.06)
    barrel = cylinder(0.03, 0.18, palette.IRON, sides=6).rotate(x=90).move(0, 0.02, 0.12)
    legs = [box((0.04, 0.1, 0.04), palette.TIMBER_DARK).move(0, -0.16, 0.1).rotate(y=a) for a in (0, 120, 240)]
    mesh = drum + cap + barrel
    for leg in legs:
        mesh = mesh + leg
    return Node(name, mesh)


PROJECTILES = {
    "rocket": lambda: rocket(),
    "ultimate_rocket": lambda: rocket(ULTIMATE_GLOW, ULTIMATE_DARK, "UltimateRocket"),
    "grenade": lambda: grenade(),
    "ultimate_grenade": lambda: grenade(ULTIMATE_DARK, ULTIMATE_GLOW, "UltimateGrenade"),
    "sticky_grenade": lambda: sticky_grenade(),
    "ultimate_sticky_grenade": lambda: sticky_grenade(ULTIMATE_GLOW, "UltimateStickyGrenade"),
    "mini_sentry": lambda: mini_sentry(),
}
