#pragma once

#include "platform/render/gpu/GpuObject.h"
#include "platform/render/meshes/Mesh.h"

namespace Vesk {

// A mesh on the device: one buffer for each of its arrays.
class MeshBuffers {
public:
    // Sets what a shader reads for an array that its mesh lacks.
    static void SetDefaultAttributes();

    // `changedStreams` has a bit for each Mesh::Stream that was edited since the last call.
    void Bind(const Mesh& mesh, unsigned changedStreams);

private:
    struct Buffer {
        GpuObject object{GpuObject::Kind::Buffer};
    };

    template <typename T>
    void Update(Mesh::Stream stream, const std::vector<T>& values, int vertexCount, bool changed);
    void Upload(Mesh::Stream stream, std::span<const std::byte> bytes);

    GpuObject _vertexArray{GpuObject::Kind::VertexArray};
    std::array<Buffer, Mesh::kStreamCount> _buffers;
    unsigned _enabledStreams = 0;
};

} // namespace Vesk
