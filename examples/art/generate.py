"""Makes the art of the example game. Usage: generate.py APP_FOLDER"""

import json
import shutil
import sys
from pathlib import Path

import sounds
from pictures import chrome, emoticons, icons, number_font, textures
from pictures.packing import pack

# The folders under BuiltIn that hold nothing but what is made here.
WORLD = "Art"
INTERFACE = "UI/Art"


class Output:
    """Writes assets, by their path under the app's BuiltIn folder."""

    def __init__(self, app):
        self._root = app / "BuiltIn"
        for folder in (WORLD, INTERFACE):
            shutil.rmtree(self._root / folder, ignore_errors=True)

    def bytes(self, path, content):
        self._prepare(path).write_bytes(content)

    def json(self, path, content):
        self._prepare(path).write_text(json.dumps(content))

    def image(self, path, image):
        image.save(self._prepare(path + ".png"), compress_level=2)

    def _prepare(self, path):
        file = self._root / path
        file.parent.mkdir(parents=True, exist_ok=True)
        return file


def write_atlas(output):
    sprites = [sprite for module in (chrome, icons, emoticons) for sprite in module.sprites()]
    sheet, places = pack({name: image for name, image, _ in sprites}, 1024, 1024)
    table = {name: {"rect": places[name], "border": [border] * 4 if isinstance(border, int) else border}
             for name, _, border in sprites}
    output.image(f"{INTERFACE}/AtlasSheet", sheet)
    output.json(f"{INTERFACE}/Atlas.atlas.json",
                {"texture": f"{INTERFACE}/AtlasSheet", "sprites": table})


def write_fonts(output):
    sheet, glyphs = number_font.build()
    output.image(f"{INTERFACE}/NumbersSheet", sheet)
    output.json(f"{INTERFACE}/Numbers.font.json", {
        "texture": f"{INTERFACE}/NumbersSheet", "size": number_font.LINE_HEIGHT, "glyphs": glyphs})

    symbols = {}
    for index, sequence in enumerate(emoticons.SEQUENCES):
        symbols[sequence] = symbols[f"#{index + 1:02}"] = emoticons.sprite_name(index)
    output.json(f"{INTERFACE}/ChatFont.font.json",
                {"family": "WenQuanYi Micro Hei", "atlas": f"{INTERFACE}/Atlas", "symbols": symbols})


def write_effects(output):
    for name, image in textures.textures().items():
        output.image(f"{WORLD}/Textures/{name}", image)
    for name, content in sounds.sounds().items():
        output.bytes(f"{WORLD}/Sounds/{name}.wav", content)


def main(app):
    output = Output(app)
    write_atlas(output)
    write_fonts(output)
    write_effects(output)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
