"""The frames and controls of the interface. Each sprite is (name, image, slicing border)."""

from palette import *
from pictures.canvas import Canvas, glossy, polar, star_points

WELL = darker(NIGHT, 0.55)


def plate(size, radius, *layers):
    """Concentric rounded boxes; each layer is (margin, paint)."""
    canvas = Canvas(*size)
    for margin, paint in layers:
        if margin:
            canvas.inset(margin, None, radius)
        canvas.inset(margin, paint, radius)
    return canvas


def medal(size, *layers):
    """Concentric discs; each layer is (margin, paint)."""
    canvas = Canvas(size)
    for margin, paint in layers:
        canvas.disc(size / 2, size / 2, size / 2 - margin, None)
        canvas.disc(size / 2, size / 2, size / 2 - margin, paint)
    return canvas


def button(colour, is_pressed=False):
    canvas = plate((64, 48), 12, (0, INK), (2, darker(colour, 0.38)))
    top, bottom = (5, 45) if is_pressed else (2, 41)
    canvas.box(2, top, 62, bottom, lighter(colour, 0.1 if is_pressed else 0.5), 10)
    canvas.box(2, top + 2, 62, bottom, glossy(colour), 10)
    return canvas


def tab(colour, rim):
    canvas = Canvas(64, 40)
    canvas.box(0, 0, 64, 60, INK, 12)
    canvas.box(2, 2, 62, 60, rim, 10)
    canvas.box(3.5, 3.5, 60.5, 60, glossy(colour), 9)
    return canvas


def panels():
    gilt = [lighter(GOLD, 0.35), mix(GOLD, WOOD, 0.6)]
    square = (64, 64)
    yield "Frame", plate(square, 16, (0, INK), (2, gilt), (5, INK), (6, NIGHT)), 20
    yield "FramePaper", plate(square, 16, (0, INK), (2, glossy(WOOD)), (6, SAND), (8, CREAM)), 20
    yield "FrameInset", plate((40, 40), 9, (0, fade(SLATE, 0.8)), (1, WELL)), 12
    yield "FrameGlass", plate((40, 40), 10, (0, fade(INK, 0.62))), 12
    yield "FrameOutline", plate((40, 40), 10, (0, WHITE), (3, CLEAR)), 12
    yield "MenuHighlight", plate((16, 16), 4, (0, lighter(SLATE, 0.25))), 4
    yield "Rounded", plate((32, 32), 8, (0, WHITE)), 10
    yield "TitleBar", plate((64, 44), 12, (0, INK), (2, gilt), (4, glossy(SLATE))), 14
    yield "Tooltip", plate((40, 40), 8, (0, INK), (1, SAND), (2.5, fade(WELL, 0.96))), 12
    yield "Bubble", plate((48, 48), 15, (0, INK), (2, CREAM)), 17
    yield "Input", plate((40, 40), 9, (0, INK), (1, lighter(SLATE, 0.1)), (3, WELL)), 12
    yield "InputFocus", plate((40, 40), 9, (0, INK), (1, GOLD), (3, WELL)), 12
    yield "Slot", plate(square, 10, (0, INK), (2, SLATE), (4, [WELL, NIGHT])), 14
    yield "SlotSelected", plate(square, 10, (0, INK), (2, GOLD), (5, [WELL, SLATE])), 14
    yield "Tab", tab(NIGHT, SLATE), 14
    yield "TabActive", tab(lighter(SLATE, 0.08), GOLD), 14

    tail = Canvas(24, 14)
    tail.polygon([(0, 0), (24, 0), (12, 14)], INK)
    tail.polygon([(2.6, 0), (21.4, 0), (12, 11)], CREAM)
    yield "BubbleTail", tail, 0

    ribbon = Canvas(160, 52)
    for edge, notch, fold in ((3, 13, 36), (157, 147, 124)):
        ribbon.polygon([(edge, 13), (fold, 13), (fold, 49), (edge, 49), (notch, 31)], darker(RED))
    ribbon.box(22, 3, 138, 41, GOLD, 4)
    ribbon.box(22, 5, 138, 39, glossy(RED), 3)
    ribbon.outline(2, INK)
    yield "Ribbon", ribbon, (42, 0, 42, 0)


def buttons():
    for name, colour in (
        ("Button", BLUE),
        ("ButtonGreen", GREEN),
        ("ButtonRed", RED),
        ("ButtonGold", mix(GOLD, ORANGE, 0.6)),
        ("ButtonWhite", WHITE),
    ):
        yield name, button(colour), 16
        yield name + "Hover", button(lighter(colour, 0.18)), 16
        yield name + "Pressed", button(darker(colour, 0.15), is_pressed=True), 16
    yield "ButtonDisabled", button(darker(STONE, 0.25)), 16
    yield "ButtonRound", medal(96, (0, INK), (2, glossy(GOLD)), (6, INK), (8, glossy(SLATE))), 0

    close = medal(40, (0, INK), (2, glossy(RED)))
    close.line([(14, 14), (26, 26)], 4.5, CREAM)
    close.line([(26, 14), (14, 26)], 4.5, CREAM)
    yield "Close", close, 0


def stroke_sign(colour, *strokes):
    canvas = Canvas(32)
    for stroke in strokes:
        canvas.line(stroke, 5, colour)
    canvas.outline(1.5, INK)
    return canvas


