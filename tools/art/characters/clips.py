"""Everything a character does, as poses over time. A motion is a function of its phase, from 0 to 1."""

from functools import partial

import numpy as np

from kit.model import Clip

from .rig import Pose, solve

KEYS_PER_SECOND = 40
STAND = Pose()
#: Puts a weapon's "Muzzle" 1.2 above the floor and 0.9 ahead, pointing straight forward.
AIM = STAND.but(chest=(3, 46, 0), head=(-2, 0, 5), weapon=(0.25, 1.06, 0.3), weapon_turn=(0, 0, 0))
#: Per heading in degrees, how far the hips turn: backward diagonals are run in reverse.
RUN_HEADINGS = {
    "RunForward": (0, 0),
    "RunForwardRight": (45, 32),
    "RunRight": (90, 48),
    "RunBackRight": (135, -28),
    "RunBack": (180, 0),
    "RunBackLeft": (-135, 28),
    "RunLeft": (-90, -48),
    "RunForwardLeft": (-45, -32),
}


def all_clips():
    runs = [bake(name, 0.52, partial(run, *angles)) for name, angles in RUN_HEADINGS.items()]
    return [
        *runs,
        bake("Idle", 2.0, partial(breathe, STAND), rate=10),
        bake("Aim", 0.3, lambda phase: AIM, rate=10),
        bake("Roll", 0.8, roll),
        bake("Melee", 0.7, melee),
        bake("Death", 1.1, death),
        bake("Respawn", 0.45, respawn),
        bake("IdleStanding", 5.0, shouldered, rate=10),
        bake("IdleStanding2", 5.0, partial(look_around, STAND), rate=10),
        bake("IdleStanding3", 5.0, lowered, rate=10),
    ]


def bake(name, seconds, motion, rate=KEYS_PER_SECOND):
    """Samples a motion. Positions and scales that stay as they are in the standing pose get no track."""
    phases = np.linspace(0, 1, round(seconds * rate) + 1)
    frames = [solve(motion(phase)) for phase in phases]
    clip = Clip(name)
    for bone, (_, rest) in solve(STAND).items():
        for channel in rest:
            values = np.array([frame[bone][1][channel] for frame in frames], dtype=float)
            if not np.allclose(values, rest[channel], atol=1e-6) or channel == "rotation":
                keys = [0, -1] if np.allclose(values, values[0], atol=1e-6) else slice(None)
                clip.track(bone, channel, (phases * seconds)[keys], values[keys])
    return clip


def wave(phase, cycles=1):
    return np.sin(2 * np.pi * cycles * phase)


def through(phase, *keys):
    """The pose at a phase among (phase, pose) keys, easing out of one and into the next."""
    for (start, before), (end, after) in zip(keys, keys[1:]):
        if phase <= end:
            amount = (phase - start) / (end - start)
            return before.toward(after, amount * amount * (3 - 2 * amount))
    return keys[-1][1]


def breathe(pose, phase):
    breath, late = wave(phase), wave(phase - 0.12)
    return pose.but(
        bob=-0.015 + 0.015 * breath,
        chest=np.add(pose.chest, (-1.5 * breath, 0, 0)),
        head=np.add(pose.head, (-2 * late, 0, 0)),
        tails=(2 + 2 * late, 0, 0),
        weapon_turn=np.add(pose.weapon_turn, (-2.5 * late, 0, 0)),
    )


def look_around(pose, phase):
    left, right = (pose.but(head=np.add(pose.head, turn)) for turn in ((-3, -24, -3), (1, 16, 2)))
    glances = [(0, pose), (0.3, pose), (0.4, left), (0.58, left), (0.7, right), (0.88, right), (1, pose)]
    return breathe(through(phase, *glances), 2 * phase)


def shouldered(phase):
    """The weapon held upright, the other fist on the hip."""
    pose = STAND.but(
        chest=(-3, 6, 2), weapon=(0.6, 0.98, 0.22), weapon_turn=(-78, 55, 40),
        two_handed=0, left_hand=(-0.43, 0.74, 0.1), left_foot=(-0.25, 0, 0.08), left_boot=(0, -22, 0),
    )
    return look_around(pose, phase)


def lowered(phase):
    pose = STAND.but(chest=(0, -8, 0), weapon=(0.5, 0.74, 0.16), weapon_turn=(32, 12, 0), two_handed=0)
    return look_around(pose, (phase + 0.5) % 1)


def run(heading, hip_turn, phase):
    way = np.array((np.sin(np.radians(heading)), 0, np.cos(np.radians(heading))))
    across = np.array((np.cos(np.radians(hip_turn)), 0, -np.sin(np.radians(hip_turn))))
    forward = np.cos(np.radians(heading - hip_turn))

    def step(side, offset):
        """A foot swings forward through the air in the first half of its cycle."""
        reach, lift = -wave(phase + offset + 0.25), max(wave(phase + offset + 0.06), 0)
        pitch = forward * (-24 * reach + 34 * lift * (reach < 0) * -reach)
        height = 0.22 * lift + 0.004 * abs(pitch)
        return across * side * 0.17 + way * 0.36 * reach + (0, height, 0), (pitch, hip_turn, 0)

    (left_foot, left_boot), (right_foot, right_boot) = step(-1, 0), step(1, 0.5)
    swing, bounce, lag = wave(phase + 0.25), wave(phase + 0.1, 2), wave(phase, 2)
    return STAND.but(
        left_foot=left_foot, left_boot=left_boot, right_foot=right_foot, right_boot=right_boot,
        bob=0.035 * bounce,
        hips=(0, hip_turn - 9 * swing * forward, 0),
        tails=(10 + 16 * forward + 7 * lag, 0, 5 * swing),
        chest=(11 * way[2], 14 + 9 * swing, -6 * way[0]),
        head=(-3 + 2.5 * lag, 0, 2 * swing),
        weapon=(0.24 + 0.04 * swing, 0.88 + 0.015 * lag, 0.32 + 0.06 * way[2]),
        weapon_turn=(-14 + 3 * lag, -44 + 9 * swing, 0),
    )


