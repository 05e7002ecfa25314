"""The characters. Each wears its items on the attach points of the shared rig; see items.py."""

import numpy as np

from kit import palette
from kit.mesh import join
from kit.shapes import box, cylinder, extrude, lathe, torus, tube

from .figure import INK, Colors, badge, coat_tails, dress, holster, neckerchief, shoulder_cape, team


def marshal():
    colors = Colors(
        skin="#F0B68A", hair="#5A3522", coat="#6B4B3A", shirt=palette.WHITEWASH, trousers="#46526B",
        leather="#B9783F",
    )
    star = badge().rotate(x=-28, y=-18).move(-0.27, 0.47, 0.275)
    return dress(
        "Marshal", colors,
        Chest=shoulder_cape() + neckerchief(palette.WHITEWASH) + star,
        Hips=holster(colors.leather),
        CoatTails=coat_tails(colors.coat),
    )


def prospector():
    """Red flannel, team braces, a gold pan on one hip and a canteen on the other."""
    colors = Colors(
        skin="#E9A878", hair="#9A948C", coat="#B4432F", shirt="#D9C7A0", trousers="#7D6A4B", leather="#8A6440",
    )
    brace = tube([(0.17, 0.0, 0.27), (0.2, 0.4, 0.29), (0.22, 0.58, 0.05), (0.17, 0.3, -0.29), (0.15, 0.0, -0.26)],
                 0.035, palette.WHITE, sides=4)
    braces = team(brace.mirror())
    patch = box((0.13, 0.12, 0.03), "#6B7A4A").rotate(z=8).move(-0.2, 0.2, 0.255)
    pan = lathe([(0.0, -0.01), (0.2, -0.01), (0.25, 0.035), (0.23, 0.04), (0.0, 0.02)], "#8E8F94", 12)
    hung_pan = pan.rotate(z=90, y=-10).move(-0.36, -0.12, -0.02)
    canteen = cylinder(0.12, 0.07, "#5B7A6E", sides=10).rotate(x=90).rotate(y=90)
    flask = (canteen + cylinder(0.03, 0.06, palette.IRON).move(y=0.13)).move(0.37, -0.16, 0.02)
    knee = box((0.2, 0.18, 0.04), "#A4895E").move(0, -0.3, 0.13)
    return dress(
        "Prospector", colors,
        slots={"BackSlot": (0, 0.26, -0.245)},
        Chest=braces + patch + neckerchief("#3F5E8C"),
        Hips=hung_pan + flask,
        RightLeg=knee,
    )


def rancher():
    """A woman rancher: fringed suede jacket over a team vest, a flared riding skirt, hair to the shoulders."""
    colors = Colors(
        skin="#D99C6E", hair="#9C4A26", coat="#C98B4F", shirt="#F1E4C8", trousers="#6A4A34", leather="#7B4A2A",
    )
    vest = team(lathe([(0.335, 0.08), (0.35, 0.3), (0.38, 0.44), (0.3, 0.53)], palette.WHITE, 10))
    open_vest = _open_in_front(vest.scale(1, 1, 0.78), 0.12)
    fringe = join(box((0.03, 0.12, 0.03), palette.shade(colors.coat, 0.8)).move(
        0.36 * np.sin(a), 0.02, 0.28 * np.cos(a)) for a in np.radians(np.arange(40, 330, 22)))
    skirt = lathe([(0.32, 0.03), (0.35, -0.15), (0.44, -0.42), (0.45, -0.47)], colors.trousers, 10)
    hem = lathe([(0.455, -0.44), (0.46, -0.5)], palette.shade(colors.trousers, 0.7), 10, caps=False)
    locks = box((0.66, 0.34, 0.2), colors.hair, bevel=0.09).taper(1.1).move(0, 0.06, -0.2)
    earrings = box((0.04, 0.07, 0.04), palette.BRASS).move(0.345, 0.15, 0.0).mirror()
    lips = box((0.12, 0.036, 0.02), "#B4505A").move(0, 0.105, 0.279)
    lashes = box((0.05, 0.03, 0.025), INK).rotate(z=-25).move(0.205, 0.37, 0.285).mirror()
    return dress(
        "Rancher", colors,
        Chest=open_vest + fringe + neckerchief("#C0392B"),
        Hips=(skirt + hem).scale(1, 1, 0.82),
        Head=locks + earrings + lips + lashes,
    )


def _open_in_front(mesh, opening):
    """A shell without the triangles of a slit down its front."""
    centers = mesh.centers()
    return mesh.select(~((np.abs(centers[:, 0]) < opening) & (centers[:, 2] > 0)))


