#pragma once

#include "ui/framework/VUIWidget.h"

#include <deque>
#include <vector>

namespace Vesk {

// Floating prompts: each is a new label, which pushes the older ones up.
class SUIPromptMsg : public VUIWidget {
public:
    struct HistoryEntry {
        std::string text;
        Ref<SUIPromptMsg> author;
    };

    static void Bind(LuaBinding<SUIPromptMsg>& bind);
    // The latest prompts of all prompt widgets, oldest first.
    static const std::deque<HistoryEntry>& History() { return strList; }

    // From the template "SUIMessage/" + lblName. With `addUp` the text gets the time of day in
    // front, and a repeat is counted in place of being shown again.
    void PopupPromptMsg(std::string_view text, std::string_view lblName, bool addUp);

private:
    void AddPrompt(const std::string& text, std::string_view lblName);
    void CountRepeat();
    void Remember(std::string text);
    void RemoveOneAbove(float limit);

    inline static std::deque<HistoryEntry> strList;

    // Oldest first.
    std::vector<Ref<SceneObject>> goList;
    Ref<SceneObject> lastObj;
    std::string lastMsg;
    int count = 1;
};

// Shows the history of prompts in the toolkit text list on its object.
class SUIIncomeList : public VUIWidget {
public:
    static void Bind(LuaBinding<SUIIncomeList>& bind);

    void UpdateList();
};

// Warning toasts: each slides into place, makes way for the next and goes after a while. One that
// has only just been shown is dropped.
class VUIWarningMsg : public VUIWidget {
public:
    static void Bind(LuaBinding<VUIWarningMsg>& bind);

    void PopupWarning(std::string_view text);

private:
    struct WarmingMsgBox {
        bool Repeats(std::string_view text, float withinSeconds) const;

        float appearTime = 0;
        std::string info;
        Ref<SceneObject> go;
    };

    // The newest toast, and the one before it.
    WarmingMsgBox tempBox;
    WarmingMsgBox topBox;
};

} // namespace Vesk
