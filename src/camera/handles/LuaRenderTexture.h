#pragma once

#include "host/binding/LuaBase.h"

namespace Vesk {

class RenderTexture;

// A script's handle of a temporary render texture.
class LuaRenderTexture : public LuaBase {
public:
    static void Bind(LuaBinding<LuaRenderTexture>& bind);

    // None after Release.
    const std::shared_ptr<RenderTexture>& GetTexture() const { return _rtTexture; }
    void SetTexture(std::shared_ptr<RenderTexture> texture) { _rtTexture = std::move(texture); }
    void SetAntiAliasing(int level);
    // Gives the texture back to its pool; the handle stays bound. Twice is harmless.
    void Release();

    // Releases the texture too.
    void UnrefLua() override;

private:
    std::shared_ptr<RenderTexture> _rtTexture;
};

} // namespace Vesk
