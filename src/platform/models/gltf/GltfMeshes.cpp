/*
 * Reads one glTF mesh into an engine Mesh, one sub-mesh for each primitive that yields triangles.
 * VertexReader gathers a primitive's attributes into whole vertices, ReadTriangles turns its
 * indices into a plain triangle list, and ShadeFlat steps in where normals are absent.
 * ReadGltfMesh joins the results into one vertex array, which SetVertices finally splits into the
 * mesh's separate streams. Bind poses must be set first, because their count decides whether bone
 * weights are read and stored.
 */
#include "platform/base/Error.h"
#include "platform/models/gltf/GltfDocument.h"
#include "platform/models/gltf/GltfParts.h"
#include "platform/render/meshes/Mesh.h"

#include <algorithm>
#include <numeric>

namespace Vesk {
namespace {

using Indices = std::vector<Mesh::Index>;

// The initial values stand in for attributes that a primitive lacks while another in the same mesh
// has them: white for color, and full weight on bone 0 for the skin.
struct Vertex {
    Vector3 position{};
    Vector3 normal{};
    Vector2 uv{};
    Vector2 uv2{};
    Color color = Color::kWhite;
    BoneWeights skin{{}, {1, 0, 0, 0}};
};

int FindAttribute(const tinygltf::Primitive& primitive, const std::string& name) {
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? -1 : found->second;
}

bool AnyHas(const tinygltf::Mesh& mesh, const std::string& attribute) {
    return std::ranges::any_of(mesh.primitives, [&](const tinygltf::Primitive& primitive) {
        return primitive.attributes.contains(attribute);
    });
}

Vector2 FlipUv(const Vector2& uv) {
    return {uv.x, 1 - uv.y};
}

// Negative weights count as zero and the rest are scaled to sum to 1: {0.5, 0.5, -1, 1} becomes
// {0.25, 0.25, 0, 0.5}. When nothing positive remains, the first bone takes everything, which
// avoids a division by zero.
Vector4 NormalizeWeights(const Vector4& weights) {
    const Vector4 positive = glm::max(weights, 0.0f);
    const float total = positive.x + positive.y + positive.z + positive.w;
    return total > 0 ? positive / total : Vector4{1, 0, 0, 0};
}

// Gathers the attributes of one primitive into whole vertices.
class VertexReader {
public:
    VertexReader(const GltfDocument& document, const tinygltf::Primitive& primitive)
        : _document(document), _primitive(primitive) {}

    // Positions come first because they create the vertices that the other attributes fill in. The
    // caller must have made sure that POSITION exists. The result is moved out, so a reader serves
    // for one call.
    std::vector<Vertex> Read(std::size_t boneCount) {
        for (const Vector3& position : _document.Read<Vector3>(Find("POSITION"))) {
            _vertices.push_back({.position = MirrorVector(position)});
        }
        Fill<Vector3>("NORMAL", &Vertex::normal, MirrorVector);
        Fill<Vector2>("TEXCOORD_0", &Vertex::uv, FlipUv);
        Fill<Vector2>("TEXCOORD_1", &Vertex::uv2, FlipUv);
        // Colors may be stored with three or four components. Three get an alpha of 1 before
        // conversion.
        if (Find("COLOR_0") >= 0 && _document.WidthOf(Find("COLOR_0")) == 3) {
            Fill<Vector3>("COLOR_0", &Vertex::color,
                          [](const Vector3& rgb) { return LinearToGamma(Vector4(rgb, 1)); });
        } else {
            Fill<Vector4>("COLOR_0", &Vertex::color, LinearToGamma);
        }
        if (boneCount > 0 && Find("JOINTS_0") >= 0) {
            // Weights must precede bones: this conversion replaces the whole skin value with
            // zeroed bone numbers, and would wipe out any that FillBones had set.
            Fill<Vector4>("WEIGHTS_0", &Vertex::skin, [](const Vector4& weights) {
                return BoneWeights{{}, NormalizeWeights(weights)};
            });
            FillBones(boneCount);
        }
        return std::move(_vertices);
    }

private:
    int Find(const std::string& name) const { return FindAttribute(_primitive, name); }

