"""The meshes of the characters, in the rig's rest pose."""

from models import props
from models.mesh import ball, box, cone, cylinder, join, lathe, loft, slab
from models.rig import ELBOW, GRIP, HIP, KNEE, SHOULDER, WAIST, joint
from palette import *

FACE_Z = 0.275


def both_sides(make):
    """`make` builds the right-hand mesh, bound to the bones of the side that it is given."""
    return make("R") + make("L").scaled(-1, 1, 1)


def arms(sleeve, forearm, hand, girth=1, pauldron=None):
    def make(side):
        sections = [
            (0.79, 0.14, 0.15),
            (0.88, 0.15, 0.16),
            (0.97, 0.14, 0.15),
            (1.15, 0.18, 0.19),
            (1.23, 0.11, 0.13),
        ]
        limb = (
            loft(sections, [forearm, forearm, sleeve, sleeve])
            .scaled(girth, 1, girth)
            .at(SHOULDER[0])
        )
        fist = ball(0.105 * girth, hand, 6, 4).at(*GRIP).at(y=0.01)
        mesh = limb.weighted(joint("Arm" + side, "Forearm" + side, ELBOW)) + fist.bound(
            "Hand" + side
        )
        if pauldron:
            plate = lathe(
                [(0.19, 0), (0.185, 0.04), (0.14, 0.14), (0, 0.19)], [GOLD, pauldron, pauldron]
            )
            mesh += plate.turned(roll=-22).at(0.31, 1.12).bound("Arm" + side)
        return mesh

    return both_sides(make)


def legs(trousers, boots):
    def make(side):
        sections = [
            (0.1, 0.16, 0.17),
            (0.26, 0.18, 0.19),
            (0.33, 0.21, 0.22),
            (0.335, 0.16, 0.17),
            (0.4, 0.17, 0.18),
            (0.72, 0.21, 0.23),
        ]
        limb = loft(sections, [boots, lighter(boots, 0.15), boots, trousers, trousers]).at(HIP[0])
        foot = loft([(0, 0.19, 0.32), (0.09, 0.19, 0.31), (0.16, 0.13, 0.18)], boots).at(
            HIP[0], 0, 0.05
        )
        return limb.weighted(joint("Thigh" + side, "Shin" + side, KNEE)) + foot.bound("Foot" + side)

    return both_sides(make)


def torso(shirt, skirt, hem, belt, length=0.2, belly=1):
    bottom, flare = 0.8 - length, 0.25 + length * 0.65
    sections = [
        (bottom, 0.18 + flare, 0.06 + flare),
        (bottom + 0.05, 0.16 + flare, 0.04 + flare),
        (0.79, 0.47, 0.35),
        (0.86, 0.45 * belly, 0.34 * belly),
        (1.02, 0.47 * belly, 0.36 * belly),
        (1.18, 0.5, 0.33),
        (1.28, 0.26, 0.22),
    ]
    trunk = loft(sections, [hem, skirt, belt, shirt, shirt, shirt])
    buckle = box(0.11, 0.1, 0.04, GOLD).at(0, 0.775, 0.17 * belly + 0.005)
    return trunk.weighted(joint("Spine", "Hips", WAIST)) + buckle.bound("Hips")


def scarf(colour):
    collar = loft([(1.19, 0.42, 0.4), (1.26, 0.46, 0.44), (1.32, 0.34, 0.32)], colour)
    cape = slab([(-0.29, -0.56), (0, -0.62), (0.29, -0.56), (0.17, 0), (-0.17, 0)], 0.04, colour)
    return (collar + cape.turned(pitch=17).at(0, 1.24, -0.18)).bound("Spine")


def oval(width, height, colour):
    """A flat patch on the face."""
    return cylinder(0.5, 0.012, colour).scaled(width, 1, height).turned(pitch=90).at(z=FACE_Z)


def skull(skin):
    return loft(
        [(1.27, 0.36, 0.34), (1.36, 0.58, 0.55), (1.66, 0.62, 0.55), (1.8, 0.48, 0.44)], skin, 0.32
    )