def gambler():
    """A black frock coat with long tails over a team waistcoat, a string tie, sleeve garters and a card."""
    colors = Colors(
        skin="#F2C29A", hair="#1F1A17", coat="#2B2A33", shirt=palette.WHITEWASH, trousers="#4A4550",
        leather="#3B2620",
    )
    waistcoat = team(extrude([(-0.2, 0.0), (0.2, 0.0), (0.22, 0.3), (0.1, 0.47), (-0.1, 0.47), (-0.22, 0.3)],
                             0.05, palette.WHITE)).rotate(x=5).move(z=0.225)
    tie = join([
        box((0.025, 0.2, 0.02), INK).rotate(z=z).move(x, 0.42, 0.27)
        for x, z in ((-0.03, -8), (0.03, 8))
    ]) + box((0.06, 0.05, 0.03), palette.BRASS).move(0, 0.51, 0.265)
    chain = tube([(-0.17, 0.2, 0.265), (-0.08, 0.14, 0.275), (0.0, 0.17, 0.275)], 0.012, palette.BRASS, sides=4)
    card = (box((0.1, 0.14, 0.01), palette.WHITEWASH) + box((0.04, 0.04, 0.012), "#C0392B")).rotate(z=-12)
    garter = team(torus(0.125, 0.025, palette.WHITE, sides=8)).move(y=-0.13)
    return dress(
        "Gambler", colors,
        slots={"BackSlot": (0, 0.26, -0.245)},
        Chest=waistcoat + tie + chain + card.move(0.21, 0.42, 0.25),
        Hips=holster(colors.leather),
        CoatTails=coat_tails(colors.coat, length=0.66),
        RightArm=garter,
        LeftArm=garter,
    )


def blacksmith():
    """Bare arms, gauntlets, a leather apron from chest to knee over a team singlet, a hammer at the belt."""
    colors = Colors(
        skin="#C98656", hair="#3A2A20", coat="#C98656", shirt="#C98656", trousers="#4A4038", leather="#4A3526",
    )
    singlet = team(lathe([(0.33, 0.0), (0.35, 0.2), (0.375, 0.42), (0.25, 0.545)], palette.WHITE, 10))
    apron = "#6E4A2E"
    bib = extrude([(-0.22, 0.0), (0.22, 0.0), (0.2, 0.3), (0.14, 0.46), (-0.14, 0.46), (-0.2, 0.3)], 0.04, apron)
    strap = tube([(0.12, 0.5, 0.29), (0.2, 0.6, 0.0), (0.3, 0.2, -0.28)], 0.03, palette.shade(apron, 0.7), sides=4)
    skirt = extrude([(-0.3, 0.04), (0.3, 0.04), (0.34, -0.58), (-0.34, -0.58)], 0.04, apron).rotate(x=-6)
    pocket = box((0.18, 0.12, 0.02), palette.shade(apron, 0.8)).move(0.0, -0.2, 0.02)
    hammer = (cylinder(0.03, 0.36, palette.TIMBER) + box((0.1, 0.1, 0.2), palette.IRON, bevel=0.02).rotate(x=90)
              .move(y=0.18)).rotate(z=-8).move(-0.36, -0.2, 0.06)
    return dress(
        "Blacksmith", colors,
        Chest=singlet.scale(1, 1, 0.8) + bib.rotate(x=6).move(0, 0.06, 0.3) + strap.mirror(),
        Hips=(skirt + pocket).move(z=0.3) + hammer,
    )


def outlaw():
    """A striped poncho over a long dark duster, a red bandana, a gun on each hip."""
    # The sleeves are of the poncho's cloth, which drapes over them wherever the arms go.
    colors = Colors(
        skin="#E0A57C", hair="#2E2320", coat="#A97B43", shirt="#6E2A22", trousers="#3A3530", leather="#2E2018",
    )
    cloth = lathe([(0.6, 0.04), (0.6, 0.1), (0.52, 0.38), (0.3, 0.56), (0.2, 0.6)], "#B8874A", 12)
    poncho = cloth.scale(1, 1, 0.78).speckle(0.04)
    bands = team(lathe([(0.605, 0.13), (0.585, 0.21)], palette.WHITE, 12).scale(1, 1, 0.79))
    stripe = lathe([(0.61, 0.06), (0.605, 0.1)], "#5E3B25", 12).scale(1, 1, 0.79)
    bandana = torus(0.21, 0.07, "#8E2A22", sides=8).move(0, 0.61, 0.02)
    return dress(
        "Outlaw", colors,
        slots={"BackSlot": (0, 0.26, -0.43)},
        Chest=poncho + bands + stripe + bandana,
        Hips=holster(colors.leather) + holster(colors.leather).reflected(),
        CoatTails=coat_tails("#3C3A36", length=0.58),
    )


CHARACTERS = [marshal, prospector, rancher, gambler, blacksmith, outlaw]
