"""Makes the art of the example game. Usage: generate.py APP_FOLDER"""

import json
import sys
import zipfile
from pathlib import Path

import publishing
import sounds
from models import buildings, characters, clips, nature, props, rig, terrain
from models.gltf import Document
from pictures import chrome, emoticons, icons, illustrations, minimap, number_font, textures
from pictures.packing import pack

# The folders under BuiltIn that hold nothing but what is made here.
WORLD = "Art"
INTERFACE = "UI/Art"
MINIMAP = "UI/UISmallMap"
# Everything made, by its path in the app. The world's folder comes last, as it holds the stamp
# that tells the build the art is complete.
STAMP = f"BuiltIn/{WORLD}/.generated"
MADE = [
    f"BuiltIn/{INTERFACE}",
    f"BuiltIn/{MINIMAP}",
    "BuiltIn/UI/Base/tsd_31_zjm.png",
    "Resources/Extras.zip",
    f"BuiltIn/{WORLD}",
]


class Output:
    """Writes assets, by their path under the app's BuiltIn folder."""

    def __init__(self, app):
        self._root = app / "BuiltIn"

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
    table = {
        name: {"rect": places[name], "border": [border] * 4 if isinstance(border, int) else border}
        for name, _, border in sprites
    }
    output.image(f"{INTERFACE}/AtlasSheet", sheet)
    output.json(
        f"{INTERFACE}/Atlas.atlas.json", {"texture": f"{INTERFACE}/AtlasSheet", "sprites": table}
    )


def write_fonts(output):
    sheet, glyphs = number_font.build()
    output.image(f"{INTERFACE}/NumbersSheet", sheet)
    output.json(
        f"{INTERFACE}/Numbers.font.json",
        {"texture": f"{INTERFACE}/NumbersSheet", "size": number_font.LINE_HEIGHT, "glyphs": glyphs},
    )

    symbols = {}
    for index, sequence in enumerate(emoticons.SEQUENCES):
        symbols[sequence] = symbols[f"#{index + 1:02}"] = emoticons.sprite_name(index)
    output.json(
        f"{INTERFACE}/ChatFont.font.json",
        {"family": "WenQuanYi Micro Hei", "atlas": f"{INTERFACE}/Atlas", "symbols": symbols},
    )


def write_effects(output):
    for name, image in textures.textures().items():
        output.image(f"{WORLD}/Textures/{name}", image)
    for name, content in sounds.sounds().items():
        output.bytes(f"{WORLD}/Sounds/{name}.wav", content)


def skinned(mesh, size=1):
    return Document().add_rig(rig.bones(size)).add_mesh("Mesh", mesh).encode()


def write_actors(output, figures):
    for name, (mesh, size) in figures.items():
        output.bytes(f"{WORLD}/Actors/{name}.glb", skinned(mesh, size))
    for name, mesh in characters.hero_parts().items():
        output.bytes(f"{WORLD}/Actors/{name}.glb", skinned(mesh))
    for name, bones in (("HeroRig", rig.bones()), ("ChampionRig", rig.bones(1.3, head_size=0.82))):
        output.bytes(f"{WORLD}/Actors/{name}.glb", Document().add_rig(bones).encode())
    for style in clips.STANCES:
        document = Document().add_rig(rig.bones())
        for clip in clips.clips(style):
            document.add_clip(clip)
        output.bytes(f"{WORLD}/Clips/{style}.glb", document.encode())


def write_map_atlas(output, path, picture):
    sprites = {"Village": {"rect": [0, 0, *picture.size]}}
    output.image(path, picture)
    output.json(f"{path}Atlas.atlas.json", {"texture": path, "sprites": sprites})


def write_maps(output, picture):
    """The minimap widget asks for its atlas and its mask by these names."""
    background, east = minimap.layers(picture)
    write_map_atlas(output, f"{INTERFACE}/Map", picture)
    write_map_atlas(output, f"{INTERFACE}/Minimap", east)
    sheet, sprites = minimap.atlas(background)
    output.image(f"{MINIMAP}/Sheet", sheet)
    output.json(
        f"{MINIMAP}/Atlas/UISmallMap.atlas.json",
        {"texture": f"{MINIMAP}/Sheet", "sprites": sprites},
    )
    output.image("UI/Base/tsd_31_zjm", illustrations.round_mask())


def write_pictures(output, app, models, figures):
    for name, (mesh, _) in figures.items():
        output.image(f"{INTERFACE}/Portraits/{name}", illustrations.portrait(name, mesh))
    output.image(f"{INTERFACE}/Backdrop", illustrations.backdrop(models, figures["Hero"][0]))
    write_maps(output, illustrations.village_map(app / "BuiltIn", models))
    output.image(f"{INTERFACE}/RoundMask", illustrations.round_mask())


def write_bundle(app):
    files = {
        "Extras/Chest.glb": Document().add_mesh("Mesh", props.chest()).encode(),
        "Extras/Fanfare.wav": sounds.fanfare(),
    }
    (app / "Resources").mkdir(exist_ok=True)
    with zipfile.ZipFile(app / "Resources/Extras.zip", "w") as bundle:
        for path, content in files.items():
            # A bare ZipInfo has a fixed date, so the same art gives the same file.
            bundle.writestr(zipfile.ZipInfo(path), content, zipfile.ZIP_DEFLATED)


def make(app, staged):
    """Writes the art into the folder `staged`; the level's groups are read from the app."""
    output = Output(staged)
    models = terrain.models() | nature.models() | buildings.models() | props.models()
    figures = characters.figures()
    for name, mesh in models.items():
        output.bytes(f"{WORLD}/Models/{name}.glb", Document().add_mesh("Mesh", mesh).encode())
    write_actors(output, figures)
    write_pictures(output, app, models, figures)
    write_bundle(staged)
    write_atlas(output)
    write_fonts(output)
    write_effects(output)
    (staged / STAMP).touch()


def main(app):
    with publishing.staging(app) as staged:
        make(app, staged)
        publishing.publish(staged, app, MADE)
    # Newer than the sources, even where nothing had to be replaced.
    (app / STAMP).touch()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
