#pragma once

#include "camera/display/RSettingsInfo.h"
#include "host/binding/LuaExport.h"

namespace Vesk {

// Converts between a Lua table and the fog and ambient light of a preset.
class LuaRSettingInfo : public LuaExport {
public:
    static void Bind(LuaBinding<LuaRSettingInfo>& bind);

    // Makes the record, all zero. The other functions need it.
    void Init() override;
    const RSettingsInfo& GetSettingInfo() const { return Require(_rsetting.get()); }
    void SetSettingInfo(const RSettingsInfo& info) { Require(_rsetting.get()) = info; }

    Keys PropertyString() const override { return RSettingsInfo::kProperties; }
    std::string ExportProperty(Keys strProperty = {}) override;
    void ImportProperty(int dwIndex) override;

protected:
    // Unlike its base, it waits for an explicit Init.
    void OnStart() override {}

private:
    std::unique_ptr<RSettingsInfo> _rsetting;
};

} // namespace Vesk
