"""Houses and other structures. Fronts face +z; a roof is a model of its own, so that it can fade."""

import math
import random

from models.mesh import Mesh, ball, beam, box, cone, cylinder, join, lathe, skin, slab, vary
from models.space import around
from palette import *

PLINTH = 0.45
STOREY = 2.7
GLASS = mix(SKY, SLATE, 0.35)


def arch(width, height, thickness, colour):
    top = [around(width / 2, angle) for angle in range(90, -91, -36)]
    outline = [(-width / 2, 0), (width / 2, 0)] + [(x, height - width / 2 + y) for x, y in top]
    return slab(outline, thickness, colour)


def door(colour):
    step = box(2, 0.55, 1.2, STONE).at(0, -0.75, 0.3)
    knob = ball(0.08, GOLD, 4, 2).at(0.38, 1, 0.2)
    return arch(1.6, 2.3, 0.24, BARK) + arch(1.2, 2.1, 0.32, colour) + knob + step


def window(shutter):
    frame = box(1.05, 1.1, 0.16, BARK) + box(0.81, 0.86, 0.2, GLASS).at(y=0.12)
    bars = box(0.07, 1, 0.24, CREAM).at(y=0.05) + box(0.9, 0.07, 0.24, CREAM).at(y=0.52)
    planter = box(1.2, 0.24, 0.36, WOOD).at(0, -0.24, 0.2)
    blooms = join(
        cone(0.19, 0.2, colour, 4).at(x, 0, 0.22)
        for x, colour in ((-0.42, PINK), (-0.14, GREEN), (0.14, GOLD), (0.42, RED))
    )
    return frame + bars + box(0.36, 1.1, 0.14, shutter).at(0.72).paired() + planter + blooms


def facade(width, storeys, accent, has_door):
    """The timbers and openings of one wall, which lies in the plane z = 0."""
    parts = []
    for storey in range(storeys):
        floor = storey * STOREY
        parts.append(box(width, 0.26, 0.2, BARK).at(y=floor + STOREY - 0.26))
        is_entrance = has_door and storey == 0
        for x in (-width * 0.31, width * 0.31) if is_entrance else (-width * 0.23, width * 0.23):
            parts.append(window(accent).scaled(0.85).at(x, floor + 1.1))
        parts.append(door(accent) if is_entrance else box(0.22, STOREY, 0.14, BARK).at(y=floor))
    # What faces into the house or the ground is never seen.
    trim = Mesh(face for face in join(parts).faces if min(face.normal()[1:]) > -0.9)
    return trim + box(0.32, storeys * STOREY, 0.32, BARK).at(width / 2 - 0.06, 0, -0.06)


def walls(width, depth, storeys, accent):
    body = box(width, storeys * STOREY, depth, CREAM)
    for yaw, length, reach in (
        (0, width, depth),
        (90, depth, width),
        (180, width, depth),
        (270, depth, width),
    ):
        body += facade(length, storeys, accent, yaw == 0).at(z=reach / 2).turned(yaw=yaw)
    return body.at(y=PLINTH) + box(width + 0.4, PLINTH + 1, depth + 0.4, STONE).at(y=-1)


def shingles(width, depth, rise, colour, rows=4):
    """Two tiled slopes that meet above the z axis. Their eaves overhang a wall top at y = 0."""
    chance = random.Random(4)
    slope = math.atan2(rise, width / 2)
    length = (width / 2 + 0.65) / math.cos(slope)
    columns = max(round(depth / 1.3), 2)
    run, span = length / rows, (depth + 1.1) / columns
    side = box(length, 0.14, depth + 0.9, BARK).at(length / 2, -0.08)
    for row in range(rows):
        for column in range(columns):
            tile = box(run + 0.12, 0.12, span, vary(colour, 0.09, chance)).turned(roll=5)
            side += tile.at((row + 0.5) * run, 0.11, (column + 0.5 - columns / 2) * span)
    side = side.turned(roll=-math.degrees(slope)).at(y=rise)
    ridge = box(0.36, 0.32, depth + 1.3, darker(colour, 0.25)).at(y=rise)
    return side + side.turned(yaw=180) + ridge


