"""The bitmap font of the combat numbers: white with an ink outline, so that labels can tint it."""

from PIL import Image, ImageDraw, ImageFont

from palette import INK, WHITE, darker
from pictures.canvas import gradient
from pictures.packing import pack

CHARACTERS = "0123456789+-.,:/%!?x ABCDEFGHIJKLMNOPQRSTUVWXYZ"
LINE_HEIGHT = 48
ZOOM = 3
OUTLINE = 3
WEIGHT = 1


def draw_glyph(font, character):
    advance = font.getlength(character) / ZOOM
    size = ((round(advance) + 2 * (OUTLINE + WEIGHT)) * ZOOM, LINE_HEIGHT * ZOOM)

    def mask(stroke):
        image = Image.new("L", size)
        ImageDraw.Draw(image).text(
            (size[0] / 2, 38 * ZOOM), character, 255, font, anchor="ms", stroke_width=stroke * ZOOM
        )
        return image

    glyph = Image.new("RGBA", size, INK)
    glyph.paste(gradient(size, [WHITE, WHITE, darker(WHITE, 0.25)]), mask=mask(WEIGHT))
    glyph.putalpha(mask(OUTLINE + WEIGHT))
    return glyph.reduce(ZOOM), round(advance) + WEIGHT


def build():
    """Returns the sheet and the font's table of glyphs."""
    font = ImageFont.truetype("DejaVuSans-Bold.ttf", 38 * ZOOM)
    drawn = {character: draw_glyph(font, character) for character in CHARACTERS}
    sheet, places = pack({character: image for character, (image, _) in drawn.items()}, 512, 256)
    glyphs = {
        character: {"rect": places[character], "offset": [-OUTLINE, 0], "advance": advance}
        for character, (_, advance) in drawn.items()
    }
    return sheet, glyphs
