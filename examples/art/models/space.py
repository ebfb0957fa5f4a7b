"""Vectors and rotations in the game's space: left-handed, y up, z forward, angles in degrees."""

import math


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def subtract(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def times(a, factor):
    return (a[0] * factor, a[1] * factor, a[2] * factor)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    return times(a, 1 / (math.hypot(*a) or 1))


def lerp(a, b, amount):
    return tuple(x + (y - x) * amount for x, y in zip(a, b))


def smoothstep(start, end, value):
    t = min(max((value - start) / (end - start), 0), 1)
    return t * t * (3 - 2 * t)


def around(radius, degrees):
    """The (x, z) that lies in the direction of a yaw."""
    return (radius * math.sin(math.radians(degrees)), radius * math.cos(math.radians(degrees)))


def rotation(pitch=0, yaw=0, roll=0):
    """The quaternion (x, y, z, w) that rolls, then pitches, then yaws."""
    (sx, cx), (sy, cy), (sz, cz) = (around(1, angle / 2) for angle in (pitch, yaw, roll))
    return (
        sx * cy * cz + cx * sy * sz,
        cx * sy * cz - sx * cy * sz,
        cx * cy * sz - sx * sy * cz,
        cx * cy * cz + sx * sy * sz,
    )


def rotate(quaternion, point):
    twice = times(cross(quaternion, point), 2)
    return add(add(point, times(twice, quaternion[3])), cross(quaternion, twice))
