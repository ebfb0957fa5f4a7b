#pragma once

#include "host/binding/LuaObject.h"

#include <span>
#include <string>

namespace Vesk {

// A bound object whose properties can be written from a Lua table in one call, and read back as the
// text of such a table. Its keys are its own pose and the scene's light and fog.
class LuaExport : public LuaObject {
public:
    using Keys = std::span<const std::string_view>;

    static void Bind(LuaBinding<LuaExport>& bind);

    // Runs when the component starts: subclasses find what they wrap here.
    virtual void Init() {}
    // The keys that are exported when none are named.
    virtual Keys PropertyString() const;

    // What the scripts' _SerializeTable makes of these properties; empty when that fails.
    virtual std::string ExportProperty(Keys strProperty = {});
    // Writes every entry of the table at that stack index as a property.
    virtual void ImportProperty(int dwIndex);
    std::string SerializeTable(int index);
    const std::string& ResultString() const { return m_szResult; }

protected:
    void OnStart() override { Init(); }

    // Writes the key and value on top of the stack; false when the key is no property.
    bool WriteProperty(ILuaState& lua);

private:
    enum class Operation { Load = 1, FindChild, FindAnywhere };

    static void BindRenderSettings(LuaBinding<LuaExport>& bind);

    void Lua_ImportProperty(ILuaState& lua);
    LuaObject* Lua_OperateObject(Operation mode, std::string_view name);
    LuaObject* GetChildWidget(std::string_view path) const;
    SceneObject* LoadCameraPath(std::string_view name) const;

    std::string m_szResult;
};

} // namespace Vesk
