"""The one palette of the example. Colours are (red, green, blue, alpha), 0 to 255, in sRGB."""


def rgb(code):
    return (code >> 16, (code >> 8) & 255, code & 255, 255)


def mix(first, second, amount):
    amount = min(max(amount, 0), 1)
    return tuple(round(a + (b - a) * amount) for a, b in zip(first, second))


def fade(colour, opacity):
    return colour[:3] + (round(255 * opacity),)


def lighter(colour, amount=0.25):
    """Lights lean towards warm white and shades towards blue, as they do out of doors."""
    return mix(colour, (255, 252, 235, colour[3]), amount)


def darker(colour, amount=0.25):
    return mix(colour, (28, 26, 56, colour[3]), amount)


WHITE = rgb(0xFFFFFF)
CLEAR = fade(WHITE, 0)
INK = rgb(0x262338)
NIGHT = rgb(0x27324A)
SLATE = rgb(0x44557A)
STEEL = rgb(0xC3D0DE)
STONE = rgb(0xA3A3A8)
CREAM = rgb(0xFBF0D5)
SAND = rgb(0xE3C794)
EARTH = rgb(0xCBA56E)
WOOD = rgb(0xB07C4C)
BARK = rgb(0x73503A)
SKIN = rgb(0xF8CBA0)
GOLD = rgb(0xF7C548)
ORANGE = rgb(0xF08F3C)
RED = rgb(0xDB5548)
PINK = rgb(0xF4A3B4)
PURPLE = rgb(0x9168C9)
BLUE = rgb(0x4488D8)
SKY = rgb(0x7CC4F0)
HAZE = rgb(0xD3EAF2)
TEAL = rgb(0x3FB3A8)
PINE = rgb(0x3B8560)
GREEN = rgb(0x5FAE52)
GRASS = rgb(0x86BD5B)
LIME = rgb(0xB2D268)