def face(brows):
    eye = oval(0.085, 0.135, INK) + oval(0.032, 0.04, WHITE).at(0.012, 0.028, 0.006)
    brow = box(0.11, 0.026, 0.02, brows).turned(roll=-6).at(0.125, 1.615, FACE_Z)
    side = (
        eye.at(0.12, 1.52)
        + brow
        + oval(0.08, 0.045, mix(SKIN, RED, 0.35)).at(0.165, 1.42, -0.003)
        + ball(0.065, SKIN, 5, 3).at(0.31, 1.5)
    )
    mouth = slab([(-0.05, 0), (-0.025, -0.03), (0.025, -0.03), (0.05, 0)], 0.02, darker(RED, 0.3))
    nose = ball(0.035, mix(SKIN, ORANGE, 0.25), 4, 2).at(0, 1.46, FACE_Z)
    return skull(SKIN) + side.paired() + mouth.at(0, 1.405, FACE_Z) + nose


def hair(colour, fringe=True):
    mesh = loft(
        [(1.67, 0.68, 0.63), (1.78, 0.64, 0.6), (1.88, 0.44, 0.42), (1.91, 0.2, 0.2)], colour
    )
    mesh += loft([(1.36, 0.46, 0.2), (1.48, 0.66, 0.3), (1.68, 0.68, 0.36)], colour).at(z=-0.17)
    mesh += slab([(0, -0.17), (0.06, 0), (-0.06, 0)], 0.12, colour).at(0.29, 1.68, 0.12).paired()
    if fringe:
        for x, drop in ((-0.15, 0.09), (0, 0.13), (0.15, 0.07)):
            mesh += slab([(-0.04, -drop), (0.1, 0.04), (-0.1, 0.04)], 0.05, colour).at(x, 1.69, 0.3)
    return mesh.mottled(0.05)


def hero_head():
    colour = mix(WOOD, ORANGE, 0.3)
    spikes = join(
        cone(0.13, 0.24, colour, 4).turned(pitch=pitch, roll=roll).at(x, 1.81, z)
        for x, z, pitch, roll in (
            (0.02, 0.14, 25, 10),
            (-0.13, 0, -20, 30),
            (0.14, -0.02, -20, -30),
            (0, -0.15, -55, 0),
        )
    )
    return (face(BARK) + hair(colour) + spikes).bound("Head")


def helmeted_head():
    dome = loft(
        [(1.63, 0.7, 0.66), (1.7, 0.7, 0.66), (1.82, 0.6, 0.58), (1.93, 0.3, 0.3)],
        [GOLD, STEEL, STEEL],
    )
    guard = loft([(1.34, 0.66, 0.4), (1.64, 0.7, 0.46)], STEEL).at(z=-0.1)
    plume = slab([(-0.16, 0), (0.36, -0.16), (0.4, 0.06), (0.2, 0.24), (-0.08, 0.22)], 0.09, RED)
    return (face(BARK) + dome + guard + plume.turned(yaw=90).at(y=1.89)).bound("Head")


def tunic():
    return torso(BLUE, BLUE, CREAM, BARK) + arms(BLUE, CREAM, SKIN) + legs(NIGHT, BARK) + scarf(RED)


def armour():
    emblem = slab([(0, -0.1), (0.08, 0), (0, 0.1), (-0.08, 0)], 0.04, GOLD).at(0, 1.04, 0.19)
    return (
        torso(STEEL, RED, GOLD, BARK, 0.24, 1.06)
        + emblem.bound("Spine")
        + scarf(BLUE)
        + arms(SLATE, STEEL, SLATE, 1.1, STEEL)
        + legs(SLATE, STEEL)
    )


def farmer():
    straw = mix(GOLD, SAND, 0.5)
    hat = lathe(
        [(0.58, 1.7), (0.39, 1.79), (0.36, 1.86), (0.29, 2), (0, 2.04)],
        [straw, RED, straw, straw],
        10,
    )
    moustache = (
        slab([(0, 0), (0.13, -0.03), (0.09, 0.04), (0, 0.05)], 0.04, BARK)
        .paired()
        .at(0, 1.41, 0.29)
    )
    head = face(BARK) + hair(BARK, fringe=False) + hat.mottled(0.05) + moustache
    return (
        head.bound("Head")
        + torso(ORANGE, TEAL, TEAL, BARK, belly=1.15)
        + arms(ORANGE, SKIN, SKIN)
        + legs(darker(TEAL, 0.15), BARK)
    )


