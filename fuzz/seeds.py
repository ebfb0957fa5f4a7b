"""Writes a few valid inputs for a fuzz target: seeds.py TARGET FOLDER."""

import base64
import io
import json
import struct
import sys
import zipfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILT_IN = ROOT / "examples/village/BuiltIn"
LARGEST_TEMPLATE = 6000


def templates():
    yield b'{"children": [{"name": "A"}]}'
    yield b'{"objects": [{"name": "A"}, {"template": "UI/Parts/Button"}]}'
    yield b'{"components": {"UIPanel": {}}, "children": [{"name": "A", "components": {"UIWidget": {}}}]}'
    for folder in (ROOT / "assets", BUILT_IN):
        for file in sorted(folder.rglob("*.json")):
            # The village is built from many of the others, and only slows the run down.
            is_template = file.suffixes == [".json"] and file.parent.name != "Village"
            if is_template and file.stat().st_size <= LARGEST_TEMPLATE:
                yield file.read_bytes()


def skinned_triangle():
    """A model that has one of everything, as a document and its buffer."""
    identity = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]
    arrays = [("VEC3", "f", 3, [0, 0, 0, 1, 0, 0, 0, 1, 0]), ("VEC2", "f", 3, [0, 0, 1, 0, 0, 1]),
              ("VEC4", "H", 3, [0] * 12), ("VEC4", "f", 3, [1, 0, 0, 0] * 3),
              ("SCALAR", "I", 3, [0, 1, 2]), ("MAT4", "f", 1, identity),
              ("SCALAR", "f", 3, [0, 0.1, 0.2])]
    component_types = {"f": 5126, "H": 5123, "I": 5125}
    data, views, accessors = b"", [], []
    for kind, code, count, values in arrays:
        packed = struct.pack(f"<{len(values)}{code}", *values)
        accessors.append({"bufferView": len(views), "byteOffset": 0, "type": kind, "count": count,
                          "componentType": component_types[code], "normalized": False})
        views.append({"buffer": 0, "byteOffset": len(data), "byteLength": len(packed), "byteStride": 0})
        data += packed
    accessors.append({"type": "VEC3", "count": 3, "componentType": 5126, "sparse": {
        "count": 2, "indices": {"bufferView": 4, "byteOffset": 0, "componentType": 5125},
        "values": {"bufferView": 0, "byteOffset": 0}}})
    picture = (BUILT_IN / "Art/Textures/Beam.png").read_bytes()
    views.append({"buffer": 0, "byteOffset": len(data), "byteLength": len(picture)})
    data += picture + b"\0" * (-len(picture) % 4)
    return {
        "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0, 2]}],
        "nodes": [{"name": "Body", "mesh": 0, "skin": 0, "children": [1], "matrix": identity},
                  {"translation": [0, 1, 0], "rotation": [0, 0, 0, 1], "scale": [1, 1, 1]}, {"mesh": 0}],
        "meshes": [{"primitives": [{"indices": 4, "material": 0, "mode": 4, "attributes": {
            "POSITION": 0, "NORMAL": 7, "TEXCOORD_0": 1, "COLOR_0": 3, "JOINTS_0": 2, "WEIGHTS_0": 3}}]}],
        "skins": [{"joints": [1], "inverseBindMatrices": 5}],
        "animations": [{"samplers": [{"input": 6, "output": 3, "interpolation": "LINEAR"}],
                        "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}],
                        "extras": ["CUBICSPLINE", "STEP", "scale", "weights"]}],
        "materials": [{"alphaMode": "MASK", "alphaCutoff": 0.5, "emissiveFactor": [0, 0, 0],
                       "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1],
                                                "baseColorTexture": {"index": 0}}}],
        "textures": [{"source": 0, "sampler": 0}], "samplers": [{"wrapS": 33071, "magFilter": 9728}],
        "images": [{"bufferView": len(views) - 1, "mimeType": "image/png"}],
        "accessors": accessors, "bufferViews": views, "buffers": [{"byteLength": len(data)}],
    }, data


def gltf():
    document, data = skinned_triangle()
    text = json.dumps(document).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(data), b"BIN") + data
    yield struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
    document["buffers"][0]["uri"] = "data:application/octet-stream;base64," + base64.b64encode(data).decode()
    yield json.dumps(document).encode()


def bundles():
    picture = (BUILT_IN / "Art/Textures/Beam.png").read_bytes()
    contents = [
        {"A.json": b'{"children": [{"template": "B"}, {"template": "B"}]}', "B.json": b"{}", "C.txt": b"c"},
        {"A.png": picture,
         "A.atlas.json": b'{"texture": "A", "sprites": {"a": {"rect": [0, 0, 4, 4], "border": [1, 1, 1, 1]}}}',
         "A.font.json": b'{"texture": "A", "size": 8, "glyphs": {"0": {"rect": [0, 0, 4, 4], "advance": 5}}}',
         "A.json": b'{"components": {"UIPanel": {}, "UISprite": {"atlas": "A", "sprite": "a", "type": "Tiled"}},'
                   b' "children": [{"components": {"UILabel": {"font": "A", "text": "00"}}}]}'},
        {"A.wav": (BUILT_IN / "Art/Sounds/Click.wav").read_bytes()[:300]},
    ]
    for suffix in (".material.json", ".clip.json", ".controller.json"):
        files = sorted(BUILT_IN.rglob("*" + suffix), key=lambda file: file.stat().st_size)
        contents += [{"A" + suffix: file.read_bytes()} for file in files[:2]]
    for files in contents:
        yield b"\n====\n".join(name.encode() + b"\n" + data for name, data in files.items())
    for method in (zipfile.ZIP_STORED, zipfile.ZIP_DEFLATED):
        packed = io.BytesIO()
        with zipfile.ZipFile(packed, "w") as archive:
            for name, data in contents[0].items():
                archive.writestr(zipfile.ZipInfo(name), data, method)
        yield packed.getvalue()


def index():
    entries = b"".join(struct.pack("<H1sHII", 1, name, 0, 100, 50) for name in (b"a", b"b"))
    yield struct.pack("<IIIHII", 0xCEFA3C4D, 0, 0x5645534B, 1, 2, 22) + entries


def serialized():
    yield struct.pack("<II1sI2sI1sI", 2, 1, b"a", 2, b"hi", 1, b"b", 0)


def version():
    yield b"return '1.2.3'"


def markup():
    yield b"[ff0000]red[-] [b]b[/b][i]i[/i][u]u[/u][s]s[/s] [sub]1[/sub][sup]2[/sup][c][00ff0080]"
    yield "[url=here]a link[/url] :) :(\n\u4f60\u597d\uff0c \u4e16\u754c".encode()
    yield b"[img=Grin,20,20,3,4,-2] and [img=special01,1e9,2147483647,2147483647,9,0]"


def buffer():
    yield bytes(range(64))


if __name__ == "__main__":
    target, folder = sys.argv[1:]
    for number, seed in enumerate(globals()[target]()):
        Path(folder, f"seed-{number}").write_bytes(seed)
