#pragma once

#include "platform/base/DataNode.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix.h"

#include <tiny_gltf.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Vesk {

class ImportContext;

// A parsed glTF file whose indices can be trusted, with checked access to its binary data.
// For this folder only: it shows the library's types.
class GltfDocument {
public:
    explicit GltfDocument(ImportContext& context);

    const tinygltf::Model& Data() const { return _model; }
    const DataNode& Json() const { return _json; }

    // The elements of an accessor as floats, float vectors or float matrices. All are finite.
    template <typename T>
    std::vector<T> Read(int accessor) const {
        const std::vector<float> numbers = ReadFloats(accessor, sizeof(T) / sizeof(float));
        std::vector<T> elements(numbers.size() * sizeof(float) / sizeof(T));
        std::memcpy(static_cast<void*>(elements.data()), numbers.data(),
                    numbers.size() * sizeof(float));
        return elements;
    }

    std::size_t WidthOf(int accessor) const;

    // Whole numbers, all below the limit.
    std::vector<std::uint32_t> ReadIndices(int accessor, std::size_t width,
                                           std::size_t limit) const;

    // The file of an image, still encoded.
    std::string_view ImageBytes(int image) const;

private:
    void Parse(ImportContext& context);
    std::string_view ViewBytes(int view) const;
    std::vector<float> ReadFloats(int accessor, std::size_t width) const;
    std::vector<double> ReadNumbers(int accessor, std::size_t width) const;
    std::vector<double> ReadView(int view, std::size_t offset, std::size_t count, std::size_t width,
                                 int componentType, bool normalized) const;

    DataNode _json;
    tinygltf::Model _model;
};

// The name by which files refer to a part: its own, or one like "Mesh3".
std::string GltfPartName(const std::string& name, std::string_view kind, std::size_t index);

// glTF is right-handed and we are left-handed: everything is reflected in x.
inline Vector3 MirrorVector(const Vector3& vector) {
    return {-vector.x, vector.y, vector.z};
}

// For a quaternion as x, y, z, w.
inline Vector4 MirrorRotation(const Vector4& rotation) {
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

inline Matrix4 MirrorMatrix(const Matrix4& matrix) {
    const Matrix4 mirror = Math::Compose(Math::kZero, Math::kIdentity, {-1, 1, 1});
    return mirror * matrix * mirror;
}

// glTF's colours are linear; ours are as the screen shows them.
Color LinearToGamma(const Vector4& color);

} // namespace Vesk
