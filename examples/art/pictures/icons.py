"""Item, skill and menu icons and map markers: flat shapes with an ink outline, on a grid of 64."""

import math

from palette import *
from pictures.canvas import Canvas, glossy, polar, star_points

SIZE = 64


def sword(c, blade=STEEL):
    c.polygon([(32, -1), (38, 8), (38, 42), (26, 42), (26, 8)], lighter(blade, 0.55))
    c.polygon([(32, -1), (38, 8), (38, 42), (32, 42)], blade)
    c.line([(32, 45), (32, 57)], 6, BARK)
    c.line([(21, 43), (43, 43)], 6, GOLD)
    c.disc(32, 59, 4.5, GOLD)
    c.rotate(45)


def axe(c):
    c.line([(30, 6), (30, 60)], 6, WOOD)
    c.polygon([(24, 13), (36, 13), (48, 5), (53, 19), (48, 33), (36, 25), (24, 25)], STEEL)
    c.polygon([(48, 5), (53, 19), (48, 33), (44, 30), (48, 19), (44, 8)], WHITE)
    c.rotate(25)


def shield(c):
    outline = [(32, 6), (54, 13), (52, 36), (44, 50), (32, 58), (20, 50), (12, 36), (10, 13)]
    c.polygon(outline, glossy(GOLD))
    c.polygon([(32 + (x - 32) * 0.78, 31 + (y - 31) * 0.8) for x, y in outline], glossy(BLUE))
    c.polygon(star_points(32, 30, 13, 5, 4), CREAM)


def tunic(c, cloth=BLUE, trim=BARK):
    c.polygon(
        [
            (23, 9),
            (32, 17),
            (41, 9),
            (58, 21),
            (52, 32),
            (45, 28),
            (48, 56),
            (16, 56),
            (19, 28),
            (12, 32),
            (6, 21),
        ],
        glossy(cloth),
    )
    c.box(17, 40, 47, 46, trim)
    c.box(28, 38, 36, 48, GOLD, 2)


def armour(c):
    tunic(c, STEEL, RED)
    for x in (14, 50):
        c.disc(x, 20, 10, glossy(GOLD), 8)


def helmet(c):
    c.disc(32, 14, 6, RED, 9)
    c.box(12, 14, 52, 56, glossy(STEEL), 18)
    c.box(12, 40, 52, 56, darker(STEEL, 0.1), 3)
    c.box(18, 31, 46, 39, NIGHT, 3)
    c.box(28, 34, 36, 56, NIGHT)
    c.box(12, 26, 52, 30, GOLD)


def boots(c):
    c.polygon([(17, 12), (37, 12), (37, 35), (53, 42), (55, 54), (15, 54)], glossy(WOOD))
    c.box(13, 8, 41, 19, SAND, 3)
    c.box(14, 51, 56, 57, BARK, 2)


def ring(c):
    c.arc(32, 39, 15, 0, 360, 7, glossy(GOLD))
    c.polygon([(26, 7), (38, 7), (43, 15), (32, 27), (21, 15)], glossy(RED))


def potion(c, liquid=RED):
    c.box(26, 6, 38, 16, WOOD, 2)
    c.box(25, 13, 39, 30, HAZE, 2)
    c.disc(32, 40, 19, HAZE, 18)
    c.disc(32, 41, 16, glossy(liquid), 14.5)
    c.arc(32, 41, 11, 280, 325, 3.5, fade(WHITE, 0.8))


def gem(c):
    c.polygon([(19, 12), (45, 12), (57, 26), (32, 56), (7, 26)], TEAL)
    c.polygon([(19, 12), (45, 12), (57, 26), (7, 26)], lighter(TEAL, 0.45))
    c.polygon([(32, 12), (43, 26), (32, 56), (21, 26)], [WHITE, lighter(TEAL), lighter(TEAL, 0.1)])


def coin(c, width=1):
    c.disc(32, 32, 3 + 22 * width, mix(GOLD, ORANGE, 0.7), 25)
    c.disc(32, 32, 1 + 19 * width, glossy(GOLD), 20)
    c.polygon([(32 + (x - 32) * width, y) for x, y in star_points(32, 33, 14, 6.5, 5)], CREAM)


def apple(c):
    c.line([(32, 22), (30, 9)], 3.5, BARK)
    c.disc(41, 12, 8, GREEN, 4.5)
    for x in (25, 39):
        c.disc(x, 37, 15, glossy(RED), 19)
    c.arc(27, 35, 11, 275, 320, 3.5, fade(WHITE, 0.7))


def key(c):
    c.arc(32, 14, 9, 0, 360, 6, GOLD)
    c.line([(32, 24), (32, 58), (42, 58)], 6, GOLD)
    c.line([(32, 48), (40, 48)], 6, GOLD)
    c.rotate(-40)


def scroll(c):
    c.box(14, 12, 50, 52, CREAM)
    for y in (7, 48):
        c.box(9, y, 55, y + 9, glossy(SAND), 4)
    for y, right in ((24, 43), (32, 43), (40, 35)):
        c.line([(21, y), (right, y)], 3, WOOD)


