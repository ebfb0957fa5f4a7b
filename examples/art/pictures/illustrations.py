"""The large pictures: portraits, the login backdrop and the map."""

import json
import math
import random

from PIL import Image

from models import terrain
from models.mesh import Mesh, join
from palette import *
from pictures.canvas import Canvas, polar
from pictures.snapshot import front_view, top_view

PORTRAIT_SIZE = 256
BACKDROP_SIZE = (1280, 720)
MAP_SIZE = 1024
PORTRAIT_COLOURS = {
    "Hero": SKY,
    "Knight": ORANGE,
    "Villager": GREEN,
    "Merchant": PINK,
    "Elder": GOLD,
    "Monster": TEAL,
    "Boss": SLATE,
}


def portrait(name, mesh):
    colour, middle = PORTRAIT_COLOURS[name], PORTRAIT_SIZE / 2
    canvas = Canvas(PORTRAIT_SIZE, zoom=2)
    canvas.inset(0, [lighter(colour, 0.3), darker(colour, 0.15)], 0)
    for angle in range(0, 360, 30):
        ray = [
            (middle, middle),
            polar(middle, middle, 200, angle),
            polar(middle, middle, 200, angle + 15),
        ]
        canvas.polygon(ray, fade(WHITE, 0.12))
    bust = front_view(mesh.turned(yaw=18).turned(pitch=4), PORTRAIT_SIZE, 1.56, 1.3)
    return Image.alpha_composite(canvas.finish(), bust)


def ridge(canvas, level, swell, length, paint):
    """Paints a line of hills and returns the height of its crest as a function of x."""

    def crest(x):
        return level - swell * math.sin(x / length + level) - swell / 3 * math.sin(x / length * 2.3)

    outline = [(x, crest(x)) for x in range(0, canvas.width + 1, 40)]
    canvas.polygon(outline + [(canvas.width, canvas.height), (0, canvas.height)], paint)
    return crest


def mountain(canvas, x, top, width, colour):
    foot = top + width * 0.8
    for share, paint in ((1, colour), (0.24, lighter(HAZE, 0.7))):
        reach, bottom = width * share, top + (foot - top) * share
        canvas.polygon(
            [(x, top), (x + reach, bottom), (x + reach * 0.2, bottom + 14), (x - reach, bottom)],
            paint,
        )
        canvas.polygon(
            [(x, top), (x - reach, bottom), (x + reach * 0.2, bottom + 14)], darker(paint, 0.08)
        )


