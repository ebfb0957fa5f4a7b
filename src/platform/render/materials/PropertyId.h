#pragma once

#include <string>
#include <string_view>

namespace Vesk {

// The name of a shader property, looked up once. Keep one where a property is set every frame.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    // "_Color" and "_MainTex".
    static PropertyId MainColor();
    static PropertyId MainTexture();

    const std::string& Name() const { return *_name; }

    bool operator==(const PropertyId&) const = default;

private:
    const std::string* _name;
};

} // namespace Vesk
