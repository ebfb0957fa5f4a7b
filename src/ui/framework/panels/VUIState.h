#pragma once

#include "host/lua/LuaCallback.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vesk {

class VUIRoot;

// A named group of panels, which hang under its object and are shown, hidden and closed with it.
class VUIState : public Component {
public:
    // Replaces the texts of the active labels that the scripts' UIStaticTextMap has a text for.
    static void CheckReplaceText(SceneObject& object);

    SceneObject& GetRoot() const { return Owner(); }

    // A panel that is there or on its way only has its functions replaced.
    void LoadPanel(const std::string& name, LuaCallback loaded, LuaCallback unloaded,
                   bool synchronous);
    // Tells the script at once; the panel is unbound and destroyed by the next CloseMarked.
    void MarkDestroy(const VUIRoot& root);
    void CloseMarked();
    // Closes every panel at once.
    void Clear();

    // The open panels of the middle layer, in the order in which they were shown.
    void PushPanel(VUIRoot& panel);
    void PopPanel(const VUIRoot& panel);
    void ForgetPanel(const VUIRoot& panel);
    VUIRoot* GetTopPanel() const;

protected:
    void OnFrame() override { CloseMarked(); }
    void OnDestroy() override { Clear(); }

private:
    struct SUIDesc {
        std::string _uiName;
        LuaCallback _pfnLoaded;
        LuaCallback _pfnUnloaded;
        Ref<VUIRoot> _uiPanel;
        bool _isLoading = false;
    };

    // Shared, since a script may close the panel in the middle of anything.
    using Descriptor = std::shared_ptr<SUIDesc>;

    static Routine Construct(Ref<VUIState> state, Descriptor desc, TemplateRef source,
                             bool synchronous);
    static void Call_UILoaded(SUIDesc& desc);
    static void CloseUIPanel(SUIDesc& desc);

    bool Adopt(SUIDesc& desc, VUIRoot& panel);

    std::map<std::string, Descriptor, std::less<>> _uis;
    std::vector<Ref<VUIRoot>> _openedPanelStack;
    std::vector<Descriptor> m_lstUICache;
};

} // namespace Vesk
