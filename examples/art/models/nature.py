"""Trees, plants, rocks and clouds."""

import random

from models.mesh import Face, Mesh, beam, box, cone, join, lathe, lump, ball
from models.space import around
from palette import *


def trunk():
    stem = lathe([(0.62, -0.6), (0.36, 0.45), (0.27, 3)], BARK, 6)
    branches = beam((0, 1.7), (1.1, 3), 0.22, BARK) + beam((0, 2), (-1, 3.2), 0.2, BARK)
    return stem + branches


def crown(leaves, seed):
    clumps = (
        (1.95, 0, 4.4, 0, 0.1),
        (1.35, 1.5, 3.5, 0.4, 0),
        (1.3, -1.4, 3.6, -0.5, 0),
        (1.15, -0.3, 3.4, 1.4, 0.05),
    )
    return join(
        lump(radius, lighter(leaves, light), seed + index).scaled(1, 0.85).at(x, y, z)
        for index, (radius, x, y, z, light) in enumerate(clumps)
    )


def pine():
    tiers = join(
        lathe(
            [(0.3, 0.15), (2.1 - 0.42 * tier, 0), (0, 2.5 - 0.2 * tier)],
            mix(PINE, GREEN, 0.17 * tier),
            7,
        )
        .turned(yaw=tier * 25)
        .at(y=1.3 + 1.2 * tier)
        for tier in range(4)
    )
    return lathe([(0.5, -0.6), (0.28, 0.5), (0.25, 1.6)], BARK, 6) + tiers.mottled(0.05)


def far_pine(colour):
    tiers = (
        cone(2.3 - 0.55 * tier, 3.2 - 0.3 * tier, lighter(colour, 0.05 * tier), 5)
        .turned(yaw=tier * 36)
        .at(y=0.9 + 1.6 * tier)
        for tier in range(3)
    )
    return cone(0.45, 3, BARK, 3) + join(tiers)


def bush():
    berries = join(
        ball(0.09, RED, 4, 2).at(x, y, z)
        for x, y, z in ((0.3, 1.05, 0.45), (-0.45, 0.85, 0.55), (0.1, 0.9, -0.7), (1.1, 0.75, 0.4))
    )
    return (
        lump(0.85, GREEN, 4).at(y=0.4)
        + lump(0.6, lighter(GREEN, 0.1), 5).at(0.8, 0.25, 0.2)
        + berries
    )


def rock():
    return lump(1.15, STONE, 7, 0.2).scaled(1.1, 0.8, 0.9).at(y=0.35) + lump(
        0.5, darker(STONE, 0.08), 8, 0.2
    ).at(1.15, 0.1, 0.6)


def standing_stone():
    stone = lathe([(0.85, -0.8), (0.9, 1.2), (0.65, 3), (0.3, 3.5)], STONE, 5).scaled(1, 1, 0.65)
    rune = box(0.3, 0.3, 0.1, lighter(TEAL, 0.3)).turned(roll=45).at(0.1, 1.5, 0.44)
    return stone.mottled(0.08) + rune


def tuft(blades, height, chance, colour=GREEN, spread=0.1):
    """Blades have both faces, so that the material need not be double-sided."""
    faces = []
    for blade in range(blades):
        yaw = blade * 360 / blades + chance.uniform(-20, 20)
        reach, tall = chance.uniform(0.3, 1) * spread, height * chance.uniform(0.7, 1.1)
        corners = ((0.1, 0, reach), (0, tall, reach + tall * 0.4), (-0.1, 0, reach))
        leaf = Mesh([Face(corners, mix(colour, LIME, chance.uniform(0, 0.4)))]).turned(yaw=yaw)
        faces += leaf.faces + leaf.inside_out().faces
    return Mesh(faces).sunlit()


def flower(colour):
    def disc(radius, y, sides, paint):
        spokes = (around(radius, i * 360 / sides) for i in range(sides))
        return Face(tuple((x, y, z) for x, z in spokes), paint)

    head = Mesh([disc(0.17, 0.2, 5, colour), disc(0.065, 0.215, 4, ORANGE)])
    return head.turned(pitch=15)


def cloud():
    puffs = ((7, 0, 0), (5, 8, 1), (4.5, -7.5, -1), (3, 13, 0))
    return join(
        lump(radius, WHITE, 20 + index, 0.08).at(x, 0, z)
        for index, (radius, x, z) in enumerate(puffs)
    ).warped(lambda p: (p[0], p[1] * (0.65 if p[1] > 0 else 0.2), p[2]))


def clouds():
    chance = random.Random(6)
    return join(
        cloud()
        .scaled(chance.uniform(0.9, 1.6))
        .at(0, chance.uniform(42, 75), 170)
        .turned(yaw=yaw + chance.uniform(-10, 10))
        for yaw in range(0, 360, 33)
    )


def models():
    return {
        "Trunk": trunk(),
        "OakCrown": crown(GREEN, 1),
        "MapleCrown": crown(mix(ORANGE, GOLD, 0.35), 11),
        "CherryCrown": crown(PINK, 21),
        "Pine": pine(),
        "Bush": bush(),
        "Rock": rock(),
        "StandingStone": standing_stone(),
        "Grass": tuft(18, 0.8, random.Random(1), GREEN, 0.75)
        + tuft(18, 1.05, random.Random(2), LIME, 0.5),
        "Clouds": clouds(),
    }
