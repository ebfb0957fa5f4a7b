"""The characters' animation clips.

A pose maps bones to (pitch, yaw, roll), and "Shift" to the root's position. A negative pitch swings
a hanging limb forward, and a positive one leans the trunk forward or bends a knee.
"""

import math
from typing import NamedTuple

from models.space import add, lerp, smoothstep

FRAME_RATE = 30
STILL = (0, 0, 0)
ANIMATED = ["Root", "Hips", "Spine", "Head"] + [
    bone + side for side in "RL" for bone in ("Arm", "Forearm", "Hand", "Thigh", "Shin", "Foot")
]


class Clip(NamedTuple):
    name: str
    loops: bool
    times: list
    shifts: list
    angles: dict


def pose(**bones):
    """A lone number stands for a pitch."""
    return {
        bone: value if isinstance(value, tuple) else (value, 0, 0) for bone, value in bones.items()
    }


def layered(base, extra):
    return {bone: add(base.get(bone, STILL), extra.get(bone, STILL)) for bone in {**base, **extra}}


STANCES = {
    "Easy": pose(ArmR=(3, 0, 12), ArmL=(3, 0, -12), ForearmR=-14, ForearmL=-14),
    "Armed": pose(
        ArmR=(8, 14, 16),
        ArmL=(6, 0, -16),
        ForearmR=-42,
        ForearmL=-24,
        HandR=8,
        ThighR=(0, 8, 5),
        ThighL=(0, -8, -5),
        FootR=(0, 0, -5),
        FootL=(0, 0, 5),
    ),
    "Hunched": pose(
        Shift=(0, -0.05, 0),
        Spine=18,
        Head=-18,
        ArmR=(-14, 14, 26),
        ArmL=(-14, 0, -26),
        ForearmR=-48,
        ForearmL=-34,
        ThighR=(-24, 16, 6),
        ThighL=(-24, -16, -6),
        ShinR=44,
        ShinL=44,
        FootR=-20,
        FootL=-20,
    ),
}
LUNGE = pose(
    Shift=(0, -0.09, 0.16),
    ThighL=(-44, 0, -5),
    ShinL=46,
    FootL=0,
    ThighR=(22, 0, 6),
    ShinR=24,
    FootR=-20,
)
CROUCH = pose(
    Shift=(0, -0.14, 0),
    ThighR=(-42, 10, 6),
    ThighL=(-42, -10, -6),
    ShinR=80,
    ShinL=80,
    FootR=-38,
    FootL=-38,
)


def idle(stance, phase):
    breath = math.sin(phase * math.tau)
    lag = math.sin(phase * math.tau - 0.9)
    return layered(
        stance,
        pose(
            Spine=2 * breath,
            Head=(-2 * lag, 5 * math.cos(phase * math.tau), 0),
            ArmR=(0, 0, 2.5 * lag),
            ArmL=(0, 0, -2.5 * lag),
            ForearmR=-3 * lag,
            ForearmL=-3 * lag,
        ),
    )


def gait(stance, phase, effort):
    """A walk at an effort of 0, a run at 1."""
    angle = phase * math.tau
    swing, reach = math.sin(angle), 26 + 26 * effort
    bounce = (0.1 * effort - 0.035) * swing * swing - 0.02 * effort
    hunch = stance.get("Spine", STILL)[0] / 2
    result = pose(
        Shift=(0, bounce, 0),
        Hips=(6 * effort, -8 * swing, 0),
        Spine=(2 + 8 * effort + hunch, (12 + 8 * effort) * swing, 0),
        Head=(-11 * effort - hunch, -(4 + 7 * effort) * swing, 0),
    )
    for side, sign in (("R", 1), ("L", -1)):
        forward = sign * swing
        recovery = max(sign * math.cos(angle + 0.55), 0)
        result |= pose(
            **{
                "Thigh" + side: -reach * forward - 14 * effort,
                "Shin" + side: 6 + 12 * effort + (40 + 52 * effort) * recovery,
                "Foot" + side: -(8 + 10 * effort) * forward,
                "Arm"
                + side: (
                    (22 + 26 * effort) * forward + 6 * effort,
                    sign * 10 * effort,
                    stance["Arm" + side][2],
                ),
                "Forearm" + side: -20 - 52 * effort + 12 * forward,
                "Hand" + side: (36 - 22 * forward) * effort,
            }
        )
    return result


def keyed(stance, *keys):
    """Eases from the stance through (phase, changes to the stance) keys."""
    frames = [(0, stance)] + [(phase, stance | changes) for phase, changes in keys]

    def sample(phase):
        (start, before), (end, after) = next(
            pair for pair in zip(frames, frames[1:]) if phase <= pair[1][0]
        )
        amount = smoothstep(start, end, phase)
        return {
            bone: lerp(before.get(bone, STILL), after.get(bone, STILL), amount)
            for bone in before | after
        }

    return sample


