#pragma once

#include "platform/base/Asset.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix.h"
#include "platform/render/materials/PropertyId.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace Vesk {

class Shader;
class Texture;
struct ShaderProperty;

// A shader and values for its properties. Any name may be set, and values outlive a change of
// shader. What was never set reads as the shader's default, or as zero without one.
class Material final : public Asset {
public:
    explicit Material(std::shared_ptr<Shader> shader = nullptr);

    // On one of the engine's shaders; throws when it is missing.
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    // Plain white and lit; shared.
    static const std::shared_ptr<Material>& Default();

    std::shared_ptr<Material> Clone() const;
    void Discard() override;

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    void SetShader(std::shared_ptr<Shader> shader);
    bool HasProperty(PropertyId id) const;

    // The shader's queue, unless one was set; a negative one goes back to that.
    int Queue() const;
    void SetQueue(int queue) { _queue = queue; }

    bool IsDoubleSided() const { return _doubleSided; }
    void SetDoubleSided(bool doubleSided) { _doubleSided = doubleSided; }

    // Whether the meshes drawn with it lay each texel of the main texture on one unit of their
    // space, with the edges of texels on whole units. Where a unit is a pixel, sampling the
    // nearest texel then gives the same picture as any filter, for less.
    bool HasTexelsOnUnits() const { return _texelsOnUnits; }
    void SetTexelsOnUnits(bool onUnits) { _texelsOnUnits = onUnits; }

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    Vector4 GetVector(PropertyId id) const;
    void SetVector(PropertyId id, Vector4 value);
    Color GetColor(PropertyId id) const { return Color::FromVector(GetVector(id)); }
    void SetColor(PropertyId id, Color value) { SetVector(id, value.ToVector()); }
    Matrix4 GetMatrix(PropertyId id) const;
    void SetMatrix(PropertyId id, const Matrix4& value);

    // None unless one was set.
    const std::shared_ptr<Texture>& GetTexture(PropertyId id) const { return Slot(id).texture; }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);
    Vector2 TextureScale(PropertyId id) const { return Slot(id).scale; }
    void SetTextureScale(PropertyId id, Vector2 scale);
    Vector2 TextureOffset(PropertyId id) const { return Slot(id).offset; }
    void SetTextureOffset(PropertyId id, Vector2 offset);

    Color MainColor() const { return GetColor(PropertyId::MainColor()); }
    void SetMainColor(Color color) { SetColor(PropertyId::MainColor(), color); }
    const std::shared_ptr<Texture>& MainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> texture);

    // For the renderer. No two materials, nor two states of one, have the same stamp.
    std::uint64_t Stamp() const { return _stamp; }
    // Counts up in order of creation, so that sorting by it is the same in every run.
    std::uint64_t Serial() const { return _serial; }
    // A bit for each of the shader's switches that is on.
    unsigned Switches() const { return Derived().switches; }
    // Whether it is an opaque one that its colour's alpha makes see-through.
    bool IsFading() const { return Derived().isFading; }

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 scale{1, 1};
        Vector2 offset{0, 0};

        bool operator==(const TextureSlot&) const = default;
    };

    struct Value {
        PropertyId id;
        std::variant<Vector4, Matrix4, TextureSlot> content;
    };

    struct DerivedState {
        std::uint64_t stamp = 0;
        unsigned switches = 0;
        bool isFading = false;
    };

    template <typename T>
    const T* Find(PropertyId id) const;
    template <typename T>
    void Set(PropertyId id, T content);
    const TextureSlot& Slot(PropertyId id) const;
    bool DiffersFromDefault(const ShaderProperty& property) const;
    const DerivedState& Derived() const;

    std::shared_ptr<Shader> _shader;
    std::vector<Value> _values;
    int _queue = -1;
    bool _doubleSided = false;
    bool _texelsOnUnits = false;
    std::uint64_t _serial;
    std::uint64_t _stamp;
    mutable DerivedState _derived;
};

} // namespace Vesk