    void ExpectOneEach(std::string_view name, std::size_t count) const {
        if (count != _vertices.size()) {
            throw Error("{} has {} elements for {} vertices", name, count, _vertices.size());
        }
    }

    // An absent attribute leaves the vertices' initial values alone; one whose length differs from
    // the number of positions throws.
    template <typename Stored, typename Value, typename Convert>
    void Fill(const std::string& name, Value Vertex::*member, Convert convert) {
        if (Find(name) < 0) {
            return;
        }
        const std::vector<Stored> values = _document.Read<Stored>(Find(name));
        ExpectOneEach(name, values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            _vertices[i].*member = convert(values[i]);
        }
    }

    void FillBones(std::size_t boneCount) {
        const Indices bones = _document.ReadIndices(Find("JOINTS_0"), 4, boneCount);
        ExpectOneEach("JOINTS_0", bones.size() / 4);
        for (std::size_t i = 0; i < bones.size(); ++i) {
            // Four numbers belong to each vertex, so item 6 is slot 2 of vertex 1. The cast relies
            // on the joint limit in ReadBindPoses: with Mesh::kMaxBones above 256 it could lose
            // bits.
            _vertices[i / 4].skin.bones[i % 4] = static_cast<std::uint8_t>(bones[i]);
        }
    }