def merchant():
    locks = mix(RED, ORANGE, 0.45)
    buns = ball(0.16, locks, 6).at(0.31, 1.8, -0.08).paired()
    apron = slab([(-0.17, -0.42), (0.17, -0.42), (0.11, 0), (-0.11, 0)], 0.02, CREAM)
    return (
        (face(locks) + hair(locks) + buns).bound("Head")
        + torso(TEAL, TEAL, CREAM, CREAM, 0.52)
        + apron.turned(pitch=-16).at(0, 0.79, 0.185).bound("Hips")
        + arms(CREAM, SKIN, SKIN)
        + legs(CREAM, BARK)
    )


def elder():
    robe = mix(BLUE, PURPLE, 0.45)
    beard = loft([(1.02, 0.04, 0.04), (1.22, 0.34, 0.14), (1.43, 0.5, 0.16)], WHITE).at(z=0.235)
    hat = lathe(
        [(0.55, 1.69), (0.41, 1.77), (0.37, 1.86), (0.17, 2.1), (0, 2.35)], [robe, GOLD, robe, robe]
    )
    hat = hat.warped(lambda p: (p[0], p[1], p[2] - max(p[1] - 1.85, 0) ** 2 * 0.9))
    head = face(WHITE) + hair(WHITE, fringe=False) + beard + hat
    return (
        head.bound("Head")
        + torso(robe, robe, GOLD, SAND, 0.6)
        + arms(robe, robe, SKIN, 1.1)
        + legs(robe, BARK)
    )


def goblin(hide, horn_length):
    eye = oval(0.15, 0.13, GOLD) + oval(0.05, 0.1, INK).at(-0.01, 0, 0.006)
    side = (
        eye.at(0.125, 1.56)
        + box(0.2, 0.055, 0.05, darker(hide, 0.5)).turned(roll=20).at(0.125, 1.6, FACE_Z)
        + cone(0.13, 0.42, hide, 4).scaled(1, 1, 0.45).turned(roll=-68).at(0.26, 1.55)
        + cone(0.075, horn_length, CREAM, 5).turned(pitch=12, roll=-22).at(0.16, 1.76, 0.06)
        + cone(0.04, 0.13, WHITE, 4).at(0.13, 1.39, 0.315)
    )
    jaw = loft([(1.26, 0.36, 0.3), (1.33, 0.52, 0.42), (1.4, 0.52, 0.42)], lighter(hide, 0.15)).at(
        z=0.14
    )
    nose = ball(0.07, darker(hide, 0.15), 5, 3).at(0, 1.47, 0.29)
    head = (skull(hide) + side.paired() + jaw + nose).at(y=-1.27).scaled(1.2, 1, 1.05).at(y=1.25)
    tummy = ball(0.2, lighter(hide, 0.4)).scaled(1, 0.85, 0.4).at(0, 0.99, 0.21)
    return (
        head.bound("Head")
        + torso(hide, BARK, WOOD, INK, belly=1.3)
        + tummy.bound("Spine")
        + arms(hide, hide, hide, 1.25)
        + legs(hide, darker(hide, 0.25))
        + props.club().turned(pitch=90).at(*GRIP).bound("HandR")
    )


def hero_parts():
    return {
        "HeroHead": hero_head(),
        "HeroTunic": tunic(),
        "HeroHelmet": helmeted_head(),
        "HeroArmour": armour(),
    }


def figures():
    """Whole characters by name, as (mesh, size)."""
    return {
        "Hero": (hero_head() + tunic(), 1),
        "Knight": (helmeted_head() + armour(), 1),
        "Villager": (farmer(), 1),
        "Merchant": (merchant(), 0.95),
        "Elder": (elder(), 0.95),
        "Monster": (goblin(PURPLE, 0.18), 0.92),
        "Boss": (goblin(RED, 0.36), 1.5),
    }