def roof(width, depth, storeys, colour):
    rise = width * 0.42
    gable = slab([(-width / 2, 0), (width / 2, 0), (0, rise)], depth, CREAM)
    porthole = cylinder(0.5, 0.14, BARK) + cylinder(0.34, 0.18, GLASS)
    trim = porthole.turned(pitch=90).at(y=rise * 0.42)
    trim = (trim + beam((width * 0.13, 0), (width * 0.29, rise * 0.4), 0.18, BARK).paired()).at(
        z=depth / 2
    )
    chimney = box(0.85, rise, 0.85, STONE) + box(1.05, 0.22, 1.05, darker(STONE, 0.15)).at(y=rise)
    chimney += box(0.55, 0.03, 0.55, INK).at(y=rise + 0.22)
    top = (
        gable
        + trim
        + trim.turned(yaw=180)
        + shingles(width, depth, rise, colour)
        + chimney.at(width * 0.24, 0.5, -depth * 0.2)
    )
    return top.at(y=PLINTH + storeys * STOREY)


def shelter():
    post = box(0.34, 3.9, 0.34, BARK).at(y=-0.5) + box(0.6, 0.8, 0.6, STONE).at(y=-0.5)
    end = (post.at(2.6) + beam((2.6, 2.4), (1.7, 3.3), 0.18, WOOD)).paired()
    end += box(5.6, 0.26, 0.26, BARK).at(y=3.2) + box(0.22, 1.6, 0.22, BARK).at(y=3.3)
    return end.at(z=2.6) + end.at(z=-2.6)


def well():
    ring = lathe(
        [(1.2, -0.2), (1.15, 0.75), (1.28, 0.75), (1.28, 0.98), (0.88, 0.98), (0.88, 0.55)],
        [STONE, STONE, lighter(STONE), lighter(STONE), darker(STONE)],
        10,
    ).mottled(0.1)
    frame = box(0.18, 1.7, 0.18, BARK).at(1.05, 0.9).paired() + beam(
        (-1.3, 2), (1.3, 2), 0.13, WOOD
    )
    bucket = lathe([(0.16, 1.2), (0.22, 1.52)], WOOD, 6) + box(0.04, 0.5, 0.04, SAND).at(y=1.5)
    cover = shingles(1.5, 2.4, 0.62, BLUE, 2).scaled(0.75).turned(yaw=90).at(y=2.55)
    return ring + cylinder(0.88, 0.65, mix(BLUE, TEAL, 0.4), 10) + frame + bucket + cover


def awning_stripe(colour):
    fringe = slab([(-0.25, 0), (-0.15, -0.24), (0.15, -0.24), (0.25, 0)], 0.05, colour)
    return box(0.5, 0.06, 2.2, colour).turned(pitch=17).at(y=2.52) + fringe.at(0, 2.24, 1.06)


def fruit_tray(colour):
    pair = ball(0.16, colour, 5, 3).at(0.18, 0.22).paired()
    return box(0.8, 0.12, 0.8, BARK) + pair.at(z=0.18) + pair.at(z=-0.18)


def stall():
    counter = box(3, 0.85, 1.3, WOOD) + box(3.2, 0.1, 1.5, lighter(WOOD)).at(y=0.85)
    posts = join(
        box(0.13, tall, 0.13, BARK).at(1.5, 0, z) for tall, z in ((2.3, 0.7), (2.75, -0.7))
    )
    awning = join(awning_stripe(CREAM if i % 2 else RED).at(i * 0.5 - 1.5) for i in range(7))
    wares = join(fruit_tray(c).at(x, 0.95, 0.15) for x, c in ((-1, RED), (0, LIME), (1, ORANGE)))
    return counter + posts.paired() + awning + wares


def windmill():
    tower = lathe(
        [
            (2.9, -1.5),
            (2.75, 1),
            (2.6, 1),
            (2.3, 4),
            (2.4, 4),
            (2.37, 4.3),
            (2.27, 4.3),
            (1.9, 7.5),
        ],
        [STONE, STONE, CREAM, BARK, BARK, BARK, CREAM],
    )
    cap = lathe([(2.5, 7.4), (1.7, 9), (0, 10.6)], RED).mottled(0.06)
    axle = cylinder(0.25, 1.4, BARK, 6).turned(pitch=90).at(0, 7.6, 1.6)
    windows = join(window(RED).scaled(0.7).at(0, 5, 2.03).turned(yaw=yaw) for yaw in (0, 90, 270))
    return tower + cap + axle + door(RED).at(0, 0.2, 2.52) + windows


