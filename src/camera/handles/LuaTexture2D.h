#pragma once

#include "host/binding/LuaBase.h"

#include <vector>

namespace Vesk {

class Texture2D;

// A script's handle of a picture.
class LuaTexture2D : public LuaBase {
public:
    static void Bind(LuaBinding<LuaTexture2D>& bind);

    explicit LuaTexture2D(std::shared_ptr<Texture2D> texture) : m_pTexture(std::move(texture)) {}

    // Destroys those whose tables no script can reach. This costs a full garbage collection.
    static void DestroyUnlessHeld(std::vector<Ref<LuaTexture2D>> handles);

    const std::shared_ptr<Texture2D>& GetTexture() const { return m_pTexture; }

private:
    std::shared_ptr<Texture2D> m_pTexture;
};

} // namespace Vesk
