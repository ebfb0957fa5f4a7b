"""Writes binary glTF. The format is right-handed, so everything is mirrored in x on the way out."""

import json
import struct

from models.space import rotation

BYTE, UNSIGNED_SHORT, FLOAT = 5121, 5123, 5126
PACKING = {BYTE: "B", UNSIGNED_SHORT: "H", FLOAT: "f"}
SHAPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
LINEAR = [
    round(65535 * (v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4))
    for v in (value / 255 for value in range(256))
]


def mirror(point):
    return (-point[0], point[1], point[2])


def mirror_rotation(angles):
    x, y, z, w = rotation(*angles)
    return (x, -y, -z, w)


def project(point, normal):
    """Texture coordinates as seen along the normal's main axis, for effects such as dissolving."""
    axis = max(range(3), key=lambda index: abs(normal[index]))
    return ((point[2], point[1]), (point[0], point[2]), (point[0], point[1]))[axis]


class Document:
    """One file. A rig, if there is one, must be added first: its bones are the first nodes."""

    def __init__(self):
        self._binary = bytearray()
        self._bones = {}
        self._roots = []
        self._json = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": self._roots}]}

    def add_rig(self, bones):
        for bone in bones:
            node = {
                "name": bone.name,
                "translation": mirror(bone.offset),
                "rotation": mirror_rotation(bone.angles),
                "scale": [bone.scale] * 3,
            }
            index = self._bones[bone.name] = self._append("nodes", node)
            if bone.parent:
                self._json["nodes"][self._bones[bone.parent]].setdefault("children", []).append(
                    index
                )
            else:
                self._roots.append(index)
        binds = [
            (1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, *(-v for v in mirror(bone.place)), 1)
            for bone in bones
        ]
        self._append(
            "skins",
            {
                "joints": list(self._bones.values()),
                "skeleton": 0,
                "inverseBindMatrices": self._accessor(binds, FLOAT),
            },
        )
        return self

    def add_mesh(self, name, mesh):
        if "materials" not in self._json:
            self._append(
                "materials", {"name": "Paint", "pbrMetallicRoughness": {"metallicFactor": 0}}
            )
        node = {
            "name": name,
            "mesh": self._append("meshes", {"name": name, "primitives": [self._primitive(mesh)]}),
        }
        if self._bones:
            node["skin"] = 0
        self._roots.append(self._append("nodes", node))
        return self

    def add_clip(self, clip):
        times = self._accessor([(time,) for time in clip.times], FLOAT, bounded=True)
        tracks = [("Root", "translation", [mirror(shift) for shift in clip.shifts])]
        tracks += [
            (bone, "rotation", [mirror_rotation(angles) for angles in track])
            for bone, track in clip.angles.items()
        ]
        self._append(
            "animations",
            {
                "name": clip.name,
                "extras": {"loop": True} if clip.loops else {"events": [{"call": "EvtAnim"}]},
                "samplers": [
                    {"input": times, "output": self._accessor(values, FLOAT)}
                    for _, _, values in tracks
                ],
                "channels": [
                    {"sampler": index, "target": {"node": self._bones[bone], "path": path}}
                    for index, (bone, path, _) in enumerate(tracks)
                ],
            },
        )
        return self

    def encode(self):
        self._json["buffers"] = [{"byteLength": len(self._binary)}]
        text = json.dumps(self._json).encode()
        text += b" " * (-len(text) % 4)
        chunks = (
            struct.pack("<I4s", len(text), b"JSON")
            + text
            + struct.pack("<I4s", len(self._binary), b"BIN\0")
            + self._binary
        )
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _primitive(self, mesh):
        positions, normals, coordinates, colours, influences, indices = [], [], [], [], [], []
        for face in mesh.faces:
            first, count, normal = len(positions), len(face.corners), face.normal()
            for corner in range(1, count - 1):
                indices += [(first,), (first + corner + 1,), (first + corner,)]
            positions += map(mirror, face.corners)
            normals += [(0, 1, 0) if face.is_sunlit else mirror(normal)] * count
            coordinates += [project(corner, normal) for corner in face.corners]
            colours += [(*(LINEAR[value] for value in face.colour[:3]), 65535)] * count
            if self._bones:
                influences += map(face.weigh, face.corners)
        attributes = {
            "POSITION": self._accessor(positions, FLOAT, bounded=True),
            "NORMAL": self._accessor(normals, FLOAT),
            "TEXCOORD_0": self._accessor(coordinates, FLOAT),
            "COLOR_0": self._accessor(colours, UNSIGNED_SHORT, normalized=True),
        }
        if influences:
            padded = [(*pairs, *[("Root", 0)] * (4 - len(pairs))) for pairs in influences]
            joints = [[self._bones[bone] for bone, _ in pairs] for pairs in padded]
            weights = [[weight for _, weight in pairs] for pairs in padded]
            attributes["JOINTS_0"] = self._accessor(joints, BYTE)
            attributes["WEIGHTS_0"] = self._accessor(weights, FLOAT)
        return {
            "attributes": attributes,
            "material": 0,
            "indices": self._accessor(indices, UNSIGNED_SHORT),
        }

    def _accessor(self, rows, kind, bounded=False, normalized=False):
        values = [value for row in rows for value in row]
        data = struct.pack(f"<{len(values)}{PACKING[kind]}", *values)
        view = {"buffer": 0, "byteOffset": len(self._binary), "byteLength": len(data)}
        self._binary += data + bytes(-len(data) % 4)
        accessor = {
            "bufferView": self._append("bufferViews", view),
            "componentType": kind,
            "count": len(rows),
            "type": SHAPES[len(rows[0])],
            "normalized": normalized,
        }
        if bounded:
            accessor["min"] = [min(column) for column in zip(*rows)]
            accessor["max"] = [max(column) for column in zip(*rows)]
        return self._append("accessors", accessor)

    def _append(self, section, item):
        items = self._json.setdefault(section, [])
        items.append(item)
        return len(items) - 1