def windmill_sails():
    sail = box(0.18, 5.2, 0.16, BARK) + box(1.25, 3.9, 0.05, CREAM).at(0.68, 1.2)
    sail += join(box(1.4, 0.07, 0.11, WOOD).at(0.68, 1.2 + rung * 0.97) for rung in range(5))
    return join(sail.turned(roll=roll) for roll in range(20, 380, 90)) + ball(0.42, RED, 6, 3)


def stake(height, colour, radius=0.33):
    return lathe(
        [(radius, -1), (radius, height), (0, height + 0.6)], [colour, lighter(colour, 0.35)], 5
    )


def palisade():
    """12 long."""
    chance = random.Random(9)
    stakes = join(
        stake(chance.uniform(2.3, 2.8), vary(WOOD, 0.16, chance))
        .turned(yaw=chance.uniform(0, 70))
        .at(index * 0.6 - 5.7)
        for index in range(20)
    )
    return stakes + join(box(12, 0.2, 0.74, BARK).at(y=y) for y in (0.6, 1.8))


def gatehouse():
    """The opening is 5 wide."""
    pier = box(1.5, 2.2, 1.5, STONE).at(y=-1) + box(0.95, 4, 0.95, BARK).at(y=1.2)
    banner = slab([(0, -1.7), (0.36, -1.35), (0.36, 0), (-0.36, 0), (-0.36, -1.35)], 1.05, BLUE)
    banner += slab([(0, -0.95), (0.2, -0.65), (0, -0.35), (-0.2, -0.65)], 1.1, GOLD)
    side = (pier + banner.at(y=3.9)).at(3.25) + beam((2.9, 3.5), (1.8, 4.6), 0.28, WOOD)
    return side.paired() + box(8, 0.5, 0.7, WOOD).at(y=4.5)


def gate_leaf():
    """Hinged at the origin; it reaches 2.5 along x."""
    planks = join(
        box(0.48, 2.9 + 0.12 * index, 0.16, mix(WOOD, SAND, 0.2 * (index % 2))).at(
            0.25 + index * 0.5, 0.05
        )
        for index in range(5)
    )
    bands = join(box(2.46, 0.2, 0.26, SLATE).at(1.25, y) for y in (0.55, 2.3))
    return planks + bands + beam((0.2, 0.7), (2.3, 2.35), 0.22, BARK)


def tent():
    hide = mix(PURPLE, BARK, 0.45)
    cover = lathe([(2.4, -0.2), (1.75, 1), (1.55, 1.35), (0.25, 3.5)], [hide, SAND, hide], 7)
    flap = skin(
        [[(0.8, 0, 2.2), (0.8, 0, 1), (-0.8, 0, 1), (-0.8, 0, 2.2)], [(0, 2, 1.15)] * 4], INK
    )
    poles = join(
        cone(0.09, 1.5, BARK, 4).turned(pitch=22, yaw=yaw).at(y=3.1) for yaw in (30, 150, 270)
    )
    return cover.mottled(0.06) + flap + poles


def models():
    result = {
        "Shelter": shelter(),
        "ShelterRoof": shingles(5.6, 5.6, 1.7, mix(GOLD, EARTH, 0.5)).at(y=3.4),
        "Well": well(),
        "Stall": stall(),
        "Windmill": windmill(),
        "WindmillSails": windmill_sails(),
        "Palisade": palisade(),
        "Gatehouse": gatehouse(),
        "GateLeaf": gate_leaf(),
        "Tent": tent(),
        "GatehouseRoof": shingles(1.8, 7.8, 0.8, RED, 2).turned(yaw=90).at(y=5.15),
    }
    for name, width, depth, storeys, tiles, accent in (
        ("Cottage", 6, 6, 1, RED, TEAL),
        ("Farmhouse", 6.5, 8, 1, mix(BLUE, SLATE, 0.3), ORANGE),
        ("Inn", 7.5, 7, 2, mix(ORANGE, RED, 0.4), BLUE),
    ):
        result[name] = walls(width, depth, storeys, accent)
        result[name + "Roof"] = roof(width, depth, storeys, tiles)
    return result
