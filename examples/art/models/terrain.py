"""The land: the ground with its paths and square, what grows on it, and the hills beyond."""

import math
import random

from models.mesh import Face, Mesh, join, lathe, vary
from models.nature import far_pine, flower, tuft
from models.space import around, lerp, smoothstep
from palette import *

PATH = mix(EARTH, SAND, 0.45)
MORTAR = darker(mix(STONE, EARTH, 0.5), 0.14)

HALF_SIZE = 60
CELL = 2
SQUARE = (0, -18)
SQUARE_RADIUS = 9.5
PAVED_RADIUS = 7.85
PALISADE_Z = 10
POND = (-31, -33)
CAMP = (16, 36)
GARDEN = (27, -27)
# (centre, radius of level ground, radius from which it is as uneven as elsewhere)
LEVELLED = ((POND, 9, 26), (CAMP, 4, 14), (GARDEN, 6, 14))
# (x, z, radius, height)
KNOLLS = ((33, -6, 15, 3.2), (-26, 37, 17, 3.5), (-36, -6, 13, 2), (38, 28, 12, 2))
# (half width, points)
PATHS = (
    (2.1, ((0, -18), (0.8, -4), (0, 4), (0, 14), (2, 22), (8, 29), (16, 36))),
    (1.9, ((0, -18), (-0.5, -30), (2, -39), (0, -48), (-3, -60))),
    (1.5, ((0, -18), (12, -16), (21, -15), (28, -12), (31, -9))),
    (1.5, ((0, -18), (-11, -21), (-19, -23), (-25, -27))),
    (1.4, ((2, 22), (-7, 26), (-16, 30), (-23, 35))),
    (1.3, ((0, -18), (-11, -9))),
    (1.3, ((0, -18), (10, -7))),
    (1.3, ((0, -18), (11, -27))),
    (1.3, ((0, -18), (-9, -29))),
)


def waves(x, z, length):
    """Smooth irregular swells from about -1 to 1."""
    x, z = x / length, z / length
    return (
        math.sin(x + 1.7 * math.sin(z * 0.7 + 1)) + math.sin(z * 1.2 + 1.3 * math.sin(x * 0.8))
    ) / 2


def height(x, z):
    wildness = 0.15 + 0.85 * smoothstep(18, 34, math.dist((x, z), SQUARE))
    for centre, inner, outer in LEVELLED:
        wildness *= smoothstep(inner, outer, math.dist((x, z), centre))
    land = wildness * (0.8 * waves(x, z, 6) + 0.2 * waves(z, x, 2.1))
    for knoll_x, knoll_z, radius, top in KNOLLS:
        land += top * smoothstep(radius, 3, math.dist((x, z), (knoll_x, knoll_z)))
    land *= smoothstep(1.5, 11, abs(z - PALISADE_Z))
    land -= 1.6 * smoothstep(8.5, 3, math.dist((x, z), POND) + 0.9 * waves(x, z, 2.5))
    land *= smoothstep(SQUARE_RADIUS + 1, SQUARE_RADIUS + 6, math.dist((x, z), SQUARE))
    return land + smoothstep(47, 66, max(abs(x), abs(z))) * (7 + 2.5 * waves(x, z, 7))


def distance_to_segment(x, z, start, end):
    dx, dz = end[0] - start[0], end[1] - start[1]
    along = min(max(((x - start[0]) * dx + (z - start[1]) * dz) / (dx * dx + dz * dz), 0), 1)
    return math.hypot(x - start[0] - dx * along, z - start[1] - dz * along)


def distance_to_path(x, z):
    """Negative on bare earth."""
    distances = [
        distance_to_segment(x, z, start, end) - width
        for width, points in PATHS
        for start, end in zip(points, points[1:])
    ]
    clearings = ((SQUARE, SQUARE_RADIUS), (CAMP, 6.5), (POND, 7.6))
    distances += [math.dist((x, z), centre) - radius for centre, radius in clearings]
    return min(distances) + 0.25 * waves(x, z, 1.3)


def split(corners, values):
    """The parts of a polygon where a value, given at its corners, is negative and is not."""
    inside, outside = [], []
    for i, (corner, value) in enumerate(zip(corners, values)):
        if (value < 0) != (values[i - 1] < 0):
            crossing = lerp(corner, corners[i - 1], value / (value - values[i - 1]))
            inside.append(crossing)
            outside.append(crossing)
        (inside if value < 0 else outside).append(corner)
    return tuple(inside), tuple(outside)


def grid_triangles(half_size, cell):
    for x in range(-half_size, half_size, cell):
        for z in range(-half_size, half_size, cell):
            a, b, c, d = (x, z), (x, z + cell), (x + cell, z + cell), (x + cell, z)
            yield from ((a, b, c), (a, c, d)) if (x + z) // cell % 2 else ((a, b, d), (b, c, d))


