/*
 * Holds the one shared manager of floating-number labels and fonts, and gives scripts and C++
 * callers different ways to it. The script functions that prepare fonts and styles warn and do
 * nothing while the manager is absent. GetEffectNumLabel and GetEffectNumFont go through
 * NumberLabels, which creates it on demand. ReleaseHeadPanelAssets drops the manager again,
 * together with the shared head panel prefabs.
 */
#include "ui/framework/VUIManager.h"

#include "host/binding/LuaBinding.h"
#include "hud/numbers/EffectNumber.h"
#include "hud/panels/UIPlayerHeadPanel.h"
#include "ui/widgets/animated/texts/VUIEffectNumManager.h"
#include "world/scene/Scene.h"

// The services for head panels and floating numbers.
namespace Vesk {
namespace {

// None before Init, unless a number has been asked for.
std::optional<VUIEffectNumManager> _effectNumberMgr;

bool HasManagerOrWarn() {
    if (!_effectNumberMgr) {
        Log::Warning("PreLoadFont in VUIManager failed ,_effectNumberMgr is null");
    }
    return _effectNumberMgr.has_value();
}

void Lua_PreAddFontEffect(ILuaState& lua) {
    // The style table is the second argument, after the integer that the style is registered
    // under.
    constexpr int kStyle = kFirstArgument + 1;
    if (!lua.IsTable(kStyle)) {
        return;
    }
    // T follows from the field passed in, so a value is converted to that field's own type. A key
    // that the script leaves out keeps its optional as it was. The pop runs either way, to keep
    // the Lua stack level.
    const auto read = [&lua]<typename T>(std::string_view key, std::optional<T>& value) {
        lua.GetField(kStyle, key);
        if (!lua.IsNil(-1)) {
            value = lua.To<T>(-1);
        }
        lua.Pop(1);
    };
    VUIEffectNumManager::fontEffect style;
    read("fontSize", style.fontSize);
    read("effectStyle", style.effectStyle);
    read("spacingX", style.spacingX);
    read("spacingY", style.spacingY);
    read("color", style.color);
    read("effectColor", style.effectColor);
    if (HasManagerOrWarn()) {
        _effectNumberMgr->Addfonteffect(lua.ToInteger(kFirstArgument), style);
    }
}

} // namespace

void VUIManager::BindHeadPanels(LuaBinding<VUIManager>& bind) {
    bind.Method("PreLoadFontI", [](std::string_view path) {
        if (HasManagerOrWarn()) {
            _effectNumberMgr->AddEffectFont(path);
        }
    });
    bind.Method("InitNumberLabel", [](double count) {
        if (HasManagerOrWarn()) {
            _effectNumberMgr->InitFixNumLabel(Math::ToInt(count));
        }
    });
    bind.Method("PreAddFontEffectI", Lua_PreAddFontEffect);
    bind.Method("ShowHeadPanelInDefaltState", [] { Scene::Main().SetHeadPanelInDefaultState(); });
    bind.Method("SetObjectPanelEnable", [](bool enable) {
        if (SceneObject* root = ObjectPanel::panelRoot()) {
            // Hides by scale alone, so the object stays active.
            root->SetLocalScale(enable ? Math::kOne : Math::kZero);
        }
    });
}

VUIEffectNumManager& VUIManager::NumberLabels() {
    return _effectNumberMgr ? *_effectNumberMgr : _effectNumberMgr.emplace();
}

void VUIManager::ReleaseHeadPanelAssets() {
    _effectNumberMgr.reset();
    EffectNumber::InstallCurves(nullptr);
    UIEntityHeadPanel::_talkItemPrefab = nullptr;
    UIEntityHeadPanel::_bloodbarPrefab = nullptr;
    UIEntityHeadPanel::_labelPrefab = nullptr;
    UIActorHeadPanel::_namePrefabObj = nullptr;
    UIPlayerHeadPanel::_headPanelPrefab = nullptr;
}

UILabel* VUIManager::GetEffectNumLabel(int type) {
    return NumberLabels().GetEffectLabel(type);
}

std::shared_ptr<UIFont> VUIManager::GetEffectNumFont(std::string_view path) {
    return NumberLabels().GetEffectFont(path);
}

void VUIManager::RecoverEffectLabel(UILabel* label) {
    // Does not go through NumberLabels, so a label handed back after the release does not bring a
    // new manager into being.
    if (_effectNumberMgr) {
        _effectNumberMgr->RecoverEffectLabel(label);
    }
}

} // namespace Vesk
