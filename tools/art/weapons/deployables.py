"""What a player puts down: the sentry turret and the small healing station with their previews, the
turret's bullet, and the mini turret that a thrown mini sentry becomes.

A deployable has its origin on the ground under its middle and faces +z. A turret comes in two models, the
squat base and the head that turns on it, whose barrel sits at the muzzle height: MUZZLE for the sentry turret,
MINI_MUZZLE for the mini turret.
"""

from kit import palette
from kit.mesh import join
from kit.model import Node
from kit.shapes import box, cylinder, lathe, sphere

from .guns import BLUED, STEEL
from .tactical import team_pane

#: The barrel's height above the ground, where the game puts the turret's muzzle.
MUZZLE = 1.0
MINI_MUZZLE = 0.7


def sentry_base():
    """Three splayed iron legs under a brass drum, riveted to a timber skid."""
    legs = join(box((0.08, 0.7, 0.08), palette.IRON).rotate(x=28).move(0, 0.3, 0.16).rotate(y=a) for a in (0, 120, 240))
    drum = cylinder(0.26, 0.22, palette.BRASS, sides=10).move(y=0.66)
    skid = box((0.78, 0.06, 0.78), palette.TIMBER_DARK, bevel=0.02).move(y=0.03)
    band = team_pane(cylinder(0.27, 0.05, palette.WHITE, sides=10)).move(y=0.6)
    return Node("SentryBase", join([legs, drum, skid, band]))


def sentry_head():
    """A blued housing with twin barrels forward and a round sight on top, turning about its drum."""
    housing = box((0.46, 0.3, 0.5), BLUED, bevel=0.04).move(y=MUZZLE)
    barrels = join(cylinder(0.045, 0.5, STEEL, sides=8).rotate(x=90).move(x, MUZZLE, 0.45) for x in (-0.09, 0.09))
    sight = sphere(0.08, palette.BRASS).move(0, MUZZLE + 0.2, 0.05)
    lamp = team_pane(box((0.3, 0.05, 0.02), palette.WHITE)).move(0, MUZZLE + 0.1, 0.26)
    return Node("SentryHead", join([housing, barrels, sight, lamp]))


def sentry_blueprint():
    """The preview: the turret's footprint and outline as a pane in the team's colour."""
    pad = box((0.8, 0.03, 0.8), palette.WHITE).move(y=0.02)
    post = box((0.1, 1.0, 0.1), palette.WHITE).move(y=0.5)
    top = box((0.46, 0.26, 0.5), palette.WHITE).move(y=MUZZLE)
    return Node("SentryBlueprint", team_pane(join([pad, post, top])))


def sentry_bullet():
    """A short brass slug, pointed forward."""
    slug = cylinder(0.04, 0.16, palette.BRASS, sides=6, top=0.015).rotate(x=90)
    return Node("SentryBullet", slug)


#: The tonic's glow, as on the base station.
HEALING = "#6FDC7A"


def _cross(size, depth, color):
    return join([box((size, size * 0.36, depth), color), box((size * 0.36, size, depth * 1.02), color)])


def mini_station():
    """A field still: a whitewashed canister banded in the team's colour on three iron legs, under a
    glowing flask of tonic with a cross on its front."""
    legs = join(box((0.07, 0.52, 0.07), palette.IRON).rotate(x=18).move(0, 0.24, 0.3).rotate(y=a)
                for a in (0, 120, 240))
    foot = cylinder(0.4, 0.05, palette.TIMBER_DARK, sides=10).move(y=0.03)
    canister = lathe([(0.3, 0.42), (0.42, 0.52), (0.42, 0.98), (0.28, 1.08)], palette.WHITEWASH, sides=10)
    band = team_pane(cylinder(0.43, 0.09, palette.WHITE, sides=10)).move(y=0.74)
    rims = join([cylinder(0.44, 0.04, palette.BRASS, sides=10).move(y=y) for y in (0.56, 0.92)])
    emblem = _cross(0.26, 0.04, palette.BRASS).move(0, 0.74, 0.43)
    neck = cylinder(0.1, 0.1, palette.BRASS, sides=8).move(y=1.08)
    flask = sphere(0.22, HEALING, sides=10).gradient(HEALING, palette.mix(HEALING, palette.WHITE, 0.6)).move(y=1.34)
    cork = cylinder(0.07, 0.1, palette.TIMBER, sides=6).move(y=1.58)
    return Node("MiniStation", children=[
        Node("Body", join([legs, foot, canister, band, rims, emblem, neck, cork])),
        Node("Glow", flask.glow()),
    ])


def mini_station_blueprint():
    """The preview: the station's footprint and outline as a pane in the team's colour, standing on the
    ground."""
    pad = cylinder(0.5, 0.03, palette.WHITE, sides=12).move(y=0.02)
    body = lathe([(0.3, 0.42), (0.42, 0.52), (0.42, 0.98), (0.28, 1.08)], palette.WHITE, sides=10)
    flask = sphere(0.22, palette.WHITE, sides=10).move(y=1.34)
    return Node("MiniStationBlueprint", team_pane(join([pad, body, flask])))




def mini_sentry_base():
    """Three stub legs under a brass drum, the thrown mini sentry unfolded."""
    legs = join(box((0.08, 0.5, 0.08), palette.IRON).rotate(x=32).move(0, 0.21, 0.17).rotate(y=a) for a in (0, 120, 240))
    drum = cylinder(0.22, 0.2, palette.BRASS, sides=8).move(y=0.46)
    foot = cylinder(0.28, 0.05, palette.TIMBER_DARK, sides=8).move(y=0.025)
    band = team_pane(cylinder(0.23, 0.05, palette.WHITE, sides=8)).move(y=0.4)
    return Node("MiniSentryBase", join([legs, drum, foot, band]))


def mini_sentry_head():
    """A round blued cap with one long barrel forward and a lamp in the team's colour."""
    cap = sphere(0.21, BLUED, sides=8, rings=5).move(y=MINI_MUZZLE)
    barrel = cylinder(0.05, 0.5, STEEL, sides=8).rotate(x=90).move(0, MINI_MUZZLE, 0.35)
    collar = cylinder(0.07, 0.07, palette.BRASS, sides=8).rotate(x=90).move(0, MINI_MUZZLE, 0.2)
    lamp = team_pane(box((0.22, 0.06, 0.03), palette.WHITE)).move(0, MINI_MUZZLE + 0.13, 0.17)
    return Node("MiniSentryHead", join([cap, barrel, collar, lamp]))




DEPLOYABLES = [sentry_base, sentry_head, sentry_blueprint, mini_station, mini_station_blueprint, mini_sentry_base,
               mini_sentry_head]
PROJECTILES = {"sentry_bullet": sentry_bullet}