def attack(stance):
    raised = pose(
        Shift=(0, 0, -0.06),
        Spine=(-10, 34, 0),
        Head=(4, -26, 0),
        ArmR=(-140, 20, 24),
        ForearmR=-48,
        HandR=10,
        ArmL=(-42, 0, -24),
        ForearmL=-50,
    )
    struck = LUNGE | pose(
        Spine=(22, -34, 0),
        Head=(-16, 26, 0),
        ArmR=(-66, 6, 4),
        ForearmR=-6,
        HandR=62,
        ArmL=(38, 0, -30),
        ForearmL=-40,
    )
    spent = struck | pose(Spine=(25, -42, 0), ArmR=(-48, -6, 4))
    return keyed(stance, (0.3, raised), (0.47, struck), (0.68, spent), (1, {}))


def whirl(stance):
    wound = CROUCH | pose(Spine=(12, 40, 0), ArmR=(0, 30, 60), ForearmR=-30, HandR=50)
    wide = pose(
        Shift=(0, 0.16, 0),
        ArmR=(0, 0, 82),
        ForearmR=-6,
        HandR=82,
        ArmL=(0, 0, -70),
        ShinL=60,
        ThighL=-25,
    )
    sample = keyed(stance, (0.2, wound), (0.38, wide), (0.68, wide), (0.82, CROUCH), (1, {}))
    return lambda phase: sample(phase) | pose(Root=(0, -360 * smoothstep(0.15, 0.8, phase), 0))


def cast(stance):
    gathered = CROUCH | pose(
        Spine=16, ArmR=(-30, -20, 10), ArmL=(-30, 20, -10), ForearmR=-85, ForearmL=-85
    )
    lifted = pose(
        Shift=(0, 0.06, 0),
        Spine=-12,
        Head=-14,
        ArmR=(-150, 0, 38),
        ArmL=(-150, 0, -38),
        ForearmR=-8,
        ForearmL=-8,
        HandR=65,
        FootR=22,
        FootL=22,
    )
    return keyed(stance, (0.3, gathered), (0.5, lifted), (0.75, lifted), (1, {}))


def hit(stance):
    recoil = pose(
        Shift=(0, -0.02, -0.16),
        Spine=(-22, 10, 0),
        Head=(-16, 0, 8),
        ArmR=(-32, 0, 42),
        ArmL=(-38, 0, -42),
        ThighL=-28,
        ShinL=26,
        ThighR=6,
        ShinR=14,
    )
    return keyed(stance, (0.25, recoil), (1, {}))


def die(stance):
    stagger = pose(
        Shift=(0, 0, -0.1),
        Root=-10,
        Spine=-18,
        Head=-20,
        ArmR=(-60, 0, 40),
        ArmL=(-60, 0, -40),
        ThighL=-35,
        ShinL=40,
    )
    lying = pose(
        Shift=(0, 0.17, 0.1),
        Root=-86,
        Spine=0,
        Head=(6, 28, 0),
        ArmR=(6, 0, 68),
        ArmL=(6, 0, -55),
        ForearmR=-8,
        ForearmL=-14,
        HandR=(0, 85, 0),
        ThighR=(0, 0, 14),
        ThighL=(-12, 0, -10),
        ShinR=4,
        ShinL=26,
        FootR=20,
        FootL=20,
    )
    bounce = lying | pose(Shift=(0, 0.24, 0.08), Root=-80, ThighR=-30, ThighL=-42, Head=18)
    return keyed(stance, (0.25, stagger), (0.58, lying), (0.72, bounce), (0.88, lying), (1, lying))


def jump(stance):
    flying = pose(
        Spine=8,
        ArmR=(-30, 0, 75),
        ArmL=(-30, 0, -75),
        ThighL=-70,
        ShinL=85,
        ThighR=14,
        ShinR=50,
        FootR=25,
        FootL=15,
    )
    return keyed(stance, (0.1, CROUCH), (0.28, flying), (0.72, flying), (0.87, CROUCH), (1, {}))


def wave(stance):
    def greeting(sweep):
        return pose(Spine=(0, 0, -4), Head=(-4, 0, -7), ArmL=(-25, 0, -105), ForearmL=(0, 0, sweep))

    return keyed(
        stance,
        (0.2, greeting(-55)),
        (0.35, greeting(-5)),
        (0.5, greeting(-55)),
        (0.65, greeting(-5)),
        (0.8, greeting(-55)),
        (1, {}),
    )


def bake(name, seconds, sample, loops=False):
    count = round(seconds * FRAME_RATE)
    poses = [sample(frame / count) for frame in range(count + 1)]
    return Clip(
        name,
        loops,
        [seconds * frame / count for frame in range(count + 1)],
        [each.get("Shift", STILL) for each in poses],
        {bone: [each.get(bone, STILL) for each in poses] for bone in ANIMATED},
    )


def clips(style):
    stance = STANCES[style]
    return [
        bake("Idle", 2.4, lambda phase: idle(stance, phase), loops=True),
        bake("Walk", 0.8, lambda phase: gait(stance, phase, 0), loops=True),
        bake("Run", 0.56, lambda phase: gait(stance, phase, 1), loops=True),
        bake("Attack", 0.6, attack(stance)),
        bake("Whirl", 0.8, whirl(stance)),
        bake("Cast", 0.9, cast(stance)),
        bake("Hit", 0.4, hit(stance)),
        bake("Die", 1.1, die(stance)),
        bake("Jump", 1, jump(stance)),
        bake("Wave", 1.5, wave(stance)),
    ]