def roll(phase):
    dive = STAND.but(
        shift=(0, 0.06, 0), chest=(18, 0, 0), head=(12, 0, 0), tails=(25, 0, 0), weapon=(0.26, 1.0, 0.42),
        left_foot=(-0.17, 0.1, -0.2), right_foot=(0.17, 0.05, -0.3), left_boot=(40, 0, 0),
        right_boot=(50, 0, 0), weapon_turn=(0, -80, 0),
    )
    ball = dive.but(
        shift=(0, 0.22, 0), squash=(1, 0.86, 0.92), bob=-0.2, chest=(52, 0, 0), head=(88, 0, 0),
        hips=(-35, 0, 0), tails=(0, 0, 0), weapon=(0.28, 0.86, 0.44), left_foot=(-0.18, 0.16, 0.3),
        right_foot=(0.18, 0.14, 0.24), left_boot=(-15, 0, 0), right_boot=(-5, 0, 0),
    )
    crouch = STAND.but(bob=-0.2, chest=(24, 10, 0), head=(10, 0, 0), tails=(34, 0, 0))
    on_back = ball.but(shift=(0, -0.44, 0))
    keys = [(0, STAND), (0.12, dive), (0.28, ball), (0.56, on_back), (0.64, on_back), (0.8, crouch)]
    pose = through(phase, *keys, (1, STAND))
    pitch = np.interp(phase, (0, 0.12, 0.32, 0.56, 0.72, 0.82), (0, 35, 135, 265, 340, 360))
    return pose.but(tumble=(pitch, 0, 0))


def melee(phase):
    """A wide swing from the right; the blow passes the middle at 0.33 s."""
    wound = STAND.but(
        chest=(-8, 62, 0), head=(-4, 14, 0), weapon=(0.56, 1.3, -0.28), weapon_turn=(-42, 135, 0),
        two_handed=0, left_hand=(-0.2, 1.05, 0.62),
    )
    blow = wound.but(
        chest=(14, -12, 0), head=(4, 0, 0), weapon=(0.2, 1.06, 0.68), weapon_turn=(0, 8, 0),
        left_hand=(-0.62, 0.9, 0),
    )
    spent = blow.but(
        chest=(16, -58, 0), head=(6, -16, 0), weapon=(-0.34, 0.92, 0.62), weapon_turn=(14, -82, 0),
        left_hand=(-0.4, 0.86, -0.46),
    )
    if 0.34 < phase < 0.6:
        amount = (phase - 0.47) / 0.13
        return blow.toward(spent if amount > 0 else wound, np.sin(abs(amount) * np.pi / 2))
    return through(phase, (0, STAND), (0.28, wound), (0.34, wound), (0.6, spent), (0.7, spent), (1, STAND))


def death(phase):
    struck = STAND.but(
        shift=(0, 0.3, -0.16), tumble=(-38, 0, 6), chest=(-14, 0, 0), head=(-26, 0, 0), tails=(-12, 0, 0),
        weapon=(0.74, 1.3, 0.3), weapon_turn=(-50, 30, 0), two_handed=0, left_hand=(-0.74, 1.3, 0.3),
        left_foot=(-0.24, 0.14, 0.24), right_foot=(0.24, 0.06, 0.1), left_boot=(-25, -10, 0),
    )
    flat = struck.but(
        shift=(0, -0.46, -0.42), tumble=(-88, 0, 8), chest=(0, 0, 0), head=(14, 0, 0), tails=(-14, 0, 0),
        weapon=(0.92, 1.2, -0.12), weapon_turn=(-80, 90, 0), left_hand=(-0.9, 1.3, -0.12),
        left_foot=(-0.26, 0.24, 0.42), right_foot=(0.26, 0.18, 0.36), left_boot=(-50, -10, 0),
        right_boot=(-45, 10, 0),
    )
    rebound = flat.but(shift=(0, -0.34, -0.5), tumble=(-82, 0, 8), head=(24, 8, 0))
    still = flat.but(
        shift=(0, -0.47, -0.54), head=(12, 32, 0), left_foot=(-0.34, 0.02, -0.1), right_foot=(0.3, 0, -0.1),
        left_boot=(0, -32, -12), right_boot=(0, 28, 10),
    )
    return through(phase, (0, STAND), (0.18, struck), (0.42, flat), (0.56, rebound), (0.76, still))


def respawn(phase):
    """Springs up from the floor."""
    seed = STAND.but(shift=(0, -0.62, 0), squash=(0.4, 0.12, 0.4))
    tall = STAND.but(shift=(0, 0.34, 0), squash=(0.88, 1.18, 0.88), head=(-14, 0, 0))
    landed = STAND.but(shift=(0, -0.09, 0), squash=(1.1, 0.88, 1.1), tails=(20, 0, 0), head=(5, 0, 0))
    return through(phase, (0, seed), (0.38, tall), (0.72, landed), (1, STAND))
