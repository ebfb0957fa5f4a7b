"""The minimap's pictures.

The widget's map image starts at x = 0, which is the middle of the village. So that image is the
eastern half, and the western half stands beside it on the widget's background.
"""

from PIL import Image

from pictures import icons
from pictures.packing import pack

SIZE = 400
BACKGROUND = "tsd_1_dt"
BACKGROUND_SIZE = 800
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


def halves(picture):
    small = picture.convert("RGBA").resize((SIZE, SIZE), Image.LANCZOS)
    return small.crop((0, 0, SIZE // 2, SIZE)), small.crop((SIZE // 2, 0, SIZE, SIZE))


def atlas(west):
    """Returns the sheet and its table of sprites."""
    drawn = {name: image for name, image, _ in icons.sprites()}
    images = {
        name: drawn[icon].resize((size, size), Image.LANCZOS)
        for name, (icon, size) in ICONS.items()
    }
    sheet, places = pack(images | {BACKGROUND: west}, 512, 512)
    sprites = {name: {"rect": place} for name, place in places.items()}
    # The background and the map image have the same centre.
    above = (BACKGROUND_SIZE - west.height) // 2
    right = (BACKGROUND_SIZE + west.width) // 2
    sprites[BACKGROUND]["padding"] = [BACKGROUND_SIZE - right - west.width, above, right, above]
    return sheet, sprites
