"""Emoticons. Each is drawn for a beat from 0 to 1, which gives the frames of its animation."""

from PIL import Image

from palette import *
from pictures.canvas import glossy, polar
from pictures.icons import heart, outlined

SIZE = 40
BEATS = (0, 0.5, 1, 0.5)
EYES = (22, 42)


def face(c, colour=GOLD):
    c.disc(32, 32, 28, glossy(colour))


def open_eyes(c, height=5):
    for x in EYES:
        c.disc(x, 26, 3.5, INK, height)


def smile(c, beat):
    face(c)
    open_eyes(c, 5 - 3.5 * beat**3)
    c.arc(32, 32, 15, 125, 235, 3.5, INK)


def laugh(c, beat):
    face(c)
    for x in EYES:
        c.arc(x, 27 - 2 * beat, 5, -80, 80, 3.5, INK)
    c.polygon([polar(32, 34, 15 + 3 * beat, angle) for angle in range(90, 271, 10)], INK)
    c.disc(32, 45 + 2 * beat, 7, RED, 4)


def wink(c, beat):
    face(c)
    c.disc(22, 26, 3.5, INK, 5)
    c.line([(46, 22 + 2 * beat), (38, 26), (46, 30 - 2 * beat)], 3.2, INK)
    c.arc(32, 32, 15, 110, 215, 3.5, INK)


def sad(c, beat):
    face(c)
    open_eyes(c)
    c.arc(32, 55, 13, -45, 45, 3.5, INK)
    c.disc(47, 36 + 9 * beat, 4, BLUE, 6)


def angry(c, beat):
    face(c, mix(ORANGE, RED, 0.4 + 0.6 * beat))
    open_eyes(c, 4)
    c.line([(15, 17), (27, 23)], 3.5, INK)
    c.line([(49, 17), (37, 23)], 3.5, INK)
    c.arc(32, 58, 16, -35, 35, 3.5, INK)


def love(c, beat):
    face(c)
    for x in (21, 43):
        heart(c, x, 25, 0.48 + 0.16 * beat, RED)
    c.arc(32, 34, 14, 135, 225, 3.5, INK)


def surprise(c, beat):
    face(c)
    open_eyes(c, 5 + beat)
    c.disc(32, 45, 5 + 2 * beat, INK, 5 + 4 * beat)


def cool(c, beat):
    face(c)
    top = 19 + 3 * beat
    c.line([(8, top + 2), (56, top + 2)], 3, INK)
    for x in (12, 34):
        c.box(x, top, x + 18, top + 13, INK, 5)
    c.arc(32, 33, 15, 130, 200, 3.5, INK)


FACES = (smile, laugh, wink, sad, angry, love, surprise, cool)
# What a text holds to show each face. Each can also be written "#01", "#02" and so on.
SEQUENCES = (":)", ":D", ";)", ":(", ">:<", "<3", ":O", "B-)")


def sprite_name(index, frame=0):
    return f"Emote{index + 1:02}_{frame}"


def sprites():
    for index, draw in enumerate(FACES):
        for frame, beat in enumerate(BEATS):
            image = outlined(lambda c: draw(c, beat), 2.5).finish()
            yield sprite_name(index, frame), image.resize((SIZE, SIZE), Image.LANCZOS), 0
