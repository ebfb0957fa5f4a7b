"""The minimap's pictures.

The widget's map image starts at x = 0, which is the middle of the village. So that image is the
eastern half, and the widget's background shows the rest, with plain forest beyond.
"""

from PIL import Image

from palette import rgb
from pictures import icons
from pictures.packing import pack

SIZE = 400
BACKGROUND = "tsd_1_dt"
BACKGROUND_SIZE = 800
FOREST = rgb(0x3F7F55)
# The widget's names, with the icon and the size that each has here.
ICONS = {
    "tsd_8_dt": ("MapPlayer", 24),
    "tsd_32_zjm": ("MapPin", 24),
    "tsd_4_dt": ("DotGreen", 13),
    "tsd_6_dt": ("DotRed", 13),
    "tsd_10_dt": ("DotBlue", 13),
    "tsd_7_dt": ("IconStar", 14),
    "tsd_9_dt": ("MapGate", 20),
}


def layers(picture):
    """The background and the map image, which the widget draws with the same centre."""
    small = picture.convert("RGBA").resize((SIZE, SIZE), Image.LANCZOS)
    east = small.crop((SIZE // 2, 0, SIZE, SIZE))
    background = Image.new("RGBA", (BACKGROUND_SIZE, BACKGROUND_SIZE), FOREST)
    right = (BACKGROUND_SIZE + east.width) // 2
    background.paste(small, (right - SIZE, (BACKGROUND_SIZE - SIZE) // 2))
    return background, east


def atlas(background):
    """Returns the sheet and its table of sprites."""
    drawn = {name: image for name, image, _ in icons.sprites()}
    images = {
        name: drawn[icon].resize((size, size), Image.LANCZOS)
        for name, (icon, size) in ICONS.items()
    }
    sheet, places = pack(images | {BACKGROUND: background}, 1024, 1024)
    return sheet, {name: {"rect": place} for name, place in places.items()}