def chest(c):
    c.box(7, 13, 57, 44, glossy(WOOD), 12)
    c.box(7, 31, 57, 54, darker(WOOD, 0.15), 2)
    for x in (14, 44):
        c.box(x, 13, x + 6, 54, GOLD)
    c.box(7, 30, 57, 33, BARK)
    c.box(27, 26, 37, 40, GOLD, 3)


def bag(c):
    c.arc(32, 16, 8, -90, 90, 4, BARK)
    c.box(10, 15, 54, 57, glossy(WOOD), 12)
    c.box(10, 15, 54, 37, glossy(mix(WOOD, RED, 0.5)), 9)
    c.box(27, 30, 37, 43, GOLD, 3)


def hero(c):
    c.box(11, 39, 53, 58, glossy(BLUE), 9)
    c.disc(32, 22, 17, BARK)
    c.disc(32, 28, 14, SKIN, 13)
    c.polygon([(16, 24), (22, 11), (42, 11), (48, 24), (37, 19), (28, 23), (26, 19)], BARK)
    for x in (26, 38):
        c.disc(x, 29, 2, INK, 3)


def settings(c):
    for angle in range(0, 360, 45):
        c.line([polar(32, 32, 16, angle), polar(32, 32, 21, angle)], 10, STEEL)
    c.disc(32, 32, 19, STEEL)
    c.disc(32, 32, 9, None)


def folded_map(c):
    for fold, colour in enumerate((CREAM, SAND, CREAM)):
        x, step = 8 + fold * 16, 5 * (fold % 2)
        c.polygon([(x, 14 - step), (x + 16, 9 + step), (x + 16, 50 + step), (x, 55 - step)], colour)
    c.line([(15, 44), (24, 33), (33, 39), (40, 31)], 3, GREEN)
    c.line([(42, 20), (50, 28)], 3.5, RED)
    c.line([(50, 20), (42, 28)], 3.5, RED)


def chat(c):
    c.box(7, 10, 57, 45, CREAM, 12)
    c.polygon([(18, 42), (34, 42), (15, 57)], CREAM)
    for x in (20, 32, 44):
        c.disc(x, 28, 3.7, BLUE)


def trophy(c):
    for x in (16, 48):
        c.arc(x, 22, 8, 0, 360, 4, ORANGE)
    c.box(28, 36, 36, 52, ORANGE)
    c.polygon([(16, 8), (48, 8), (46, 28), (38, 39), (26, 39), (18, 28)], glossy(GOLD))
    c.box(18, 49, 46, 57, WOOD, 2)


def calendar(c):
    c.box(9, 11, 55, 56, CREAM, 6)
    c.box(9, 11, 55, 25, RED, 4)
    for x in (21, 43):
        c.line([(x, 7), (x, 15)], 4, STEEL)
    c.line([(22, 40), (30, 48), (43, 33)], 5, GREEN)


def mail(c):
    c.box(7, 14, 57, 51, CREAM, 4)
    c.line([(10, 17), (32, 36), (54, 17)], 2.5, EARTH)
    c.disc(32, 36, 6, RED)


def sound(c):
    c.polygon([(8, 24), (18, 24), (32, 11), (32, 53), (18, 40), (8, 40)], CREAM)
    for radius in (12, 22):
        c.arc(32, 32, radius, 50, 130, 4.5, SKY)


def power(c):
    c.arc(32, 34, 19, 40, 320, 8, glossy(RED))
    c.line([(32, 9), (32, 31)], 8, CREAM)


def lock(c):
    c.arc(32, 23, 12, -110, 110, 6, STEEL)
    c.box(13, 27, 51, 57, glossy(GOLD), 6)
    c.line([(32, 38), (32, 47)], 6, BARK)


def star(c):
    c.polygon(star_points(32, 34, 28, 14, 5), glossy(GOLD))


def heart(c, x=32, y=31, size=1.55, paint=glossy(RED)):
    angles = [i * math.tau / 40 for i in range(40)]
    c.polygon(
        [
            (
                x + size * 16 * math.sin(t) ** 3,
                y
                - size
                * (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)),
            )
            for t in angles
        ],
        paint,
    )


def quest(c):
    c.polygon([(24, 6), (40, 6), (36, 40), (28, 40)], glossy(GOLD))
    c.disc(32, 51, 6.5, GOLD)


def house(c):
    c.box(14, 28, 50, 56, CREAM)
    c.polygon([(32, 7), (59, 33), (5, 33)], glossy(RED))
    c.box(26, 39, 38, 56, BARK, 2)


def gate(c):
    c.box(16, 25, 48, 56, WOOD)
    c.line([(32, 26), (32, 55)], 2, BARK)
    for x in (9, 45):
        c.box(x, 14, x + 10, 57, BARK, 2)
    c.polygon([(12, 8), (52, 8), (59, 21), (5, 21)], glossy(RED))