def controls():
    yield "CheckBox", plate((32, 32), 8, (0, INK), (1, lighter(SLATE)), (3, WELL)), 10
    yield "CheckMark", stroke_sign(LIME, [(8, 17), (14, 23), (25, 9)]), 0
    yield "Radio", medal(32, (0, INK), (1, lighter(SLATE)), (3, WELL)), 0
    yield "RadioMark", medal(32, (8, glossy(GOLD))), 0
    yield "Plus", stroke_sign(CREAM, [(7, 16), (25, 16)], [(16, 7), (16, 25)]), 0
    yield "Minus", stroke_sign(CREAM, [(7, 16), (25, 16)]), 0
    yield "Cross", stroke_sign(CREAM, [(9, 9), (23, 23)], [(23, 9), (9, 23)]), 0
    for turns, name in enumerate(("Up", "Right", "Down", "Left")):
        arrow = stroke_sign(CREAM, [(8, 20), (16, 11), (24, 20)])
        arrow.rotate(90 * turns)
        yield "Arrow" + name, arrow, 0
    yield "SliderTrack", plate((32, 12), 5, (0, SLATE), (1, WELL)), (7, 5, 7, 5)
    yield "SliderFill", plate((32, 12), 5, (0, INK), (1, glossy(GOLD))), (7, 5, 7, 5)
    yield "SliderThumb", medal(32, (1, INK), (3, [WHITE, SAND]), (11, GOLD)), 0
    yield "ScrollTrack", plate((14, 14), 5, (0, fade(WELL, 0.85))), 6
    yield "ScrollThumb", plate((14, 14), 6, (1, lighter(SLATE, 0.4))), 6
    yield "Bar", plate((32, 20), 7, (0, INK), (2, WELL)), (8, 7, 8, 7)
    for name, colour in (
        ("", WHITE),
        ("Red", RED),
        ("Green", GREEN),
        ("Blue", BLUE),
        ("Gold", GOLD),
    ):
        shine = [lighter(colour, 0.45), colour, darker(colour, 0.15)]
        yield "BarFill" + name, plate((32, 16), 5, (0, shine)), (6, 0, 6, 0)

    base = medal(192, (1, fade(CREAM, 0.6)), (4, fade(INK, 0.35)))
    for angle in range(0, 360, 90):
        tip = [polar(96, 96, 84, angle), polar(96, 96, 72, angle - 8), polar(96, 96, 72, angle + 8)]
        base.polygon(tip, fade(CREAM, 0.75))
    yield "JoystickBase", base, 0
    yield "JoystickThumb", medal(
        80, (1, fade(INK, 0.7)), (3, [WHITE, SAND]), (14, [SAND, CREAM])
    ), 0


def shapes():
    yield "White", plate((8, 8), 0, (0, WHITE)), 2
    yield "Circle", medal(128, (1, WHITE)), 0
    yield "Ring", medal(128, (1, WHITE), (11, CLEAR)), 0
    yield "MapRing", medal(208, (0, INK), (2, glossy(GOLD)), (8, INK), (10, CLEAR)), 0
    for index in range(8):
        spinner = Canvas(48)
        for dot in range(8):
            age = (index - dot) % 8
            spinner.disc(*polar(24, 24, 16, dot * 45), 5.5 - age * 0.4, fade(GOLD, 1 - age * 0.1))
        yield f"Spinner_{index}", spinner, 0


def cards():
    for name, colour, emblem in (("CardBack", BLUE, SKY), ("CardFront", CREAM, SAND)):
        card = plate((96, 136), 12, (0, INK), (2, glossy(GOLD)), (6, glossy(colour)))
        card.arc(48, 68, 33, 0, 360, 2, emblem)
        for x in (17, 79):
            for y in (19, 117):
                card.polygon(star_points(x, y, 7, 2.5, 4), emblem)
        if name == "CardBack":
            card.polygon(star_points(48, 68, 29, 11, 8), glossy(GOLD))
        yield name, card, 0
    # The ring carousel gives its items the sprite of this name.
    yield "tsd_21_jqdh", plate((56, 56), 28, (0, INK), (2, glossy(GOLD)), (6, glossy(BLUE))), 0


def calendar():
    """The calendar widget knows these by name."""
    cell = (32, 32)
    yield "tsd_18_fl", plate(cell, 8, (0, INK), (1, SLATE)), 10
    yield "tsd_16_fl", plate(cell, 8, (0, INK), (1, WELL)), 10
    yield "tsd_17_fl", plate(cell, 8, (0, INK), (1, GOLD), (3, mix(SLATE, GOLD, 0.25))), 10
    for name, colour in (("tyd_14_fl", GREEN), ("tyd_19_fl", BLUE)):
        tick = medal(32, (2, INK), (4, glossy(colour)))
        tick.line([(10, 16), (14.5, 21), (22, 11.5)], 3.5, WHITE)
        yield name, tick, 0
    today = Canvas(32)
    today.polygon(star_points(16, 17, 13.5, 6.5, 5), glossy(GOLD))
    today.outline(1.5, INK)
    yield "tyd_15_fl", today, 0


def sprites():
    for group in (panels, buttons, controls, shapes, cards, calendar):
        for name, canvas, border in group():
            yield name, canvas.finish(), border
