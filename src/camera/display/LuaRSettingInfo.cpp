/*
 * Gives Lua access to the fog and ambient light record under the record's own member names, and
 * keeps the inherited import and export from running before Init has made that record.
 */
#include "camera/display/LuaRSettingInfo.h"

#include "host/binding/LuaBinding.h"

namespace Vesk {

VESK_LUA_COMPONENT(LuaRSettingInfo, LuaExport);

void LuaRSettingInfo::Bind(LuaBinding<LuaRSettingInfo>& bind) {
    // The keys reach through the _rsetting pointer into the record. Their names must match
    // RSettingsInfo::kProperties, which PropertyString hands out.
    auto record = bind.Through(&LuaRSettingInfo::_rsetting);
    record.Property("fog", &RSettingsInfo::fog);
    record.Property("fogColor", &RSettingsInfo::fogColor);
    record.Property("fogMode", &RSettingsInfo::fogMode);
    record.Property("fogDensity", &RSettingsInfo::fogDensity);
    record.Property("fogStartDistance", &RSettingsInfo::fogStartDistance);
    record.Property("fogEndDistance", &RSettingsInfo::fogEndDistance);
    record.Property("ambientLight", &RSettingsInfo::ambientLight);
}

void LuaRSettingInfo::Init() {
    // A repeated Init keeps the record and the values in it.
    if (!_rsetting) {
        _rsetting = std::make_unique<RSettingsInfo>();
    }
}

std::string LuaRSettingInfo::ExportProperty(Keys strProperty) {
    // A missing record gives a warning and an empty text here, while GetSettingInfo and
    // SetSettingInfo demand the record through Require.
    if (!_rsetting) {
        Log::Warning("LuaRSetting:ExportProperty can't find component RSettingInfo....");
        return {};
    }
    return LuaExport::ExportProperty(strProperty);
}

void LuaRSettingInfo::ImportProperty(int dwIndex) {
    if (!_rsetting) {
        Log::Warning("LuaRSetting:can't find component RSettingInfo....");
        return;
    }
    LuaExport::ImportProperty(dwIndex);
}

} // namespace Vesk