def skull(c):
    c.disc(32, 28, 23, CREAM, 21)
    c.box(20, 40, 44, 57, CREAM, 4)
    for x in (22, 42):
        c.disc(x, 30, 6.5, INK)
    for x in (28, 36):
        c.line([(x, 49), (x, 57)], 2, INK)


def pointer(c, colour=GOLD):
    c.polygon([(32, 6), (53, 56), (32, 45), (11, 56)], lighter(colour, 0.35))
    c.polygon([(32, 6), (53, 56), (32, 45)], colour)


def pin(c):
    c.polygon([(17, 32), (47, 32), (32, 59)], RED)
    c.disc(32, 23, 17.5, [lighter(RED), RED])
    c.disc(32, 23, 7, CREAM)


def whirl(c):
    for angle in (0, 120, 240):
        outer = [polar(32, 32, 22, angle + step * 10) for step in range(11)]
        inner = [polar(32, 32, 22 - step * 1.1, angle + step * 9) for step in range(11)]
        c.polygon(outer + inner[::-1], CREAM)
    c.disc(32, 32, 5, GOLD)


def fan(c):
    for angle in (-36, -6, 24):
        c.polygon(
            [
                (32, 52),
                polar(32, 52, 35, angle - 3),
                polar(32, 52, 42, angle + 6),
                polar(32, 52, 35, angle + 15),
            ],
            [CREAM, GOLD],
        )


def dash(c):
    for x in (15, 32):
        c.line([(x, 17), (x + 16, 32), (x, 47)], 7, CREAM)


def leap(c):
    c.arc(29, 40, 17, -105, 70, 7, CREAM)
    c.polygon([(35, 35), (56, 29), (49, 50)], CREAM)


def flame(c):
    c.polygon([(33, 8), (42, 24), (46, 19), (49, 38), (15, 38), (20, 22), (25, 27)], GOLD)
    c.disc(32, 39, 17, GOLD, 16)
    c.polygon([(32, 26), (40, 43), (24, 43)], CREAM)
    c.disc(32, 45, 8, CREAM)


def bolt(c):
    c.polygon([(39, 8), (16, 36), (29, 36), (24, 56), (48, 26), (34, 26)], [CREAM, GOLD])


def heal(c):
    c.box(25, 13, 39, 51, CREAM, 3)
    c.box(13, 25, 51, 39, CREAM, 3)


ICONS = {
    "Sword": sword,
    "Axe": axe,
    "Shield": shield,
    "Tunic": tunic,
    "Armour": armour,
    "Helmet": helmet,
    "Boots": boots,
    "Ring": ring,
    "PotionRed": potion,
    "PotionBlue": lambda c: potion(c, BLUE),
    "Gem": gem,
    "Coin": coin,
    "Apple": apple,
    "Key": key,
    "Scroll": scroll,
    "Chest": chest,
    "Bag": bag,
    "Hero": hero,
    "Settings": settings,
    "Map": folded_map,
    "Chat": chat,
    "Trophy": trophy,
    "Calendar": calendar,
    "Mail": mail,
    "Sound": sound,
    "Quit": power,
    "Lock": lock,
    "Star": star,
    "Heart": heart,
    "Quest": quest,
}
SKILLS = {
    "Attack": (sword, RED),
    "Whirl": (whirl, TEAL),
    "Fan": (fan, ORANGE),
    "Dash": (dash, BLUE),
    "Leap": (leap, SLATE),
    "Fire": (flame, RED),
    "Bolt": (bolt, PURPLE),
    "Heal": (heal, GREEN),
}
MARKERS = {
    "Player": pointer,
    "Party": lambda c: pointer(c, SKY),
    "Pin": pin,
    "Quest": quest,
    "House": house,
    "Gate": gate,
    "Monster": skull,
    "Chest": chest,
}
DOTS = {"": WHITE, "Red": RED, "Green": LIME, "Blue": SKY, "Gold": GOLD}


def outlined(draw, width=2):
    canvas = Canvas(SIZE)
    draw(canvas)
    canvas.outline(width, INK)
    return canvas


def skill(draw, colour):
    canvas = Canvas(SIZE)
    canvas.disc(32, 32, 31.5, [lighter(colour, 0.15), darker(colour, 0.3)])
    canvas.overlay(outlined(draw, 1.2))
    return canvas


def sprites():
    for name, draw in ICONS.items():
        yield "Icon" + name, outlined(draw).finish(), 0
    for name, (draw, colour) in SKILLS.items():
        yield "Skill" + name, skill(draw, colour).finish(), 0
    for name, draw in MARKERS.items():
        yield "Map" + name, outlined(draw, 3.5).finish().reduce(2), 0
    for name, colour in DOTS.items():
        yield "Dot" + name, outlined(lambda c: c.disc(32, 32, 22, colour), 7).finish().reduce(4), 0
    for frame in range(8):
        width = abs(math.cos(frame * math.pi / 8))
        yield f"Coin_{frame}", outlined(lambda c: coin(c, width)).finish(), 0
