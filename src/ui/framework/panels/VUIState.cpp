/*
 * Loads a state's panels from prefabs for scripts and closes them again. LoadPanel files a
 * descriptor under the panel's name and starts Construct, a coroutine that builds the panel and
 * lets Adopt attach it if that same descriptor is still filed. Closing by MarkDestroy takes two
 * steps: the descriptor moves from _uis to m_lstUICache, and CloseMarked, run from OnFrame,
 * destroys the panel. The stack of open panels is kept apart from both, and its references may be
 * empty.
 */
#include "ui/framework/panels/VUIState.h"

#include "host/Game.h"
#include "platform/base/ScopeExit.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/text/UILabel.h"
#include "ui/framework/VUIManager.h"
#include "ui/framework/VUIRoot.h"

namespace Vesk {
namespace {

constexpr float kLoadDelay = 0.01f;

enum class TextMap { Expected, Missing };

// Scripts rely on this: once the map has been found missing, it is never looked for again.
TextMap eCheckReplaceText = TextMap::Expected;

// Tries the bare name, then a folder of that name: "Bag" is looked up as "Bag" and then as
// "Bag/Bag".
TemplateRef LoadPanelTemplate(const std::string& name) {
    if (const auto source = VUIManager::LoadResource<Template>(name)) {
        return source;
    }
    const std::string path = fmt::format("{0}/{0}", name);
    if (const auto source = VUIManager::LoadResource<Template>(path)) {
        return source;
    }
    Game::LogWithTraceback(Log::Level::Warning, "LoadPanel Failed Not Found Res Path " + path);
    return nullptr;
}

void Discard(VUIRoot& panel) {
    panel.DeConstructUI();
    panel.Owner().Destroy();
}

// A bound copy without a parent, or none.
VUIRoot* BuildPanel(const SceneObject& source, std::string_view name) {
    // Tested on the prefab, before copying, so that a refusal leaves no stray object in the scene.
    if (source.Get<VUIRoot>() == nullptr) {
        Log::Warning("ui prefab {0} not have VUIRoot script attach on it.", name);
        return nullptr;
    }
    VUIRoot& panel = Require(source.Instantiate().Get<VUIRoot>());
    bool bound = false;
    // If ConstructUI throws, nothing else refers to the copy yet, so it is discarded on the way
    // out.
    const ScopeExit discardUnlessBound([&] {
        if (!bound) {
            Discard(panel);
        }
    });
    panel.ConstructUI(&panel);
    bound = true;
    return &panel;
}

} // namespace

VESK_COMPONENT(VUIState, Component);

void VUIState::CheckReplaceText(SceneObject& object) {
    ILuaState* lua = Game::LuaApi();
    // A missing Lua state skips only this call, while a missing map ends the replacing for good.
    if (eCheckReplaceText == TextMap::Missing || lua == nullptr) {
        return;
    }
    const LuaStackGuard guard(*lua);
    lua->GetGlobal("UIStaticTextMap");
    if (!lua->IsTable(-1)) {
        eCheckReplaceText = TextMap::Missing;
        return;
    }
    for (UILabel* label : object.GetAllInTree<UILabel>()) {
        if (label->Text().empty()) {
            continue;
        }
        // The label's present text is the key. Each value is popped again below, so that -1 means
        // the map on the next pass.
        lua->GetFieldUtf8(-1, label->Text());
        if (lua->IsString(-1)) {
            label->SetText(lua->ToText(-1));
        }
        lua->Pop(1);
    }
}

void VUIState::LoadPanel(const std::string& name, LuaCallback loaded, LuaCallback unloaded,
                         bool synchronous) {
    // The entry stays even when loading fails, with neither a panel nor the loading flag, so a
    // later call for the name tries again.
    const auto [entry, isNew] = _uis.try_emplace(name);
    if (isNew) {
        entry->second = std::make_shared<SUIDesc>();
        entry->second->_uiName = name;
    }
    const Descriptor desc = entry->second;
    desc->_pfnLoaded = std::move(loaded);
    desc->_pfnUnloaded = std::move(unloaded);
    if (desc->_uiPanel || desc->_isLoading) {
        return;
    }
    if (const TemplateRef source = LoadPanelTemplate(name)) {
        // Set before the routine starts, since Construct clears it and a later write would block
        // the name for good.
        desc->_isLoading = true;
        // On the host, since this state may be inactive or gone by the time the panel is built.
        Game::Host().StartRoutine(Construct(this, desc, source, synchronous));
    }
}

Routine VUIState::Construct(Ref<VUIState> state, Descriptor desc, TemplateRef source,
                            bool synchronous) {
    if (!synchronous) {
        co_await WaitSeconds(kLoadDelay);
    }
    // Cleared before the build, so that a failed or throwing one leaves the name free to load.
    desc->_isLoading = false;
    VUIRoot* panel = BuildPanel(*source, desc->_uiName);
    if (panel == nullptr) {
        co_return;
    }
    if (state && VUIManager::IsOnStack(*state) && state->Adopt(*desc, *panel)) {
        Call_UILoaded(*desc);
    } else {
        Discard(*panel);
    }
}

bool VUIState::Adopt(SUIDesc& desc, VUIRoot& panel) {
    const auto found = _uis.find(desc._uiName);
    // The pointers are compared because the panel may have been closed and loaded again under its
    // name during the wait. The map then holds a newer descriptor, and this build must give way.
    if (found == _uis.end() || found->second.get() != &desc || desc._uiPanel) {
        Log::Warning("EventUILoaded Some unexcepted error happened. {}", desc._uiName);
        return false;
    }
    desc._uiPanel = &panel;
    panel._stateRoot = this;
    // MarkDestroy finds the entry by this object name.
    panel.Owner().SetName(desc._uiName);
    panel.Owner().SetParent(&Owner(), Keep::LocalPose);
    return true;
}

void VUIState::Call_UILoaded(SUIDesc& desc) {
    const LuaCallback loaded = desc._pfnLoaded.Take();
    VUIRoot* panel = desc._uiPanel.Get();
    if (!loaded || panel == nullptr) {
        return;
    }
    CheckReplaceText(panel->Owner());
    const std::string traceback = Require(Game::LuaApi()).PrintLuaStack();
    LuaCall::Function(loaded).Suffix(traceback).Run(panel);
}

void VUIState::MarkDestroy(const VUIRoot& root) {
    const auto found = _uis.find(root.Owner().Name());
    if (found == _uis.end() || found->second->_uiPanel != &root) {
        return;
    }
    const Descriptor desc = found->second;
    // Erased before the unloaded function runs, so a script that loads the same name there gets a
    // fresh descriptor.
    _uis.erase(found);
    m_lstUICache.push_back(desc);
    VUIManager::ForgetPanel(root);
    desc->_pfnUnloaded.Take().Call(desc->_uiName);
}

void VUIState::CloseMarked() {
    // The list is swapped out first: panels marked by a script during the loop go into the new
    // list and wait for the next call.
    for (const Descriptor& desc : std::exchange(m_lstUICache, {})) {
        CloseUIPanel(*desc);
    }
}

void VUIState::Clear() {
    _openedPanelStack.clear();
    // Taken out first: an unloaded function may load and close panels.
    for (const auto& [name, desc] : std::exchange(_uis, {})) {
        m_lstUICache.push_back(desc);
    }
    CloseMarked();
}

void VUIState::CloseUIPanel(SUIDesc& desc) {
    desc._pfnLoaded.Release();
    // For a marked panel MarkDestroy has already taken this function, so the script hears of the
    // closing once.
    desc._pfnUnloaded.Take().Call(desc._uiName);
    if (VUIRoot* panel = std::exchange(desc._uiPanel, nullptr).Get()) {
        VUIManager::ForgetPanel(*panel);
        Discard(*panel);
    }
}

void VUIState::PushPanel(VUIRoot& panel) {
    std::erase(_openedPanelStack, Ref<VUIRoot>());
    _openedPanelStack.emplace_back(&panel);
}

void VUIState::PopPanel(const VUIRoot& panel) {
    // Removes one entry, the oldest, wherever it stands, whereas ForgetPanel removes them all.
    const auto found = std::find(_openedPanelStack.begin(), _openedPanelStack.end(), &panel);
    if (found != _openedPanelStack.end()) {
        _openedPanelStack.erase(found);
    }
}

void VUIState::ForgetPanel(const VUIRoot& panel) {
    std::erase(_openedPanelStack, &panel);
}

VUIRoot* VUIState::GetTopPanel() const {
    const auto top = std::find_if(_openedPanelStack.rbegin(), _openedPanelStack.rend(),
                                  [](const Ref<VUIRoot>& panel) { return bool(panel); });
    return top != _openedPanelStack.rend() ? top->Get() : nullptr;
}

} // namespace Vesk
