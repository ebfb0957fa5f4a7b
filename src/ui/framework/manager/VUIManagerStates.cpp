/*
 * Keeps the stack of UI states and routes panel calls to one of them. PushState covers the current
 * state and puts a new one on top; PopState, ToDefaultState and Clear take states off and hand
 * them to EndState, which clears and destroys them. Clearing may run scripts' unloaded functions,
 * which can call back in here, so a state leaves the stack before it is ended and the stack is
 * read afresh afterwards. Loading goes to a named state or else the default one, while pushing and
 * popping panels goes to the current one.
 */
#include "ui/framework/VUIManager.h"

#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "ui/framework/VUIRoot.h"
#include "ui/framework/panels/VUIState.h"

// The stack of states, and the panels in them.
namespace Vesk {
namespace {

VUIState* NamedOrDefaultState(std::optional<std::string_view> name) {
    // A name that is missing, empty or matches no state falls back to the default state, so the
    // result is null only if there is no default either.
    VUIState* named = name && !name->empty() ? VUIManager::GetState(*name) : nullptr;
    return named != nullptr ? named : VUIManager::GetDefaultState();
}

void Lua_Load(const std::string& name, std::optional<std::string_view> stateName,
              LuaCallback loaded, LuaCallback unloaded, bool synchronous) {
    // Both functions are required; with either one missing, nothing is loaded.
    if (loaded && unloaded) {
        VUIManager::LoadUI(name, stateName, std::move(loaded), std::move(unloaded), synchronous);
    } else {
        Log::Warning("Call UIManager:Load Failed.");
    }
}

std::optional<std::string> Lua_TopState() {
    const VUIState* state = VUIManager::GetCurrentState();
    return state != nullptr ? std::optional(state->Owner().Name()) : std::nullopt;
}

void Lua_AddChildToRoot(LuaObject& object, std::optional<std::string_view> stateName) {
    object.Owner().SetParent(&Require(NamedOrDefaultState(stateName)).GetRoot());
}

} // namespace

void VUIManager::BindStates(LuaBinding<VUIManager>& bind) {
    bind.Method("PushState", PushState);
    bind.Method("PopState", PopState);
    bind.Method("MakeDefault", MakeDefault);
    bind.Method("IsDefault", IsDefault);
    bind.Method("TopState", Lua_TopState);
    bind.Method("ToDefaultState", ToDefaultState);
    bind.Method("Clear", Clear);
    bind.Method("ClearDefault", ClearDefault);
    bind.Method("AddChildToRoot", Lua_AddChildToRoot);
}

void VUIManager::BindPanels(LuaBinding<VUIManager>& bind) {
    bind.Method("Load", Lua_Load);
    bind.Method("ShowUI", [](VUIRoot* panel) {
        if (panel != nullptr) {
            panel->Show();
        }
    });
    bind.Method("HideUI", [](VUIRoot* panel, bool destroy) {
        if (panel != nullptr) {
            panel->Hide(destroy);
        }
    });
    bind.Method("IsVisible", [](VUIRoot* panel) {
        return panel != nullptr ? std::optional(panel->Visible()) : std::nullopt;
    });
    bind.Method("GetTopUI", GetTopPanel);
    bind.Method("DestroyUI", [](VUIWidget* widget, std::optional<float> delay) {
        if (widget != nullptr) {
            widget->Owner().Destroy(delay.value_or(0));
        }
    });
}

std::vector<Ref<VUIState>>& VUIManager::States() {
    // Empty references are removed on each access, so that callers can take the back of the stack
    // or follow its entries without testing them.
    std::erase(_states, Ref<VUIState>());
    return _states;
}

VUIState* VUIManager::RootState() {
    return _uiRoot ? _uiRoot->Get<VUIState>() : nullptr;
}

void VUIManager::PushState(std::string_view name) {
    if (name.empty()) {
        return;
    }
    const VUIState* covered = GetCurrentState();
    // The root object stays active, because the other states' objects are created under it and
    // would be hidden with it.
    if (covered != nullptr && &covered->Owner() != GetRoot()) {
        covered->Owner().SetActive(false);
    }
    // The root's state is a component on the root object itself, with no object of its own.
    if (name == kRootName) {
        _states.emplace_back(&_uiRoot->Add<VUIState>());
        return;
    }
    SceneObject& object = SceneObject::Create(name, GetRoot());
    object.SetLayer(HLayerMask::UI);
    _states.emplace_back(&object.Add<VUIState>());
}

void VUIManager::PopState() {
    VUIState* top = GetCurrentState();
    // The root state is never popped. With root, "Shop" and "Bag" on the stack, one call ends
    // "Bag" and shows "Shop" again, and a second call ends "Shop" and uncovers the root.
    if (top == nullptr || top == RootState()) {
        return;
    }
    _states.pop_back();
    EndState(*top);
    // Asked again after EndState, since an unloaded function may have pushed or popped states
    // meanwhile.
    if (const VUIState* uncovered = GetCurrentState()) {
        uncovered->Owner().SetActive(true);
    }
}

// Ends the states above the default one, from the top down. With root, A (the default), B and C on
// the stack, it ends C, then B, and shows A again. It also stops at the root state, which it does
// not end.
void VUIManager::ToDefaultState() {
    if (!_pDefState) {
        Log::Warning("VUIManager ToDefaultState not have default state.");
        return;
    }
    // An unloaded function may end the default state itself.
    while (_pDefState && !IsDefault() && GetCurrentState() != RootState()) {
        VUIState& top = Require(GetCurrentState());
        _states.pop_back();
        EndState(top);
    }
    if (_pDefState) {
        _pDefState->Owner().SetActive(true);
    }
}

// The state is off the stack.
void VUIManager::EndState(VUIState& state) {
    if (_pDefState == &state) {
        _pDefState = nullptr;
    }
    // Comes before the destruction, so the panels are cleared while the state and its object still
    // exist.
    state.Clear();
    // Only the component goes when the state sits on the root object, since destroying that object
    // would take the whole UI with it.
    if (&state.Owner() == GetRoot()) {
        state.Destroy();
    } else {
        state.Owner().Destroy();
    }
}

void VUIManager::MakeDefault() {
    _pDefState = GetCurrentState();
}

bool VUIManager::IsDefault() {
    // Also true when there is neither a default nor a current state, as both are then null.
    return GetDefaultState() == GetCurrentState();
}

VUIState* VUIManager::GetCurrentState() {
    // States() has to run first: it removes dead entries, so that back() is a live one.
    return States().empty() ? nullptr : _states.back().Get();
}

VUIState* VUIManager::GetDefaultState() {
    return _pDefState.Get();
}

VUIState* VUIManager::GetState(std::string_view name) {
    VUIState* uppermost = nullptr;
    for (const Ref<VUIState>& state : States()) {
        if (state->Owner().Name() == name) {
            // No early exit: the walk goes from bottom to top, so of several states with the same
            // name the last match, the uppermost, wins.
            uppermost = state.Get();
        }
    }
    return uppermost;
}

bool VUIManager::IsOnStack(const VUIState& state) {
    return std::find(_states.begin(), _states.end(), &state) != _states.end();
}

void VUIManager::Clear() {
    const Ref<VUIState> root = RootState();
    if (!root) {
        return;
    }
    // The stack is final before any unloaded function runs.
    std::vector<Ref<VUIState>> ended = std::exchange(_states, {root});
    _pDefState = nullptr;
    // Ends them from the top down, as popping one by one would.
    std::ranges::reverse(ended);
    for (const Ref<VUIState>& state : ended) {
        // An unloaded function of one state may destroy another that is still waiting in this
        // list, so each is tested when its turn comes. The root state is skipped and keeps its
        // panels.
        if (state && state != root) {
            EndState(*state);
        }
    }
}

void VUIManager::ClearDefault() {
    if (_pDefState) {
        // Empties the default state but leaves it on the stack and as the default.
        _pDefState->Clear();
    }
}

void VUIManager::LoadUI(const std::string& name, std::optional<std::string_view> stateName,
                        LuaCallback loaded, LuaCallback unloaded, bool synchronous) {
    if (VUIState* state = NamedOrDefaultState(stateName)) {
        state->LoadPanel(name, std::move(loaded), std::move(unloaded), synchronous);
        return;
    }
    // On this path neither of the script's functions is called.
    Game::LogWithTraceback(Log::Level::Warning,
                           fmt::format("Load UI Failed Not Have UI State:{0} name:{1}",
                                       stateName.value_or("null_state"), name));
}

void VUIManager::PushPanel(VUIRoot& panel) {
    if (VUIState* state = GetCurrentState()) {
        state->PushPanel(panel);
    }
}

void VUIManager::PopPanel(const VUIRoot& panel) {
    if (VUIState* state = GetCurrentState()) {
        state->PopPanel(panel);
    }
}

VUIRoot* VUIManager::GetTopPanel() {
    const VUIState* state = GetCurrentState();
    return state != nullptr ? state->GetTopPanel() : nullptr;
}

void VUIManager::ForgetPanel(const VUIRoot& panel) {
    // Asks the covered states too, as the panel may have been opened in one of them; PopPanel
    // reaches only the current one.
    for (const Ref<VUIState>& state : States()) {
        state->ForgetPanel(panel);
    }
}

} // namespace Vesk