def backdrop(models, hero):
    """The village under a morning sky. The middle is kept calm, for the login panel."""
    canvas = Canvas(*BACKDROP_SIZE, zoom=2)
    canvas.inset(0, [mix(BLUE, SKY, 0.5), lighter(SKY, 0.3), CREAM, CREAM], 0)
    for radius, opacity in ((130, 0.12), (90, 0.2), (56, 0.95)):
        canvas.disc(1040, 150, radius, fade(lighter(GOLD, 0.75), opacity))
    for x, y, size in ((170, 120, 1.2), (480, 70, 0.7), (860, 210, 0.8), (1180, 90, 0.9)):
        for dx, dy, radius in ((-42, 8, 24), (0, -4, 36), (42, 6, 26)):
            canvas.disc(x + dx * size, y + dy * size, radius * size, WHITE)
        canvas.box(x - 92 * size, y + 8 * size, x + 92 * size, y + 34 * size, WHITE, 12 * size)
    for x, top, width in (
        (90, 230, 330),
        (640, 290, 300),
        (1230, 250, 320),
        (370, 200, 380),
        (900, 270, 330),
    ):
        mountain(canvas, x, top, width, mix(mix(SLATE, BLUE, 0.4), HAZE, 0.3 + top / 800))
    far = ridge(canvas, 450, 22, 150, [mix(PINE, HAZE, 0.45), mix(GREEN, HAZE, 0.4)])
    chance = random.Random(2)
    for x in range(0, canvas.width, 17):
        tall, foot = chance.uniform(26, 54), far(x) + chance.uniform(6, 22)
        canvas.polygon(
            [(x, foot - tall), (x + tall / 3.2, foot), (x - tall / 3.2, foot)],
            mix(PINE, HAZE, chance.uniform(0.22, 0.38)),
        )
    ridge(canvas, 512, 16, 210, [lighter(GRASS, 0.2), GRASS])
    ridge(canvas, 602, 14, 260, [mix(GRASS, LIME, 0.4), GREEN])
    road = [
        (640 + 70 * math.sin(step * 0.55), 530 + step * 19, 6 + step * step * 1.5)
        for step in range(11)
    ]
    canvas.polygon(
        [(x + half, y) for x, y, half in road] + [(x - half, y) for x, y, half in road[::-1]],
        [lighter(SAND), SAND],
    )

    def house(name):
        return models[name] + models[name + "Roof"]

    def tree(name):
        return models["Trunk"] + models[name + "Crown"]

    mill = models["Windmill"] + models["WindmillSails"].at(0, 7.6, 3)
    # (mesh, yaw, x and y of its foot, size in pixels, size in units), from far to near
    cast = (
        (models["Pine"], 0, 900, 530, 110, 8),
        (mill, 20, 1010, 548, 270, 14),
        (tree("Maple"), 0, 440, 550, 130, 7),
        (house("Inn"), -28, 210, 566, 270, 13),
        (house("Cottage"), -35, 375, 588, 200, 11),
        (house("Farmhouse"), 35, 1150, 600, 250, 13),
        (tree("Cherry"), 0, 890, 600, 160, 7),
        (tree("Oak"), 40, 40, 690, 330, 7),
        (models["Bush"], 0, 1200, 705, 190, 3.4),
        (models["Rock"], 0, 1070, 700, 110, 3.6),
        (hero, -25, 250, 706, 170, 2.6),
    )
    for _, _, x, y, size, _ in cast:
        canvas.disc(x, y + size * 0.015, size * 0.3, fade(PINE, 0.3), size * 0.055)
    picture = canvas.finish()
    for mesh, yaw, x, y, size, extent in cast:
        standing = mesh.warped(lambda point: (point[0], max(point[1], 0), point[2]))
        sprite = front_view(standing.turned(yaw=yaw).turned(pitch=8), size, extent * 0.42, extent)
        layer = Image.new("RGBA", picture.size)
        layer.paste(sprite, (x - size // 2, y - round(size * 0.92)))
        picture.alpha_composite(layer)
    return picture.convert("RGB")


def assemble(description, built_in, models):
    """The meshes that an object of a template shows, put in its parent's space."""
    parts = [assemble(child, built_in, models) for child in description.get("children", ())]
    if "template" in description:
        source = json.loads((built_in / (description["template"] + ".json")).read_text())
        parts.append(assemble(source, built_in, models))
    if renderer := description.get("components", {}).get("MeshRenderer"):
        parts.append(models[renderer["mesh"].split("/")[-1].split("#")[0]])
    return (
        join(parts)
        .scaled(description.get("scale", 1))
        .turned(*description.get("rotation", ()))
        .at(*description.get("position", ()))
    )


def village_map(built_in, models):
    """Covers the ground exactly, with north up."""
    pond = Mesh(face._replace(colour=mix(SKY, BLUE, 0.4)) for face in models["Pond"].faces)
    pond = pond.scaled(0.68).at(terrain.POND[0], 0, terrain.POND[1])
    groups = {
        "children": [{"template": "Village/" + name} for name in ("Buildings", "Props", "Nature")]
    }
    standing = assemble(groups, built_in, models)
    standing += join(mesh for name, mesh in models.items() if name.startswith("Forest"))
    layers = (models["Ground"], pond, models["GroundCover"], standing)
    return top_view(layers, MAP_SIZE, 2 * terrain.HALF_SIZE).convert("RGB")


def round_mask():
    canvas = Canvas(256, zoom=2)
    canvas.disc(128, 128, 126, WHITE)
    return canvas.finish()
