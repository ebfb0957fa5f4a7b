/*
 * Stores property values by name beside a shader and works out from both what the renderer asks
 * for. Typed setters end in Set, which gives the material a new stamp when a value changes;
 * getters go through Find and fall back to a default. Derived compares its cached stamp with the
 * current one, so switches and fading are worked out again only at the first read after a change.
 */
#include "platform/render/materials/Material.h"

#include "platform/render/materials/Shader.h"

#include <algorithm>

namespace Vesk {
namespace {

// Serials and stamps share this counter. It starts at 1, so the stamp 0 of a new DerivedState
// matches no material.
std::uint64_t NextStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

// Members are initialised in the order of their declaration, so _serial must stay declared before
// _stamp, which copies it.
Material::Material(std::shared_ptr<Shader> shader)
    : _shader(std::move(shader)), _serial(NextStamp()), _stamp(_serial) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    auto material = std::make_shared<Material>(Shader::Require(shaderName));
    material->SetName(shaderName);
    return material;
}

const std::shared_ptr<Material>& Material::Default() {
    static const auto material = Create("Lit");
    return material;
}

// The copy constructor also copies serial, stamp and cached state. The new stamp keeps the two
// apart and makes the copy work out its own state.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->_serial = NextStamp();
    copy->_stamp = copy->_serial;
    return copy;
}

void Material::Discard() {
    _values.clear();
    _shader.reset();
    _stamp = NextStamp();
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (shader != _shader) {
        _shader = std::move(shader);
        _stamp = NextStamp();
    }
}

bool Material::HasProperty(PropertyId id) const {
    return _shader && _shader->HasProperty(id);
}

// A set queue wins even while the material fades. Otherwise fading lifts a shader's 2000 to 3000,
// but leaves 4000 as it is.
int Material::Queue() const {
    if (_queue >= 0) {
        return _queue;
    }
    const int queue = _shader ? _shader->Definition().queue : RenderQueue::kOpaque;
    return IsFading() ? std::max(queue, RenderQueue::kTransparent) : queue;
}

// Gives null also when the name holds a value of another type, so a name last set as a matrix
// reads as a vector that was never set.
template <typename T>
const T* Material::Find(PropertyId id) const {
    for (const Value& value : _values) {
        if (value.id == id) {
            return std::get_if<T>(&value.content);
        }
    }
    return nullptr;
}

template <typename T>
void Material::Set(PropertyId id, T content) {
    // An equal value keeps the stamp, so setting the same value every frame does not throw away
    // the derived state.
    if (const T* current = Find<T>(id); current && *current == content) {
        return;
    }
    // There is one entry for each name, whatever its type: a new type replaces the old content.
    const auto found = std::ranges::find(_values, id, &Value::id);
    if (found == _values.end()) {
        _values.push_back({id, std::move(content)});
    } else {
        found->content = std::move(content);
    }
    _stamp = NextStamp();
}

Vector4 Material::GetVector(PropertyId id) const {
    if (const Vector4* value = Find<Vector4>(id)) {
        return *value;
    }
    const ShaderProperty* property = _shader ? _shader->Definition().FindProperty(id) : nullptr;
    return property ? property->value : Vector4{};
}

void Material::SetVector(PropertyId id, Vector4 value) {
    Set(id, value);
}

Matrix4 Material::GetMatrix(PropertyId id) const {
    const Matrix4* value = Find<Matrix4>(id);
    return value ? *value : Math::kIdentityMatrix;
}

void Material::SetMatrix(PropertyId id, const Matrix4& value) {
    Set(id, value);
}

// GetTexture passes on a reference into this slot, so it holds only until the values change. The
// empty slot is static so that its reference stays valid too.
const Material::TextureSlot& Material::Slot(PropertyId id) const {
    static const TextureSlot kEmpty;
    const TextureSlot* slot = Find<TextureSlot>(id);
    return slot ? *slot : kEmpty;
}

void Material::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
    Set(id, TextureSlot{std::move(texture), TextureScale(id), TextureOffset(id)});
}

void Material::SetTextureScale(PropertyId id, Vector2 scale) {
    Set(id, TextureSlot{GetTexture(id), scale, TextureOffset(id)});
}

void Material::SetTextureOffset(PropertyId id, Vector2 offset) {
    Set(id, TextureSlot{GetTexture(id), TextureScale(id), offset});
}

const std::shared_ptr<Texture>& Material::MainTexture() const {
    return GetTexture(PropertyId::MainTexture());
}

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    SetTexture(PropertyId::MainTexture(), std::move(texture));
}

bool Material::DiffersFromDefault(const ShaderProperty& property) const {
    switch (property.type) {
    case ShaderProperty::Type::Texture:
        // A set texture counts even if it is the shader's own default; scale and offset do not
        // count.
        return GetTexture(property.id) != nullptr;
    case ShaderProperty::Type::Matrix:
        return GetMatrix(property.id) != Math::kIdentityMatrix;
    default:
        return GetVector(property.id) != property.value;
    }
}

const Material::DerivedState& Material::Derived() const {
    if (_derived.stamp == _stamp) {
        return _derived;
    }
    // Clears the switches and the fading as well, so that the bits below start from zero.
    _derived = {_stamp};
    if (!_shader) {
        return _derived;
    }
    const ShaderDefinition& definition = _shader->Definition();
    for (std::size_t i = 0; i < definition.switches.size(); ++i) {
        for (PropertyId id : definition.switches[i].properties) {
            // Bit i stands for switch i: if only a property of switch 2 differs, the result is 4.
            // FindProperty cannot give null here, as the parser accepts only declared names in a
            // switch.
            _derived.switches |= DiffersFromDefault(*definition.FindProperty(id)) << i;
        }
    }
    // A shader whose last pass already blends is not fading, whatever its alpha. The parser
    // refuses an empty list of passes, so back() has one to read.
    _derived.isFading = definition.fadeColor && GetVector(*definition.fadeColor).w < 1 &&
                        definition.passes.back().state.blend == BlendMode::Off;
    return _derived;
}

} // namespace Vesk
