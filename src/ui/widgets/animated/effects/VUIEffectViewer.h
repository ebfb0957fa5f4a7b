#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

class UITexture;
class VUIEffect;

// Shows the texture of a VUIEffect on the toolkit texture of its object.
class VUIEffectViewer : public VUIWidget {
public:
    static void Describe(Fields<VUIEffectViewer>& fields);
    static void Bind(LuaBinding<VUIEffectViewer>& bind);

    UITexture* GetUITexture() const;
    // Takes the effect's present texture.
    void Refresh();
    void Stop();

protected:
    void FindParts() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    VUIEffect* Lua_GetEffect() const;

    void SetEffectActive(bool active);

    Ref<VUIEffect> m_effect;
    Ref<UITexture> m_pUITexture;
    std::string m_shaderName = "FX/Flare";
};

} // namespace Vesk
