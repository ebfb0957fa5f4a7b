#pragma once

#include "host/binding/LuaBase.h"

namespace Vesk {

class Material;

// A script's handle of a material.
class LuaMaterial : public LuaBase {
public:
    static void Bind(LuaBinding<LuaMaterial>& bind);

    const std::shared_ptr<Material>& GetMaterial() const { return m_mat; }
    void SetMaterial(std::shared_ptr<Material> material) { m_mat = std::move(material); }

private:
    std::shared_ptr<Material> m_mat;
};

} // namespace Vesk
