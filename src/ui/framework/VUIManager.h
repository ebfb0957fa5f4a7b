#pragma once

#include "host/binding/LuaModule.h"
#include "host/lua/LuaCallback.h"
#include "platform/base/Asset.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vesk {

class LuaObject;
class Texture2D;
class UIAtlas;
class UIFont;
class UILabel;
class UIPanel;
class UISprite;
class VUIContextMenu;
class VUIDragItem;
class VUIEffectNumManager;
class VUILayout;
class VUIRightPopup;
class VUIRoot;
class VUIState;
class VUITips;
class VUIWidget;

// The "UIManager" table. It owns the interface's root object and its stack of states, is the one
// door through which interface assets are loaded, and makes the widgets that live outside panels.
class VUIManager {
public:
    static constexpr std::string_view UITag = "vesk_ui";
    // Whether a click on a widget brings its panel to the top.
    inline static bool bClickAddDepth = false;

    static void Bind(LuaBinding<VUIManager>& bind);
    static void RefLua() { _table.Build<VUIManager>(); }
    static void UnrefLua();

    // Makes the root object, its camera and the root state, once.
    static void Init();
    static void Update();
    // None before Init.
    static SceneObject* GetRoot() { return _uiRoot.Get(); }

    // Assets. The scripts hear of each path first, and it is then looked for under "UI/".

    static std::shared_ptr<Asset> LoadResource(std::string_view path, const std::type_info& type);
    template <typename T>
    static std::shared_ptr<T> LoadResource(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadResource(path, typeid(T)));
    }
    // A template whose path has no "/" lies in a folder of its own name: "Bag" gives "Bag/Bag".
    static std::string TemplatePath(std::string_view path);

    // These warn of what they do not find. Atlases and textures whose names begin with "Icons" lie
    // outside "UI/", and the scripts are asked to download them when they are missing.
    static std::shared_ptr<UIFont> LoadFont(std::string_view path);
    static std::shared_ptr<UIFont> GetDefaultFont();
    static std::shared_ptr<UIAtlas> LoadAtlas(std::string_view name);
    static std::shared_ptr<Texture2D> LoadTexture(std::string_view name);
    static void NotifyDownloadWhenNotExist(std::string_view path);

    // States. The root state is never taken off the stack.

    static void PushState(std::string_view name);
    static void PopState();
    static void ToDefaultState();
    static void MakeDefault();
    static bool IsDefault();
    static VUIState* GetCurrentState();
    static VUIState* GetDefaultState();
    // The uppermost of that name.
    static VUIState* GetState(std::string_view name);
    static bool IsOnStack(const VUIState& state);
    // Ends every state but the root state, whose panels stay.
    static void Clear();
    static void ClearDefault();

    // Into the state of that name, or else the default state.
    static void LoadUI(const std::string& name, std::optional<std::string_view> stateName,
                       LuaCallback loaded, LuaCallback unloaded, bool synchronous);
    // The open panels of the current state.
    static void PushPanel(VUIRoot& panel);
    static void PopPanel(const VUIRoot& panel);
    static VUIRoot* GetTopPanel();
    // Takes a panel that closes off the list of every state.
    static void ForgetPanel(const VUIRoot& panel);

    // Widgets outside any panel. They are bound when they are returned.

    static VUILayout* CreateLayout(std::string_view name);
    static void DestroyLayout(VUILayout& layout);
    // Destroy their objects to end these. There is only one right-click popup.
    static VUIDragItem* CreateDragItem(std::string_view atlasName, std::string_view spriteName,
                                       int width, int height);
    static VUITips& CreateTips();
    static VUIRightPopup* CreateRight();
    static VUIContextMenu& CreateContextMenu();
    static VUIWidget* CreateObjectPerfab(std::string_view path, std::string_view name);

    // Above every panel; none before Init.
    static SceneObject* GetUIEffectRoot();
    // New toolkit widgets for head panels and floating texts. The sprite needs a default state.
    static UILabel& GetNameLabel();
    static UISprite& GetSprite();
    // The pool of floating numbers: a label in that style, which its user must give back.
    static UILabel* GetEffectNumLabel(int type);
    static std::shared_ptr<UIFont> GetEffectNumFont(std::string_view path);
    static void RecoverEffectLabel(UILabel* label);

    // The game has no pointer pictures, so the name is ignored.
    static void SetCursor(std::string_view /*name*/) {}
    // Hides the system's pointer.
    static void SetDefaultCursor();

private:
    // How the root is fitted to the screen.
    struct UIRootSettingData {
        int _scaling;
        int _Width;
        int _Height;
    };

    static constexpr std::string_view kRootName = "UIRoot";

    static void BindRoot(LuaBinding<VUIManager>& bind);
    static void BindResources(LuaBinding<VUIManager>& bind);
    static void BindStates(LuaBinding<VUIManager>& bind);
    static void BindPanels(LuaBinding<VUIManager>& bind);
    static void BindFreeWidgets(LuaBinding<VUIManager>& bind);
    static void BindWidgetHelpers(LuaBinding<VUIManager>& bind);
    static void BindMovies(LuaBinding<VUIManager>& bind);
    static void BindHeadPanels(LuaBinding<VUIManager>& bind);

    // Made on first use.
    static VUIEffectNumManager& NumberLabels();
    static void ReleaseHeadPanelAssets();

    static void FitToScreen();
    static void SetUpCamera();
    static void CallOnSetUIResources(std::string_view path);
    static int Lua_LoadAllSharder(ILuaState& lua);

    // Without those that were destroyed behind the manager's back.
    static std::vector<Ref<VUIState>>& States();
    static VUIState* RootState();
    static void EndState(VUIState& state);

    static Routine CallPlayMovie(std::string path);

    inline static LuaModule _table;
    inline static Ref<SceneObject> _uiRoot;
    inline static Ref<LuaObject> m_uiCamera;
    inline static UIRootSettingData _uirootData{1, 1280, 720};
    inline static std::shared_ptr<UIFont> _defaultFont;
    inline static std::vector<std::shared_ptr<Asset>> shaderObjects;
    inline static std::vector<Ref<VUIState>> _states;
    inline static Ref<VUIState> _pDefState;
    inline static Ref<SceneObject> m_uiEffectRoot;
    inline static LuaCallback m_pfnMoviePlayFinish;
};

} // namespace Vesk
