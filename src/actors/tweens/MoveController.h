#pragma once

#include "actors/tweens/TargetObj.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace Vesk {

// Runs the fly animations, oldest first: of two on one object, the later one wins.
class MoveController final : public Component {
public:
    // Logs an error and starts nothing without a target, or for an empty description.
    void DoFlyEffect(SceneObject* target, FlyDescription hashDate);
    // Stops the oldest animation of that object, and calls nothing.
    void DoStopMove(const SceneObject& target);

protected:
    void OnFrame() override;

private:
    std::vector<std::unique_ptr<TargetObj>> targetList;
};

} // namespace Vesk
