/*
 * Keeps a mesh's arrays, the facts derived from them and a record of what the device has yet to
 * receive. Writers get a plain reference from an Edit method, which marks the stream and drops the
 * dependent caches when the reference is handed out, not when data is written through it. Queries
 * refill those caches on demand. Bind passes the marked streams to MeshBuffers, then clears the
 * marks.
 */
#include "platform/render/meshes/Mesh.h"

#include "platform/base/Error.h"
#include "platform/render/gpu/MeshBuffers.h"

#include <algorithm>

namespace Vesk {

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

// Caches and device buffers are left out: the copy works out its own bounds and makes its buffers
// at its first Bind.
std::shared_ptr<Mesh> Mesh::Clone() const {
    auto copy = std::make_shared<Mesh>();
    copy->SetName(Name());
    copy->_data = _data;
    return copy;
}

void Mesh::Clear() {
    EditPositions().clear();
    EditNormals().clear();
    EditUvs().clear();
    EditUvs2().clear();
    EditColors().clear();
    EditSkin().clear();
    EditIndices().clear();
    _data.bindPoses.clear();
}

// Clear runs first for its side effects: it marks every stream and drops the caches. Fresh arrays
// then replace those whose capacity clear() keeps, and HoldData reports the new total without
// waiting for Bind.
void Mesh::Release() {
    Clear();
    Data empty;
    empty.topology = _data.topology;
    _data = std::move(empty);
    _quadCount = 0;
    _highestIndex.reset();
    HoldData();
}

// One bit for each stream, so kUvs, which is 2, sets the value 4. Bits gather until Bind resets
// them.
void Mesh::Touch(Stream stream) {
    _changedStreams |= 1u << stream;
}

std::vector<Vector3>& Mesh::EditPositions() {
    Touch(kPositions);
    ++_shapeVersion;
    _bounds.reset();
    _boneBounds.clear();
    return _data.positions;
}

std::vector<Vector3>& Mesh::EditNormals() {
    Touch(kNormals);
    return _data.normals;
}

std::vector<Vector2>& Mesh::EditUvs() {
    Touch(kUvs);
    return _data.uvs;
}

std::vector<Vector2>& Mesh::EditUvs2() {
    Touch(kUvs2);
    return _data.uvs2;
}

std::vector<Color>& Mesh::EditColors() {
    Touch(kColors);
    return _data.colors;
}

std::vector<BoneWeights>& Mesh::EditSkin() {
    Touch(kSkin);
    ++_shapeVersion;
    _boneBounds.clear();
    return _data.skin;
}

void Mesh::SetBindPoses(std::span<const Matrix4> poses) {
    // Vertices name their bones in 8 bits, 0 to 255, hence the limit of 256. The throw comes
    // before the mesh is changed.
    if (poses.size() > kMaxBones) {
        throw Error("a mesh may have {} bones, not {}", kMaxBones, poses.size());
    }
    Assign(_data.bindPoses, poses);
    ++_shapeVersion;
    _boneBounds.clear();
}

std::vector<Mesh::Index>& Mesh::EditIndices() {
    Touch(kIndices);
    ++_shapeVersion;
    _quadCount = 0;
    _highestIndex.reset();
    _data.subMeshStarts.clear();
    return _data.indices;
}

void Mesh::SetQuadIndices(int quadCount) {
    static constexpr std::array<Index, 6> kCorners = {0, 1, 2, 2, 3, 0};
    quadCount = std::max(quadCount, 0);
    if (quadCount == _quadCount && quadCount > 0) {
        return;
    }
    // Worked out before EditIndices, which sets _quadCount to 0. Going from 2 quads to 3 keeps 12
    // indices and appends 8, 9, 10, 10, 11, 8. Indices from another source leave _quadCount at 0,
    // so nothing of them is kept.
    const int kept = std::min(quadCount, _quadCount);
    std::vector<Index>& indices = EditIndices();
    indices.resize(kept * kCorners.size());
    // Exactly, so that a panel's mesh holds no more than its widgets were admitted for.
    indices.reserve(static_cast<std::size_t>(quadCount) * kCorners.size());
    for (int quad = kept; quad < quadCount; ++quad) {
        for (Index corner : kCorners) {
            indices.push_back(quad * 4 + corner);
        }
    }
    _quadCount = quadCount;
    // Spares IsDrawable the search: 3 quads end at index 11. For 0 quads the value wraps to the
    // largest Index, but IsDrawable tests for empty indices before it looks here.
    _highestIndex = quadCount * 4 - 1;
}

void Mesh::AddSubMesh(std::span<const Index> indices) {
    // Moved out first, since EditIndices clears the starts. With 6 indices present, adding 3
    // stores the start 6, and SubMeshRange then gives {0, 6} and {6, 3}.
    std::vector<int> starts = std::move(_data.subMeshStarts);
    std::vector<Index>& all = EditIndices();
    if (!all.empty()) {
        starts.push_back(static_cast<int>(all.size()));
    }
    all.insert(all.end(), indices.begin(), indices.end());
    _data.subMeshStarts = std::move(starts);
}

int Mesh::SubMeshCount() const {
    return static_cast<int>(_data.subMeshStarts.size()) + 1;
}

Mesh::Range Mesh::SubMeshRange(int subMesh) const {
    const int last = SubMeshCount() - 1;
    if (subMesh < 0 || subMesh > last) {
        throw Error("the mesh \"{}\" has no sub-mesh {}", Name(), subMesh);
    }
    const int first = subMesh == 0 ? 0 : _data.subMeshStarts[subMesh - 1];
    const int end =
        subMesh == last ? static_cast<int>(_data.indices.size()) : _data.subMeshStarts[subMesh];
    return {first, end - first};
}

std::span<const Mesh::Index> Mesh::SubMeshIndices(int subMesh) const {
    const Range range = SubMeshRange(subMesh);
    return std::span(_data.indices).subspan(range.first, range.count);
}

const Bounds& Mesh::LocalBounds() const {
    if (!_bounds) {
        _bounds = Bounds::FromPoints(_data.positions);
    }
    return *_bounds;
}

const std::vector<std::optional<Bounds>>& Mesh::BoneBounds() const {
    // An empty list means not yet worked out; on an unskinned mesh it stays empty.
    if (!_boneBounds.empty() || !IsSkinned()) {
        return _boneBounds;
    }
    _boneBounds.resize(_data.bindPoses.size());
    for (int vertex = 0; vertex < VertexCount(); ++vertex) {
        const BoneWeights& skin = _data.skin[vertex];
        for (int slot = 0; slot < 4; ++slot) {
            const std::size_t bone = skin.bones[slot];
            // Unused slots and bones without a bind pose are passed over. A bone that moves no
            // vertex keeps an empty optional.
            if (skin.weights[slot] <= 0 || bone >= _boneBounds.size()) {
                continue;
            }
            const Vector3 point =
                Math::TransformPoint(_data.bindPoses[bone], _data.positions[vertex]);
            std::optional<Bounds>& bounds = _boneBounds[bone];
            // The box starts at the bone's first point, so points at x = 2 and x = 4 span 2 to 4
            // and do not take in the origin.
            bounds = bounds.value_or(Bounds{point});
            bounds->Encapsulate(point);
        }
    }
    return _boneBounds;
}

bool Mesh::IsSkinned() const {
    return !_data.bindPoses.empty() && _data.skin.size() == _data.positions.size();
}

bool Mesh::IsDrawable() const {
    if (_data.indices.empty()) {
        return false;
    }
    // The search is repeated only after the indices change. The vertex count is compared anew at
    // each call, so changed positions need no reset here.
    if (!_highestIndex) {
        _highestIndex = std::ranges::max(_data.indices);
    }
    return *_highestIndex < _data.positions.size();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3>& normals = EditNormals();
    // Sums start from zero, and a mesh that is not drawable keeps these zeros, since its indices
    // might reach past the positions.
    normals.assign(_data.positions.size(), Math::kZero);
    if (!IsDrawable()) {
        return;
    }
    for (std::size_t i = 0; i + 2 < _data.indices.size(); i += 3) {
        const std::span<const Index> corners(&_data.indices[i], 3);
        const Vector3 origin = _data.positions[corners[0]];
        // The cross product's length is twice the triangle's area, so large faces weigh more in
        // the sum.
        const Vector3 face =
            Math::Cross(_data.positions[corners[1]] - origin, _data.positions[corners[2]] - origin);
        for (Index corner : corners) {
            normals[corner] += face;
        }
    }
    for (Vector3& normal : normals) {
        // Not Math::Normalized: a small triangle's sum is shorter than its threshold.
        const float length = Math::Length(normal);
        normal = length > 0 ? normal / length : Math::kUp;
    }
}

void Mesh::Bind() {
    if (!_buffers) {
        _buffers = std::make_unique<MeshBuffers>();
    }
    if (_changedStreams != 0) {
        HoldData();
    }
    _buffers->Bind(*this, _changedStreams);
    _changedStreams = 0;
}

// The arrays count against the scripts' budget, measured each time they reach the device, whose
// own copy is the driver's.
void Mesh::HoldData() {
    // Capacity and not size, because cleared arrays keep their memory. An empty array is fine, as
    // sizeof does not evaluate array[0].
    const auto bytes = [](const auto& array) { return array.capacity() * sizeof(array[0]); };
    const std::size_t held = bytes(_data.positions) + bytes(_data.normals) + bytes(_data.uvs) +
                             bytes(_data.uvs2) + bytes(_data.colors) + bytes(_data.skin) +
                             bytes(_data.bindPoses) + bytes(_data.indices);
    _held.Set(held);
}

} // namespace Vesk