    const GltfDocument& _document;
    const tinygltf::Primitive& _primitive;
    std::vector<Vertex> _vertices;
};

// As a list of clockwise triangles; the file's run the other way.
Indices ReadTriangles(const GltfDocument& document, const tinygltf::Primitive& primitive,
                      std::size_t vertexCount) {
    Indices corners(vertexCount);
    if (primitive.indices >= 0) {
        corners = document.ReadIndices(primitive.indices, 1, vertexCount);
    } else {
        // Without indices, the vertices are taken in their stored order.
        std::iota(corners.begin(), corners.end(), 0);
    }

    Indices triangles;
    // Separate triangles use three fresh corners each, while strips and fans advance by one. The
    // loop condition drops leftover corners and yields nothing for fewer than three.
    const std::size_t step = primitive.mode == TINYGLTF_MODE_TRIANGLES ? 3 : 1;
    for (std::size_t i = 0; i + 2 < corners.size(); i += step) {
        // Every fan triangle starts at corner 0: first 0, 2, 1, then 0, 3, 2.
        if (primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN) {
            triangles.insert(triangles.end(), {corners[0], corners[i + 2], corners[i + 1]});
        } else if (primitive.mode == TINYGLTF_MODE_TRIANGLE_STRIP && i % 2 == 1) {
            triangles.insert(triangles.end(), {corners[i], corners[i + 1], corners[i + 2]});
        } else {
            triangles.insert(triangles.end(), {corners[i], corners[i + 2], corners[i + 1]});
        }
    }
    return triangles;
}

// Gives each triangle vertices of its own, with its normal.
void ShadeFlat(std::vector<Vertex>& vertices, Indices& triangles) {
    std::vector<Vertex> corners;
    for (const Mesh::Index index : triangles) {
        corners.push_back(vertices[index]);
    }
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vector3 origin = corners[i].position;
        // The direction depends on the corner order from ReadTriangles; a change of winding there
        // would turn these normals over.
        const Vector3 normal =
            Math::Normalized(Math::Cross(Math::Normalized(corners[i + 1].position - origin),
                                         Math::Normalized(corners[i + 2].position - origin)));
        corners[i].normal = corners[i + 1].normal = corners[i + 2].normal = normal;
    }
    vertices = std::move(corners);
    std::iota(triangles.begin(), triangles.end(), 0);
}

// Returns exactly one matrix per joint. Without stored matrices they are identities; surplus ones
// are cut off and too few throw.
std::vector<Matrix4> ReadBindPoses(const GltfDocument& document, const tinygltf::Skin& skin) {
    if (skin.joints.size() > Mesh::kMaxBones) {
        throw Error("a skin has more than {} joints", Mesh::kMaxBones);
    }
    if (skin.inverseBindMatrices < 0) {
        return std::vector(skin.joints.size(), Math::kIdentityMatrix);
    }
    std::vector<Matrix4> poses = document.Read<Matrix4>(skin.inverseBindMatrices);
    if (poses.size() < skin.joints.size()) {
        throw Error("a skin has more joints than bind matrices");
    }
    poses.resize(skin.joints.size());
    std::ranges::transform(poses, poses.begin(), MirrorMatrix);
    return poses;
}

template <typename Value>
void Extract(const std::vector<Vertex>& vertices, Value Vertex::*member, std::vector<Value>& out) {
    out.resize(vertices.size());
    std::ranges::transform(vertices, out.begin(), member);
}

// Optional streams are written if at least one primitive has the attribute, and then cover all
// vertices, so the streams keep equal lengths.
void SetVertices(Mesh& mesh, const std::vector<Vertex>& vertices, const tinygltf::Mesh& source) {
    Extract(vertices, &Vertex::position, mesh.EditPositions());
    Extract(vertices, &Vertex::normal, mesh.EditNormals());
    if (AnyHas(source, "TEXCOORD_0")) {
        Extract(vertices, &Vertex::uv, mesh.EditUvs());
    }
    if (AnyHas(source, "TEXCOORD_1")) {
        Extract(vertices, &Vertex::uv2, mesh.EditUvs2());
    }
    if (AnyHas(source, "COLOR_0")) {
        Extract(vertices, &Vertex::color, mesh.EditColors());
    }
    if (!mesh.BindPoses().empty()) {
        Extract(vertices, &Vertex::skin, mesh.EditSkin());
    }
}

bool HasTriangles(const tinygltf::Primitive& primitive) {
    // Relies on the constants for triangles, strips and fans being consecutive. Points and lines
    // are left out.
    return primitive.mode >= TINYGLTF_MODE_TRIANGLES &&
           primitive.mode <= TINYGLTF_MODE_TRIANGLE_FAN &&
           primitive.attributes.contains("POSITION");
}

} // namespace

GltfMesh ReadGltfMesh(const GltfDocument& document, int index, int skin) {
    const tinygltf::Mesh& source = document.Data().meshes[index];
    GltfMesh result{std::make_shared<Mesh>()};
    Mesh& mesh = *result.mesh;
    mesh.SetName(GltfPartName(source.name, "Mesh", index));
    if (skin >= 0) {
        mesh.SetBindPoses(ReadBindPoses(document, document.Data().skins[skin]));
    }

    std::vector<Vertex> all;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        if (!HasTriangles(primitive)) {
            continue;
        }
        auto vertices = VertexReader(document, primitive).Read(mesh.BindPoses().size());
        Indices triangles = ReadTriangles(document, primitive, vertices.size());
        // Skipping here, before anything is appended, keeps sub-meshes and materials in step.
        if (triangles.empty()) {
            continue;
        }
        if (!primitive.attributes.contains("NORMAL")) {
            ShadeFlat(vertices, triangles);
        }
        // Indices are local to the primitive until now. If 4 vertices are already gathered, corner
        // 0 becomes 4. This has to follow ShadeFlat, which renumbers from zero.
        for (Mesh::Index& corner : triangles) {
            corner += static_cast<Mesh::Index>(all.size());
        }
        all.insert(all.end(), vertices.begin(), vertices.end());
        mesh.AddSubMesh(triangles);
        result.materials.push_back(primitive.material);
    }
    SetVertices(mesh, all, source);
    return result;
}

} // namespace Vesk
