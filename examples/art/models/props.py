"""Small things: furniture of the village, loot and weapons. A weapon points up from its grip."""

import random

from models.mesh import ball, beam, box, cone, cylinder, join, lathe, loft, slab
from models.nature import tuft
from palette import *


def crate():
    edges = box(0.16, 1, 0.16, WOOD).at(0.43, 0, 0.43) + beam(
        (-0.38, 0.12), (0.38, 0.88), 0.12, WOOD
    ).at(z=0.43)
    edges += join(box(0.72, 0.15, 0.15, WOOD).at(0, y, 0.43) for y in (0, 0.85))
    return box(0.9, 0.96, 0.9, mix(WOOD, SAND, 0.5)) + join(
        edges.turned(yaw=yaw) for yaw in range(0, 360, 90)
    )


def barrel():
    profile = [
        (0.4, -0.1),
        (0.47, 0.22),
        (0.49, 0.32),
        (0.52, 0.55),
        (0.49, 0.78),
        (0.47, 0.88),
        (0.4, 1.1),
    ]
    return lathe(profile, [WOOD, SLATE, WOOD, WOOD, SLATE, WOOD], 9).mottled(0.08)


def fence():
    """4 long."""
    posts = join(
        lathe([(0.13, -0.6), (0.13, 1.05), (0, 1.2)], WOOD, 4).at(x) for x in (-1.9, 0, 1.9)
    )
    return posts + join(box(4, 0.15, 0.08, lighter(WOOD, 0.2)).at(y=y) for y in (0.35, 0.75))


def bench():
    return box(0.2, 0.6, 0.45, BARK).at(0.75, -0.15).paired() + box(2, 0.12, 0.6, WOOD).at(y=0.45)


def lamp():
    post = box(0.36, 0.7, 0.36, STONE).at(y=-0.3) + box(0.16, 2.3, 0.16, BARK).at(y=0.3)
    light = lathe([(0.2, 2.6), (0.3, 3.05)], lighter(GOLD, 0.45), 4).sunlit()
    return (
        post
        + light
        + cone(0.44, 0.3, SLATE, 4).at(y=3.05)
        + box(0.36, 0.08, 0.36, SLATE).at(y=2.54)
    )


def signpost():
    board = slab([(-0.5, 0), (0.5, 0), (0.72, 0.17), (0.5, 0.34), (-0.5, 0.34)], 0.08, SAND).at(
        0.1, 0, 0.1
    )
    return (
        box(0.16, 2.4, 0.16, BARK).at(y=-0.4)
        + board.at(y=1.55)
        + board.turned(yaw=160, roll=6).at(y=1.1)
    )


def campfire():
    stones = join(
        lathe([(0.27, -0.05), (0.29, 0.14), (0.14, 0.28)], STONE, 5).at(z=0.85).turned(yaw=yaw)
        for yaw in range(0, 360, 40)
    ).mottled(0.15)
    logs = join(
        cylinder(0.1, 0.85, BARK, 5).turned(pitch=-52).at(0, 0.08, 0.6).turned(yaw=yaw)
        for yaw in range(0, 360, 72)
    )
    return stones + logs + cylinder(0.75, 0.06, darker(BARK, 0.5)) + cone(0.35, 0.25, ORANGE)


def haystack():
    return lathe(
        [(1.25, -0.3), (1.3, 0.7), (0.95, 1.5), (0.35, 2), (0, 2.15)], mix(GOLD, SAND, 0.35), 9
    ).mottled(0.08)


def vegetable_patch():
    chance = random.Random(3)
    pumpkin = ball(0.36, ORANGE, 7).scaled(1, 0.8).at(y=0.2) + cone(0.07, 0.25, PINE, 4).at(y=0.45)
    parts = [loft([(-0.6, 8, 6), (0.1, 7.4, 5.4)], BARK, 0.12)]
    for row, z in enumerate((-1.7, 0, 1.7)):
        parts.append(loft([(0.1, 6.8, 1.1), (0.24, 6.5, 0.6)], mix(BARK, WOOD, 0.4), 0.1).at(z=z))
        for column in range(5):
            plant = (pumpkin, tuft(6, 0.7, chance), ball(0.32, LIME, 6, 3).at(y=0.15))[row]
            parts.append(plant.scaled(chance.uniform(0.8, 1.15)).at(column * 1.3 - 2.6, 0.22, z))
    return join(parts)


