"""Pictures of meshes, seen without perspective, so that portraits and maps match the models."""

import math

from PIL import Image, ImageDraw

from models.space import dot, unit
from palette import darker, lighter


def shade(face, light):
    lit = dot(face.normal(), light)
    return (
        lighter(face.colour, (lit - 0.7) * 0.4)
        if lit > 0.7
        else darker(face.colour, (0.7 - lit) * 0.36)
    )


def spans(corners, height):
    """Yields (row, first column, end column) for the pixels inside a convex polygon."""
    crossings = {}
    for (x0, y0), (x1, y1) in zip(corners, corners[1:] + corners[:1]):
        for row in range(max(math.ceil(min(y0, y1)), 0), min(math.ceil(max(y0, y1)), height)):
            crossings.setdefault(row, []).append(x0 + (x1 - x0) * (row - y0) / (y1 - y0))
    for row, columns in crossings.items():
        yield row, math.ceil(min(columns)), math.ceil(max(columns))


def front_view(mesh, size, centre_y, extent):
    """A square picture, `extent` units wide, of the mesh as seen from +z."""
    light = unit((0.45, 0.6, 0.7))
    pixels = size * 2
    scale = pixels / extent
    colours = [(0, 0, 0, 0)] * pixels**2
    depths = [-math.inf] * pixels**2
    for face in mesh.faces:
        nx, ny, nz = face.normal()
        if nz < 0.01:
            continue
        colour = shade(face, light)
        corners = [
            (pixels / 2 - x * scale, pixels / 2 - (y - centre_y) * scale)
            for x, y, _ in face.corners
        ]
        per_column, per_row = nx / nz / scale, ny / nz / scale
        origin = face.corners[0][2] - per_column * corners[0][0] - per_row * corners[0][1]
        for row, first, end in spans(corners, pixels):
            for column in range(max(first, 0), min(end, pixels)):
                depth, index = origin + per_column * column + per_row * row, row * pixels + column
                if depth > depths[index]:
                    depths[index], colours[index] = depth, colour
    image = Image.new("RGBA", (pixels, pixels))
    image.putdata(colours)
    return image.reduce(2)


def top_view(layers, size, extent):
    """Meshes drawn over one another from above, with +z up and the origin in the middle."""
    light = unit((-0.5, 0.75, 0.45))
    pixels = size * 2
    scale = pixels / extent
    image = Image.new("RGBA", (pixels, pixels))
    pen = ImageDraw.Draw(image)
    for mesh in layers:
        faces = (face for face in mesh.faces if face.normal()[1] > 0.01)
        for face in sorted(faces, key=lambda face: min(corner[1] for corner in face.corners)):
            pen.polygon(
                [(pixels / 2 + x * scale, pixels / 2 - z * scale) for x, _, z in face.corners],
                shade(face, light),
            )
    return image.reduce(2)
