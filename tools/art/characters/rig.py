"""The skeleton that all characters share, and the solver that turns a pose into its bones' transforms.

The legs hang on "Hips" and the upper body on "Spine", side by side under "Body": however the legs run,
a raised weapon points straight ahead. "Spine" is turned so that its z axis is the one it pitches about.
"""

from dataclasses import dataclass, fields, replace

import numpy as np

from kit import space
from kit.model import Node

WAIST = np.array((0.0, 0.72, 0.0))
NECK = np.array((0.0, 0.56, 0.0))
SHOULDER = np.array((0.37, 0.41, 0.0))
HIP = np.array((0.16, -0.06, 0.0))
UPPER_ARM, FOREARM = 0.27, 0.34
LEG = 0.42
BOOT_TOP = 0.24
#: Where the left hand holds a weapon, whose origin is in the right hand.
FOREGRIP = np.array((-0.02, 0.02, 0.33))
SIDES = {"Left": np.array((-1, 1, 1)), "Right": np.array((1, 1, 1))}

_SPINE_TURN = (0, 90, 0)


@dataclass(frozen=True)
class Pose:
    """Places and Euler angles as seen on a character that stands at the origin and faces +z.

    `shift`, `tumble` and `squash` then move the whole figure, about its waist.
    """

    shift: tuple = (0, 0, 0)
    tumble: tuple = (0, 0, 0)
    squash: tuple = (1, 1, 1)
    bob: float = 0.0
    hips: tuple = (0, 0, 0)
    tails: tuple = (0, 0, 0)
    chest: tuple = (0, 14, 0)
    head: tuple = (-4, 0, 0)
    left_foot: tuple = (-0.2, 0, 0.06)
    right_foot: tuple = (0.2, 0, -0.05)
    left_boot: tuple = (0, -10, 0)
    right_boot: tuple = (0, 16, 0)
    weapon: tuple = (0.24, 0.86, 0.3)
    weapon_turn: tuple = (-12, -52, 0)
    left_hand: tuple = (-0.5, 0.66, 0.06)
    #: From 1, with the left hand on the weapon, to 0, with it at `left_hand`.
    two_handed: float = 1.0

    def but(self, **changes):
        return replace(self, **changes)

    def toward(self, other, amount):
        """The pose `amount` of the way to another."""
        pairs = {f.name: np.array([getattr(self, f.name), getattr(other, f.name)]) for f in fields(self)}
        return Pose(**{name: start + (end - start) * amount for name, (start, end) in pairs.items()})


#: Where items are worn, on which bone: a body with more on its back than most moves its "BackSlot" out.
SLOTS = {
    "HairSlot": ("Head", (0, 0.47, 0)),
    "FacialHairSlot": ("Head", (0, 0.17, 0.29)),
    "BackSlot": ("Chest", (0, 0.26, -0.27)),
}


def skeleton(name, meshes=None, slots=None):
    """The bones and attach points in the standing pose, with the meshes given by bone name.

    `slots` moves attach points from where `SLOTS` has them: name to position on the same bone.
    """
    root = Node(name)
    for bone, (parent, channels) in solve(Pose()).items():
        root.find(parent or name).add(Node(bone, (meshes or {}).get(bone), **channels))
    for slot, (bone, position) in SLOTS.items():
        root.find(bone).add(Node(slot, position=(slots or {}).get(slot, position)))
    return root


def solve(pose):
    """Per bone, parents first: its parent's name and its local position, rotation and scale."""
    placed = _place_trunk(pose)
    for side in SIDES:
        placed.update(_place_leg(pose, side, placed["Hips"][1]))
        placed.update(_place_arm(pose, side, placed["Chest"][1], placed["WeaponHand"][1]))

    body = {"position": WAIST + pose.shift, "rotation": space.quaternion(*pose.tumble), "scale": pose.squash}
    bones = {"Body": (None, body)}
    for bone, (parent, matrix) in placed.items():
        above = placed[parent][1] if parent in placed else space.matrix(WAIST)
        bones[bone] = (parent, _channels(np.linalg.inv(above) @ matrix))
    return bones


