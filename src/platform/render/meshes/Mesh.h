#pragma once

#include "platform/base/Asset.h"
#include "platform/base/ScriptMemory.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Vesk {

class MeshBuffers;

// Up to four bones that move a vertex. The weights add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    Vector4 weights{};
};

enum class Topology { Triangles, Lines };

// Vertices and clockwise triangles, in one or more sub-meshes that each take a material.
//
// The arrays may be set in any order. One whose length is not that of the positions is ignored, and
// a mesh with an index out of range draws nothing. Only changed arrays are sent to the device
// again, and refilling a mesh allocates nothing once it has been as large.
class Mesh final : public Asset {
public:
    using Index = std::uint32_t;

    static constexpr int kMaxBones = 256;

    // The arrays. Each vertex array feeds the shader attribute of its number.
    enum Stream { kPositions, kNormals, kUvs, kUvs2, kColors, kSkin, kIndices, kStreamCount };

    // Where a sub-mesh lies in Indices().
    struct Range {
        int first = 0;
        int count = 0;
    };

    Mesh();
    ~Mesh() override;

    std::shared_ptr<Mesh> Clone() const;
    // Empties every array, but keeps their memory.
    void Clear();
    // The same, with its memory given back at once.
    void Release();
    void Discard() override { Clear(); }

    int VertexCount() const { return static_cast<int>(_data.positions.size()); }

    const std::vector<Vector3>& Positions() const { return _data.positions; }
    const std::vector<Vector3>& Normals() const { return _data.normals; }
    const std::vector<Vector2>& Uvs() const { return _data.uvs; }
    const std::vector<Vector2>& Uvs2() const { return _data.uvs2; }
    const std::vector<Color>& Colors() const { return _data.colors; }
    const std::vector<BoneWeights>& Skin() const { return _data.skin; }

    // For filling an array in place. Ask again after each draw or query, which consume the change.
    std::vector<Vector3>& EditPositions();
    std::vector<Vector3>& EditNormals();
    std::vector<Vector2>& EditUvs();
    std::vector<Vector2>& EditUvs2();
    std::vector<Color>& EditColors();
    std::vector<BoneWeights>& EditSkin();

    // For each bone, from the mesh's space to the bone's.
    const std::vector<Matrix4>& BindPoses() const { return _data.bindPoses; }
    void SetBindPoses(std::span<const Matrix4> poses);

    // Those of all sub-meshes, one after the other.
    const std::vector<Index>& Indices() const { return _data.indices; }
    // These three leave a single sub-mesh.
    std::vector<Index>& EditIndices();
    void SetIndices(std::span<const Index> indices) { Assign(EditIndices(), indices); }
    // Triangles (0, 1, 2) and (2, 3, 0) for each four vertices. Free when nothing changes.
    void SetQuadIndices(int quadCount);

    // While there are no indices at all, this fills the first sub-mesh.
    void AddSubMesh(std::span<const Index> indices);
    int SubMeshCount() const;
    Range SubMeshRange(int subMesh) const;
    std::span<const Index> SubMeshIndices(int subMesh) const;

    Topology GetTopology() const { return _data.topology; }
    void SetTopology(Topology topology) { _data.topology = topology; }

    // Follows the positions by itself.
    const Bounds& LocalBounds() const;
    // For each bone, the box in its own space around the vertices that it moves.
    const std::vector<std::optional<Bounds>>& BoneBounds() const;

    bool IsSkinned() const;
    // Whether it has indices and all of them name a vertex.
    bool IsDrawable() const;
    // Grows with every change of positions, indices or bones.
    std::uint64_t ShapeVersion() const { return _shapeVersion; }

    // Smooth across shared vertices.
    void RecalculateNormals();

    // For the renderer: brings the device's copy up to date and binds it.
    void Bind();

private:
    struct Data {
        std::vector<Vector3> positions;
        std::vector<Vector3> normals;
        std::vector<Vector2> uvs;
        std::vector<Vector2> uvs2;
        std::vector<Color> colors;
        std::vector<BoneWeights> skin;
        std::vector<Matrix4> bindPoses;
        std::vector<Index> indices;
        std::vector<int> subMeshStarts; // of every sub-mesh but the first
        Topology topology = Topology::Triangles;
    };

    template <typename T>
    static void Assign(std::vector<T>& array, std::span<const T> values) {
        if (values.data() == array.data()) {
            array.resize(values.size());
        } else {
            array.assign(values.begin(), values.end());
        }
    }

    void Touch(Stream stream);
    void HoldData();

    Data _data;
    HeldBytes _held;
    unsigned _changedStreams = 0;
    int _quadCount = 0; // while the indices are those of SetQuadIndices
    std::uint64_t _shapeVersion = 0;
    mutable std::optional<Bounds> _bounds;
    mutable std::optional<Index> _highestIndex;
    mutable std::vector<std::optional<Bounds>> _boneBounds; // empty until asked for
    std::unique_ptr<MeshBuffers> _buffers;
};

} // namespace Vesk
