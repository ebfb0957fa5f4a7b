"""Smooth 2D drawing: shapes are painted several times too large and then scaled down."""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from palette import darker, lighter


def glossy(colour):
    """The top and bottom colours of a surface that is lit from above."""
    return [lighter(colour, 0.22), darker(colour, 0.1)]


def polar(x, y, radius, degrees):
    """A point round (x, y); 0 degrees is up and angles run clockwise."""
    angle = math.radians(degrees)
    return (x + radius * math.sin(angle), y - radius * math.cos(angle))


def star_points(x, y, outer, inner, tips):
    return [polar(x, y, inner if i % 2 else outer, i * 180 / tips) for i in range(tips * 2)]


def gradient(size, colours):
    """An image that runs through the colours from top to bottom."""
    column = Image.new("RGBA", (1, size[1]))
    for y in range(size[1]):
        place = y / max(size[1] - 1, 1) * (len(colours) - 1)
        index = min(int(place), len(colours) - 2)
        pairs = zip(colours[index], colours[index + 1])
        column.putpixel((0, y), tuple(round(a + (b - a) * (place - index)) for a, b in pairs))
    return column.resize(size, Image.NEAREST)


class Canvas:
    """Coordinates are final pixels from the top left. A paint is a colour, a list of colours
    (a gradient down the shape), or None, which erases."""

    def __init__(self, width, height=None, zoom=4):
        self.width = width
        self.height = height or width
        self._zoom = zoom
        self._image = Image.new("RGBA", (self.width * zoom, self.height * zoom))

    def box(self, left, top, right, bottom, paint, radius=0):
        def draw(pen, corners):
            (x0, y0), (x1, y1) = corners
            pen.rounded_rectangle((x0, y0, x1 - 1, y1 - 1), radius * self._zoom, fill=255)

        self._paint([(left, top), (right, bottom)], 0, paint, draw)

    def inset(self, margin, paint, radius):
        """A box that keeps a margin from the edges, concentric with one of the given radius."""
        right, bottom = self.width - margin, self.height - margin
        self.box(margin, margin, right, bottom, paint, max(radius - margin, 0))

    def disc(self, x, y, radius, paint, y_radius=None):
        y_radius = y_radius or radius
        corners = [(x - radius, y - y_radius), (x + radius, y + y_radius)]

        def draw(pen, corners):
            (x0, y0), (x1, y1) = corners
            pen.ellipse((x0, y0, x1 - 1, y1 - 1), fill=255)

        self._paint(corners, 0, paint, draw)

    def polygon(self, points, paint):
        self._paint(points, 0, paint, lambda pen, corners: pen.polygon(corners, fill=255))

    def line(self, points, width, paint):
        radius = width * self._zoom / 2

        def draw(pen, corners):
            pen.line(corners, fill=255, width=round(radius * 2))
            for x, y in corners:
                pen.ellipse((x - radius, y - radius, x + radius, y + radius), fill=255)

        self._paint(points, width, paint, draw)

    def arc(self, x, y, radius, start, end, width, paint):
        steps = max(int(abs(end - start) / 6), 1)
        angles = (start + (end - start) * i / steps for i in range(steps + 1))
        self.line([polar(x, y, radius, angle) for angle in angles], width, paint)

    def rotate(self, degrees):
        self._image = self._image.rotate(-degrees, Image.BICUBIC)

    def outline(self, width, colour):
        """Puts a border behind everything drawn so far."""
        blurred = self._image.getchannel("A").filter(
            ImageFilter.GaussianBlur(width * self._zoom / 1.6)
        )
        border = Image.new("RGBA", self._image.size, colour)
        border.putalpha(blurred.point(lambda alpha: colour[3] if alpha > 14 else 0))
        self._image = Image.alpha_composite(border, self._image)

    def blur(self, radius):
        self._image = self._image.filter(ImageFilter.GaussianBlur(radius * self._zoom))

    def overlay(self, other):
        self._image.alpha_composite(other._image)

    def finish(self):
        return self._image.reduce(self._zoom)

    def _paint(self, points, margin, paint, draw):
        xs, ys = zip(*points)
        left = max(math.floor((min(xs) - margin) * self._zoom), 0)
        top = max(math.floor((min(ys) - margin) * self._zoom), 0)
        right = min(math.ceil((max(xs) + margin) * self._zoom) + 1, self._image.width)
        bottom = min(math.ceil((max(ys) + margin) * self._zoom) + 1, self._image.height)
        if right <= left or bottom <= top:
            return
        mask = Image.new("L", (right - left, bottom - top))
        corners = [(round(x * self._zoom) - left, round(y * self._zoom) - top) for x, y in points]
        draw(ImageDraw.Draw(mask), corners)
        if paint is None:
            self._image.paste((0, 0, 0, 0), (left, top), mask)
            return
        is_gradient = isinstance(paint, list)
        layer = gradient(mask.size, paint) if is_gradient else Image.new("RGBA", mask.size, paint)
        layer.putalpha(ImageChops.multiply(layer.getchannel("A"), mask))
        self._image.alpha_composite(layer, (left, top))


def bleed(image):
    """Gives clear pixels the colour of their neighbours, so that filtering shows no dark seam."""
    spread = image.convert("RGBa").filter(ImageFilter.BoxBlur(2)).convert("RGBA")
    alpha = image.getchannel("A")
    spread.paste(image, mask=alpha.point(lambda value: 255 if value else 0))
    spread.putalpha(alpha)
    return spread
