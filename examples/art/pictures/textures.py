"""Textures for particles and effects. All are white on clear, to be tinted, but for the water."""

import math
import random

from PIL import Image

from palette import BLUE, CLEAR, SKY, TEAL, WHITE, fade, lighter, mix
from pictures.canvas import Canvas, polar, star_points


def from_opacity(size, opacity):
    """A white image whose opacity is a function of x and y, each from -1 to 1."""
    steps = [(i + 0.5) / size * 2 - 1 for i in range(size)]
    alpha = Image.new("L", (size, size))
    alpha.putdata([round(255 * min(max(opacity(x, y), 0), 1)) for y in steps for x in steps])
    return whiten(alpha)


def whiten(alpha):
    image = Image.new("RGBA", alpha.size, CLEAR)
    image.putalpha(alpha)
    return image


def from_shape(points, softness):
    canvas = Canvas(64)
    canvas.polygon(points, WHITE)
    canvas.blur(softness)
    return whiten(canvas.finish().getchannel("A"))


def water():
    """Tiles in both directions."""
    canvas = Canvas(128)
    canvas.box(0, 0, 128, 128, mix(mix(SKY, BLUE, 0.45), TEAL, 0.25))
    chance = random.Random(5)
    for row in range(8):
        x, y, length = chance.uniform(0, 128), row * 16 + 8, chance.uniform(14, 34)
        for shift in (-128, 0):
            wave = [(x + shift + length * i / 8, y + 1.5 * math.sin(i * 0.8)) for i in range(9)]
            canvas.line(wave, 2.5, fade(lighter(SKY, 0.6), 0.7))
    return canvas.finish()


def textures():
    flame = [polar(32, 40, 17, angle) for angle in range(70, 291, 20)] + [
        (25, 17),
        (34, 4),
        (39, 19),
    ]
    puff = [polar(32, 32, 24 + 3 * math.sin(math.radians(a * 5)), a) for a in range(0, 360, 8)]
    cross = [
        (25, 8),
        (39, 8),
        (39, 25),
        (56, 25),
        (56, 39),
        (39, 39),
        (39, 56),
        (25, 56),
        (25, 39),
        (8, 39),
        (8, 25),
        (25, 25),
    ]
    return {
        "Glow": from_opacity(64, lambda x, y: max(1 - math.hypot(x, y), 0) ** 1.8 * 1.3),
        "Blob": from_opacity(64, lambda x, y: (1 - math.hypot(x, y)) * 2),
        "Disc": from_opacity(256, lambda x, y: (0.99 - math.hypot(x, y)) * 128),
        "Ring": from_opacity(128, lambda x, y: 1.3 - abs(math.hypot(x, y) - 0.86) * 12),
        "Beam": from_opacity(32, lambda x, y: (1 - abs(y)) ** 2 * 1.6),
        "Trail": from_opacity(64, lambda x, y: (1 - x) / 2 * min((1 - y) / 1.5, (1 + y) * 12)),
        "Star": from_shape(star_points(32, 32, 30, 7, 4), 0.8),
        "Flame": from_shape(flame, 1.6),
        "Smoke": from_shape(puff, 2.5),
        "Cross": from_shape(cross, 1),
        "Water": water(),
    }
