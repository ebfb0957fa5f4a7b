/*
 * Keeps the running animations in one list, steps them in order on each frame and then drops the
 * finished ones. Stopping only marks an entry, which stays listed until the erase at the end of
 * OnFrame.
 */
#include "actors/tweens/MoveController.h"

#include "platform/base/Log.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(MoveController, Component);

void MoveController::DoFlyEffect(SceneObject* target, FlyDescription hashDate) {
    if (target == nullptr) {
        Log::Error("unexpected erroe: operate target is null");
    } else if (hashDate.IsEmpty()) {
        Log::Error("unexpected erroe: hashDate is null");
    } else {
        targetList.push_back(std::make_unique<TargetObj>(*target, std::move(hashDate)));
    }
}

void MoveController::DoStopMove(const SceneObject& target) {
    for (const auto& animation : targetList) {
        // Finished entries may still be listed here, so they are passed over, and a repeated call
        // stops the next oldest.
        if (!animation->IsFinish() && animation->Animates(target)) {
            animation->Stop();
            return;
        }
    }
}

void MoveController::OnFrame() {
    // By index, and only those there are now: a callback may start more.
    for (std::size_t i = 0, count = targetList.size(); i < count; ++i) {
        targetList[i]->Update();
    }
    std::erase_if(targetList, [](const auto& animation) { return animation->IsFinish(); });
}

} // namespace Vesk
