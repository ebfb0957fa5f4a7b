#pragma once

#include "host/binding/LuaExport.h"
#include "platform/render/lighting/Light.h"

namespace Vesk {

// The scripts' face of the light on its object. It adds one when there is none.
class LuaLight : public LuaExport {
public:
    static void Bind(LuaBinding<LuaLight>& bind);

    // The first call takes the light, and names the object "light".
    void Init() override;
    // Throws before Init.
    Light& GetLight() const { return *_light; }

    void SetColor(float r, float g, float b) { _light->SetColor({r, g, b, 1}); }

    Keys PropertyString() const override;
    std::string ExportProperty(Keys strProperty = {}) override;
    void ImportProperty(int dwIndex) override;

protected:
    void OnCreate() override;

private:
    void Lua_LookAt(ILuaState& lua, LuaObject* target);

    Ref<Light> _light;
};

// Another name for templates to use.
class LuaPointLight : public LuaLight {};

} // namespace Vesk
