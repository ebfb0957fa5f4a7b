"""Flat-shaded meshes with one colour a face, and the solids that every model is put together from."""

import math
import random
from typing import NamedTuple

from models.space import add, around, cross, rotate, rotation, subtract, unit
from palette import darker, lighter


class Face(NamedTuple):
    """A convex polygon, clockwise from the front. `weigh` gives a corner's (bone, weight) pairs."""

    corners: tuple
    colour: tuple
    weigh: object = None
    is_sunlit: bool = False

    def normal(self):
        a, b, c = self.corners[:3]
        return unit(
            cross(
                subtract(c, a),
                subtract(self.corners[-1], b) if len(self.corners) > 3 else subtract(c, b),
            )
        )


class Mesh:
    """Never changed once made: each operation gives a new mesh."""

    def __init__(self, faces=()):
        self.faces = list(faces)

    def __add__(self, other):
        return Mesh(self.faces + other.faces)

    def warped(self, move):
        return Mesh(Face(tuple(map(move, face.corners)), *face[1:]) for face in self.faces)

    def at(self, x=0, y=0, z=0):
        return self.warped(lambda point: add(point, (x, y, z)))

    def turned(self, pitch=0, yaw=0, roll=0):
        quaternion = rotation(pitch, yaw, roll)
        return self.warped(lambda point: rotate(quaternion, point))

    def scaled(self, x, y=None, z=None):
        y, z = y or x, z or x
        mesh = self.warped(lambda point: (point[0] * x, point[1] * y, point[2] * z))
        return mesh.inside_out() if x * y * z < 0 else mesh

    def inside_out(self):
        return Mesh(face._replace(corners=face.corners[::-1]) for face in self.faces)

    def paired(self):
        """The mesh and its mirror image to the left."""
        return self + self.scaled(-1, 1, 1)

    def mottled(self, amount, seed=0):
        chance = random.Random(seed)
        return Mesh(face._replace(colour=vary(face.colour, amount, chance)) for face in self.faces)

    def sunlit(self):
        """Lit like level ground whichever way it faces, as suits thin leaves and lamps."""
        return Mesh(face._replace(is_sunlit=True) for face in self.faces)

    def bound(self, bone):
        return self.weighted(lambda point: ((bone, 1),))

    def weighted(self, weigh):
        return Mesh(face._replace(weigh=weigh) for face in self.faces)


def vary(colour, amount, chance):
    return chance.choice((lighter, darker))(colour, chance.uniform(0, amount))


def join(meshes):
    return Mesh(face for mesh in meshes for face in mesh.faces)


def skin(rings, colour):
    """Closes a stack of rings, bottom first. `colour` may be a list, with one for each band."""
    colours = colour if isinstance(colour, list) else [colour] * (len(rings) - 1)
    polygons = [(rings[0][::-1], colours[0]), (rings[-1], colours[-1])]
    for low, high, band in zip(rings, rings[1:], colours):
        polygons += [((low[i - 1], low[i], high[i], high[i - 1]), band) for i in range(len(low))]
    distinct = ((tuple(dict.fromkeys(corners)), band) for corners, band in polygons)
    return Mesh(Face(corners, band) for corners, band in distinct if len(corners) > 2)


def lathe(profile, colour, sides=8):
    """Turns (radius, height) pairs round the y axis. A flat side faces forward."""
    spokes = [around(1, (i + 0.5) * 360 / sides) for i in range(sides)]
    return skin([[(x * radius, y, z * radius) for x, z in spokes] for radius, y in profile], colour)


def cylinder(radius, height, colour, sides=8):
    return lathe([(radius, 0), (radius, height)], colour, sides)


def cone(radius, height, colour, sides=6):
    return lathe([(radius, 0), (0, height)], colour, sides)


def ball(radius, colour, sides=8, bands=4):
    """Centred on the origin."""
    profile = [around(radius, 180 * i / bands) for i in range(bands + 1)]
    return lathe([(round(r, 6), -y) for r, y in profile], colour, sides)


def box(width, height, depth, colour):
    """Stands on the origin."""
    x, z = width / 2, depth / 2
    return skin([[(x, y, z), (x, y, -z), (-x, y, -z), (-x, y, z)] for y in (0, height)], colour)


def loft(sections, colour, bevel=0.45):
    """A bevelled box that passes through (height, width, depth) sections."""
    inner = 1 - bevel
    outline = [(inner, 1), (1, inner), (1, -inner), (inner, -1)]
    outline += [(-x, -z) for x, z in outline]
    return skin(
        [[(x * width / 2, y, z * depth / 2) for x, z in outline] for y, width, depth in sections],
        colour,
    )


def slab(outline, thickness, colour):
    """An upright plate facing z, from a convex outline that runs anticlockwise in x and y."""
    return skin([[(x, y, z) for x, y in outline] for z in (-thickness / 2, thickness / 2)], colour)


def beam(start, end, thickness, colour):
    """A square bar between two (x, y) points."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    bar = box(thickness, math.hypot(dx, dy), thickness, colour)
    return bar.turned(roll=-math.degrees(math.atan2(dx, dy))).at(*start)


def lump(radius, colour, seed, roughness=0.14):
    """An irregular ball of triangles, for leaves and stones."""
    chance = random.Random(seed)
    rings = []
    for band, latitude in enumerate((180, 132, 88, 44, 0)):
        reach, y = around(radius, latitude)
        spokes = (around(round(reach, 6), (i + band / 2) * 360 / 7) for i in range(7))
        rings.append([(x, y, z) for x, z in spokes])
    shifts = {
        point: tuple(chance.uniform(-1, 1) * roughness * radius for _ in range(3))
        for ring in rings
        for point in ring
    }
    faces = []
    for face in skin(rings, colour).warped(lambda point: add(point, shifts[point])).faces:
        a, b, c, *rest = face.corners
        triangles = [(a, b, *rest), (b, c, *rest)] if rest else [(a, b, c)]
        faces += [Face(triangle, colour) for triangle in triangles]
    return Mesh(faces).mottled(0.07, seed)