def _place_trunk(pose):
    waist = WAIST + (0, pose.bob, 0)
    hips, chest = space.matrix(waist, pose.hips), space.matrix(waist, pose.chest)
    return {
        "Hips": ("Body", hips),
        "CoatTails": ("Hips", hips @ space.matrix(rotation=pose.tails)),
        "Spine": ("Body", space.matrix(waist, _SPINE_TURN)),
        "Chest": ("Spine", chest),
        "Head": ("Chest", space.matrix(_point(chest, NECK), pose.head)),
        "WeaponHand": ("Chest", space.matrix(np.add(pose.weapon, (0, pose.bob, 0)), pose.weapon_turn)),
    }


def _place_leg(pose, side, hips):
    """A leg is one piece that stretches from the hip into the boot."""
    foot, turn = (pose.left_foot, pose.left_boot) if side == "Left" else (pose.right_foot, pose.right_boot)
    boot = space.matrix(foot, turn)
    hip, cuff = _point(hips, HIP * SIDES[side]), _point(boot, (0, BOOT_TOP, 0))
    stretch = space.matrix(scale=(1, np.linalg.norm(cuff - hip) / LEG, 1))
    return {f"{side}Leg": ("Hips", _limb(hip, cuff, hips[:3, 0]) @ stretch), f"{side}Boot": ("Hips", boot)}


def _place_arm(pose, side, chest, weapon):
    shoulder, hand = _point(chest, SHOULDER * SIDES[side]), weapon[:3, 3]
    if side == "Left":
        hand = _point(weapon, FOREGRIP) * pose.two_handed + np.multiply(pose.left_hand, 1 - pose.two_handed)
    elbow = _elbow(shoulder, hand, chest[:3, :3] @ (SIDES[side] * (0.8, -0.6, -0.5)))
    hinge = np.cross(hand - elbow, elbow - shoulder)
    return {
        f"{side}Arm": ("Chest", _limb(shoulder, elbow, hinge)),
        f"{side}Forearm": (f"{side}Arm", _limb(elbow, hand, hinge)),
    }


def _elbow(shoulder, hand, outward):
    reach = min(np.linalg.norm(hand - shoulder), 0.99 * (UPPER_ARM + FOREARM))
    along = space.normalized(hand - shoulder)
    across = space.normalized(outward - along * (outward @ along))
    distance = (UPPER_ARM**2 - FOREARM**2 + reach**2) / (2 * reach)
    return shoulder + along * distance + across * np.sqrt(max(UPPER_ARM**2 - distance**2, 0))


def _limb(start, end, hinge):
    """The frame of a limb that is modelled hanging down from its joint."""
    up = space.normalized(start - end)
    right = space.normalized(hinge - up * (hinge @ up))
    frame = np.eye(4)
    frame[:3] = np.stack([right, up, np.cross(right, up), start], axis=1)
    return frame


def _point(matrix, point):
    return matrix[:3, :3] @ point + matrix[:3, 3]


def _channels(matrix):
    scale = np.linalg.norm(matrix[:3, :3], axis=0)
    return {"position": matrix[:3, 3], "rotation": _quaternion(matrix[:3, :3] / scale), "scale": scale}


def _quaternion(m):
    """Row i below is the quaternion times four times its part i; the longest row is the most exact."""
    rows = np.array([
        [1 + m[0, 0] - m[1, 1] - m[2, 2], m[0, 1] + m[1, 0], m[0, 2] + m[2, 0], m[2, 1] - m[1, 2]],
        [m[0, 1] + m[1, 0], 1 - m[0, 0] + m[1, 1] - m[2, 2], m[1, 2] + m[2, 1], m[0, 2] - m[2, 0]],
        [m[0, 2] + m[2, 0], m[1, 2] + m[2, 1], 1 - m[0, 0] - m[1, 1] + m[2, 2], m[1, 0] - m[0, 1]],
        [m[2, 1] - m[1, 2], m[0, 2] - m[2, 0], m[1, 0] - m[0, 1], 1 + np.trace(m)],
    ])
    return space.normalized(rows[np.argmax(np.diag(rows))])
