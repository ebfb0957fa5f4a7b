"""The skeleton that all characters share. At rest the arms hang down and no bone is turned."""

from typing import NamedTuple

from models.space import subtract

SHOULDER = (0.3, 1.17, 0)
ELBOW = (0.3, 0.97, 0)
WRIST = (0.3, 0.8, 0)
GRIP = (0.3, 0.72, 0)
HIP = (0.125, 0.68, 0)
KNEE = (0.125, 0.4, 0)
ANKLE = (0.125, 0.13, 0)
WAIST = (0, 0.86, 0)
NECK = (0, 1.27, 0)


class Bone(NamedTuple):
    name: str
    parent: str
    place: tuple
    offset: tuple
    angles: tuple
    scale: float


def bones(size=1, head_size=1):
    """Parents come before their children."""
    layout = [
        ("Root", None, (0, 0, 0)),
        ("Hips", "Root", (0, 0.72, 0)),
        ("Spine", "Hips", WAIST),
        ("Chest", "Spine", (0, 1.05, 0)),
        ("Head", "Spine", NECK),
        ("HeadTop", "Head", (0, 1.95, 0)),
    ]
    for side, sign in (("R", 1), ("L", -1)):
        chains = (
            ("Spine", ("Arm", SHOULDER), ("Forearm", ELBOW), ("Hand", WRIST), ("WuQi_", GRIP)),
            ("Hips", ("Thigh", HIP), ("Shin", KNEE), ("Foot", ANKLE)),
        )
        for parent, *links in chains:
            for name, (x, y, z) in links:
                layout.append((name + side, parent, (x * sign, y, z)))
                parent = name + side
    places = {None: (0, 0, 0), **{name: place for name, _, place in layout}}
    scales = {"Root": size, "Head": head_size}
    # A weapon's socket is tipped so that the weapon points forward out of the fist.
    return [
        Bone(
            name,
            parent,
            place,
            subtract(place, places[parent]),
            (90 if name.startswith("WuQi") else 0, 0, 0),
            scales.get(name, 1),
        )
        for name, parent, place in layout
    ]


def joint(upper, lower, pivot):
    """Weights for a limb that bends at a pivot: corners level with it follow both bones."""

    def weigh(point):
        above = point[1] - pivot[1]
        if abs(above) < 0.03:
            return ((upper, 0.5), (lower, 0.5))
        return ((upper if above > 0 else lower, 1),)

    return weigh
