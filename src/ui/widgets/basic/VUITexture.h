#pragma once

#include "ui/framework/VUIWidget.h"

#include <optional>

namespace Vesk {

class UITexture;

// A whole texture, which scripts choose by name or by handle.
class VUITexture : public VUIWidget {
public:
    static void Bind(LuaBinding<VUITexture>& bind);

    // The name last set, whether or not it loaded; empty for the texture of a template.
    std::string_view GetTexture() const { return _texture ? *_texture : std::string_view(); }
    // By interface resource path. A texture that does not load leaves it showing nothing.
    void SetTexture(std::string_view name);

protected:
    void FindParts() override;

    Ref<UITexture> _uiTexture;

private:
    std::optional<std::string> _texture;
};

} // namespace Vesk
