/*
 * Keeps a mesh's arrays in GPU buffers behind one vertex array object. Bind makes that object
 * current and hands each vertex stream to Update, which uploads it, enables it or switches it off.
 * The bits of _enabledStreams record which attributes the vertex array already reads, so an
 * unchanged mesh costs a single bind.
 */
#include "platform/render/gpu/MeshBuffers.h"

#include "platform/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace Vesk {
namespace {

// The skin feeds two attributes: its own with the bones, and the next with their weights.
constexpr GLuint kWeightsAttribute = Mesh::kSkin + 1;

template <typename T>
void PointAttribute(Mesh::Stream stream) {
    if constexpr (std::is_same_v<T, BoneWeights>) {
        // The bone bytes are not normalized, so bone 7 reaches the shader as 7.0 and can be turned
        // back into an index.
        glVertexAttribPointer(stream, 4, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(T), nullptr);
        glVertexAttribPointer(kWeightsAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(T),
                              reinterpret_cast<const void*>(offsetof(BoneWeights, weights)));
        glEnableVertexAttribArray(kWeightsAttribute);
    } else {
        // The component count comes from the element's size: three floats give 12 / 4 = 3. Stride
        // 0 means tightly packed.
        glVertexAttribPointer(stream, sizeof(T) / sizeof(float), GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    glEnableVertexAttribArray(stream);
}

void DisableAttribute(Mesh::Stream stream) {
    glDisableVertexAttribArray(stream);
    if (stream == Mesh::kSkin) {
        glDisableVertexAttribArray(kWeightsAttribute);
    }
}

} // namespace

void MeshBuffers::SetDefaultAttributes() {
    // These constants belong to the context and not to a vertex array, so one call serves all
    // meshes.
    glVertexAttrib3f(Mesh::kNormals, 0, 1, 0);
    glVertexAttrib4f(Mesh::kColors, 1, 1, 1, 1);
}

void MeshBuffers::Bind(const Mesh& mesh, unsigned changedStreams) {
    if (!_vertexArray.Exists()) {
        // A new vertex array has no attributes set up, so all streams count as changed and none as
        // enabled.
        changedStreams = ~0u;
        _enabledStreams = 0;
    }
    // This must precede the index upload, because the element buffer binding is stored in the
    // vertex array that is current.
    Gpu::BindVertexArray(_vertexArray.Id());
    if (changedStreams == 0) {
        return;
    }
    const auto update = [&](Mesh::Stream stream, const auto& values) {
        Update(stream, values, mesh.VertexCount(), (changedStreams & (1u << stream)) != 0);
    };
    update(Mesh::kPositions, mesh.Positions());
    update(Mesh::kNormals, mesh.Normals());
    update(Mesh::kUvs, mesh.Uvs());
    update(Mesh::kUvs2, mesh.Uvs2());
    update(Mesh::kColors, mesh.Colors());
    update(Mesh::kSkin, mesh.Skin());
    if (changedStreams & (1u << Mesh::kIndices)) {
        Upload(Mesh::kIndices, std::as_bytes(std::span(mesh.Indices())));
    }
}

template <typename T>
void MeshBuffers::Update(Mesh::Stream stream, const std::vector<T>& values, int vertexCount,
                         bool changed) {
    const unsigned bit = 1u << stream;
    const bool wasEnabled = (_enabledStreams & bit) != 0;
    // An array counts only if it has one value for each vertex; otherwise its attribute is
    // switched off and the shader reads the constant.
    if (std::ssize(values) != vertexCount) {
        if (wasEnabled) {
            DisableAttribute(stream);
            _enabledStreams &= ~bit;
        }
        return;
    }
    // A stream that was off may have been edited while its upload was skipped, so turning it on
    // uploads it even without its changed bit.
    if (changed || !wasEnabled) {
        Upload(stream, std::as_bytes(std::span(values)));
    }
    // Runs after Upload, which leaves the stream's buffer bound for glVertexAttribPointer to
    // capture. Later uploads reuse the same buffer name, so the pointer stays valid.
    if (!wasEnabled) {
        PointAttribute<T>(stream);
        _enabledStreams |= bit;
    }
}

// Always into fresh storage, so that the driver need not wait for draws that read the old.
void MeshBuffers::Upload(Mesh::Stream stream, std::span<const std::byte> bytes) {
    const GLenum target = stream == Mesh::kIndices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    GpuObject& buffer = _buffers[stream].object;
    const GLenum usage = buffer.Exists() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindBuffer(target, buffer.Id());
    glBufferData(target, std::ssize(bytes), bytes.data(), usage);
}

} // namespace Vesk