def grass_colour(x, y, z):
    patch = waves(x + 40, z, 5) + y * 0.12
    colour = mix(GRASS, LIME if patch > 0 else GREEN, abs(patch) * 0.45)
    return mix(colour, PINE, 0.6 * smoothstep(46, 62, max(abs(x), abs(z))))


def ground():
    chance = random.Random(1)
    steps = range(-HALF_SIZE, HALF_SIZE + 1, CELL)
    points = {(x, z): (x, height(x, z), z) for x in steps for z in steps}
    distances = {place: distance_to_path(*place) for place in points}
    faces = []
    for triangle in grid_triangles(HALF_SIZE, CELL):
        corners = [points[place] for place in triangle]
        values = [distances[place] for place in triangle]
        bare, grass = split(corners, values)
        paved, earth = split(bare, [math.dist((x, z), SQUARE) - PAVED_RADIUS for x, _, z in bare])
        patches = ((grass, grass_colour(*corners[0])), (earth, PATH), (paved, MORTAR))
        faces += [Face(part, vary(colour, 0.035, chance)) for part, colour in patches if part]
    return Mesh(faces)


def paving(chance):
    """Rings of flagstones on the square."""
    for ring in range(1, 8):
        inner, outer = ring * 1.05 + 0.45, ring * 1.05 + 1.4
        count = round(math.tau * outer / 1.5)
        gap = math.degrees(0.05 / inner)
        for stone in range(count):
            if ring == 7 and chance.random() < 0.3:
                continue
            start = (stone + ring / 2) * 360 / count + gap
            end = start + 360 / count - 2 * gap
            spokes = ((inner, start), (outer, start), (outer, end), (inner, end))
            corners = tuple(
                (SQUARE[0] + x, 0.03, SQUARE[1] + z) for x, z in (around(*s) for s in spokes)
            )
            colour = mix(EARTH, RED, 0.25) if ring == 4 else mix(STONE, SAND, 0.35)
            yield Mesh([Face(corners, vary(colour, 0.13, chance))])


def growth(chance):
    for _ in range(900):
        x, z = chance.uniform(-48, 48), chance.uniform(-48, 48)
        distance = distance_to_path(x, z)
        if distance < -0.3 and math.dist((x, z), SQUARE) > SQUARE_RADIUS:
            pebble = lathe([(0.24, -0.05), (0.15, 0.08)], mix(STONE, SAND, 0.5), 5)
            yield pebble.scaled(chance.uniform(0.6, 1.3)).at(x, height(x, z), z)
        if distance < 1.2:
            continue
        petals = chance.choice((WHITE, GOLD, PINK, None, None, None, None))
        for _ in range(3 if petals else 1):
            x, z = x + chance.uniform(-0.6, 0.6), z + chance.uniform(-0.6, 0.6)
            plant = (
                flower(petals) if petals else tuft(4, 0.42, chance, chance.choice((GREEN, LIME)))
            )
            yield plant.turned(yaw=chance.uniform(0, 360)).at(x, height(x, z) - 0.03, z)


def ground_cover():
    chance = random.Random(2)
    return join(paving(chance)) + join(growth(chance))


def forest(yaw):
    """The trees along one side of the map, out of the hero's reach."""
    chance = random.Random(yaw)
    (out_x, out_z), trees = around(1, yaw), []
    for row, out in enumerate((51, 55, 59)):
        for step in range(-out, out, 5):
            along, depth = step + chance.uniform(-1.6, 1.6), out + chance.uniform(-1.2, 1)
            x, z = out_x * depth + out_z * along, out_z * depth - out_x * along
            if distance_to_path(x, z) > 1.5 and chance.random() < 0.85:
                tree = far_pine(vary(mix(PINE, GREEN, chance.uniform(0, 0.5)), 0.1, chance))
                tree = tree.scaled(chance.uniform(0.8, 1.2) + 0.1 * row)
                trees.append(tree.turned(yaw=chance.uniform(0, 60)).at(x, height(x, z) - 0.3, z))
    return join(trees)


def mountains():
    chance = random.Random(3)

    def point(x, z):
        reach = max(abs(x), abs(z))
        peaks = smoothstep(75, 135, reach) * (19 + 17 * waves(x, z, 13))
        return (x, height(x, z) - 1.5 + peaks * smoothstep(181, 150, reach), z)

    faces = []
    for triangle in grid_triangles(180, 15):
        if max(abs(value) for place in triangle for value in place) > HALF_SIZE:
            corners = tuple(point(*place) for place in triangle)
            level = sum(corner[1] for corner in corners) / 3
            colour = mix(mix(PINE, GRASS, 0.35), mix(SLATE, STONE, 0.5), smoothstep(10, 26, level))
            faces.append(Face(corners, vary(WHITE if level > 33 else colour, 0.06, chance)))
    return Mesh(faces)


def models():
    sides = {"North": 0, "East": 90, "South": 180, "West": 270}
    return {
        "Ground": ground(),
        "GroundCover": ground_cover(),
        "Mountains": mountains(),
        **{"Forest" + side: forest(yaw) for side, yaw in sides.items()},
    }
