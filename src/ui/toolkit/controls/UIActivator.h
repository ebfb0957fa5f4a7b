#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace Vesk {

// Shows its targets while all, or any, of some other objects are shown, or hidden.
class UIActivator : public Component {
public:
    static void Describe(Fields<UIActivator>& fields);

    bool State() const { return mLastState; }

protected:
    void OnEnable() override { mUpdateFrame.reset(); }
    void OnFrame() override { Evaluate(); }

private:
    // Once a frame, which also ends a circle of activators.
    void Evaluate();
    bool IsMet() const;
    bool Counts(const SceneObject& object) const;

    bool anyOf = false;
    // One that has an activator stands for its state. Without a list it goes by its own object.
    std::optional<std::vector<Ref<SceneObject>>> objects;
    bool whenHidden = false;
    std::vector<Ref<SceneObject>> targets;

    std::optional<std::int64_t> mUpdateFrame;
    bool mLastState = false;
};

} // namespace Vesk