def jump_pad():
    base = lathe([(1.6, -0.5), (1.5, 0.14), (1.25, 0.2)], [STONE, GOLD], 10) + cylinder(
        1.15, 0.23, TEAL, 10
    )
    chevron = beam((0, 0.35), (0.5, -0.1), 0.17, CREAM).paired().scaled(1, 1, 0.2).turned(pitch=90)
    return base + chevron.at(0, 0.24, 0.25) + chevron.at(0, 0.24, -0.35)


def chest():
    def body(width, grow, colour):
        outline = [
            (-0.4, 0),
            (0.4, 0),
            (0.42, 0.55),
            (0.3, 0.78),
            (0, 0.87),
            (-0.3, 0.78),
            (-0.42, 0.55),
        ]
        return slab(outline, width, colour).turned(yaw=90).scaled(1, grow, grow)

    return (
        body(1.2, 1, WOOD).mottled(0.1)
        + body(0.14, 1.04, GOLD).at(0.42).paired()
        + box(1.22, 0.05, 0.86, BARK).at(y=0.48)
        + box(0.2, 0.24, 0.08, GOLD).at(0, 0.36, 0.44)
    )


def coin():
    disc = lathe(
        [(0.2, -0.03), (0.22, -0.05), (0.3, -0.05), (0.3, 0.05), (0.22, 0.05), (0.2, 0.03)],
        [lighter(GOLD), GOLD, ORANGE, GOLD, lighter(GOLD)],
        10,
    )
    return disc.turned(pitch=90).at(y=0.35)


def gem():
    return lathe([(0, 0), (0.32, 0.4), (0.19, 0.58)], [TEAL, lighter(TEAL, 0.4)], 6).mottled(0.12)


def sack():
    cloth = mix(WOOD, SAND, 0.5)
    profile = [(0.22, 0), (0.36, 0.16), (0.32, 0.4), (0.11, 0.56), (0.11, 0.63), (0.22, 0.76)]
    return lathe(profile, [cloth, cloth, cloth, GOLD, cloth]).mottled(0.08)


def potion():
    return lathe(
        [
            (0.14, 0),
            (0.26, 0.14),
            (0.25, 0.32),
            (0.09, 0.45),
            (0.1, 0.56),
            (0.07, 0.56),
            (0.08, 0.66),
        ],
        [RED, RED, HAZE, HAZE, WOOD, WOOD],
    )


def sword():
    blade = lathe([(0.1, 0.16), (0.115, 0.85), (0, 1.08)], lighter(STEEL, 0.4), 4).turned(yaw=45)
    hilt = (
        cylinder(0.035, 0.26, BARK, 6).at(y=-0.13)
        + ball(0.06, GOLD, 6, 3).at(y=-0.16)
        + loft([(0.1, 0.09, 0.3), (0.18, 0.09, 0.38)], GOLD)
    )
    return blade.scaled(0.3, 1, 0.85) + hilt


def axe():
    bit = slab([(0, 0.62), (0.3, 0.48), (0.3, 0.98), (0, 0.84)], 0.06, STEEL)
    edge = slab([(0.3, 0.48), (0.39, 0.62), (0.39, 0.84), (0.3, 0.98)], 0.04, WHITE)
    haft = cylinder(0.04, 1.15, WOOD, 6).at(y=-0.2) + cylinder(0.075, 0.3, GOLD, 6).at(y=0.58)
    return (bit + edge).paired().turned(yaw=90) + haft


def club():
    spikes = join(
        cone(0.05, 0.14, CREAM, 4)
        .turned(pitch=90)
        .at(0, 0.5 + yaw % 120 / 500, 0.11)
        .turned(yaw=yaw)
        for yaw in range(0, 360, 60)
    )
    return lathe([(0.04, -0.15), (0.06, 0.2), (0.15, 0.62), (0.08, 0.76)], WOOD, 6) + spikes


def models():
    return {
        "Crate": crate(),
        "Barrel": barrel(),
        "Fence": fence(),
        "Bench": bench(),
        "Lamp": lamp(),
        "Signpost": signpost(),
        "Campfire": campfire(),
        "Haystack": haystack(),
        "VegetablePatch": vegetable_patch(),
        "JumpPad": jump_pad(),
        "Coin": coin(),
        "Gem": gem(),
        "Sack": sack(),
        "Potion": potion(),
        "Sword": sword(),
        "Axe": axe(),
        "Pond": cylinder(8.5, 0.01, WHITE, 12),
    }
