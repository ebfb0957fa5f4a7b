"""Packs small images into one sheet."""

from PIL import Image

from pictures.canvas import bleed

PADDING = 2


def pack(images, width, height):
    """Fills shelves, tallest image first. Returns the sheet and each name's (x, y, w, h)."""
    sheet = Image.new("RGBA", (width, height))
    places = {}
    x = y = shelf_height = 0
    for name, image in sorted(images.items(), key=lambda item: -item[1].height):
        if x + image.width + 2 * PADDING > width:
            x, y, shelf_height = 0, y + shelf_height, 0
        shelf_height = max(shelf_height, image.height + 2 * PADDING)
        if y + shelf_height > height:
            raise ValueError(f"the sheet has no room for {name}")
        left, top = x + PADDING, y + PADDING
        # The edges are repeated outwards, so that a stretched sprite does not fade at its rim.
        for dx, dy in (
            (-1, -1),
            (1, -1),
            (-1, 1),
            (1, 1),
            (-1, 0),
            (1, 0),
            (0, -1),
            (0, 1),
            (0, 0),
        ):
            sheet.paste(image, (left + dx, top + dy))
        places[name] = (left, top, image.width, image.height)
        x += image.width + 2 * PADDING
    return bleed(sheet), {name: places[name] for name in images}
