/*
 * Each frame compares the render queue of a material with that of a widget's draw call and raises
 * the material when it is not already above. With runOnlyOnce the component switches itself off
 * after the first frame that gets to the end of OnFrame.
 */
#include "ui/toolkit/models/VUIRenderQueue.h"

#include "platform/base/Log.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/drawing/UIDrawCall.h"

namespace Vesk {

VESK_COMPONENT(VUIRenderQueue, Component);
VESK_COMPONENT(VUIRoleModelManager, Component);

void VUIRenderQueue::Describe(Fields<VUIRenderQueue>& fields) {
    fields.Add("widget", &VUIRenderQueue::widget);
    fields.Add("runOnlyOnce", &VUIRenderQueue::runOnlyOnce);
    fields.Add("rendererQOffset", &VUIRenderQueue::rendererQOffset);
    fields.Add("dwDefaultQ", &VUIRenderQueue::_dwDefaultQ);
}

void VUIRenderQueue::OnFrame() {
    const auto* renderer = Owner().GetInTree<Renderer>();
    Material* material = renderer ? renderer->SharedMaterial().get() : nullptr;
    if (!widget) {
        widget = Owner().GetInParents<UIWidget>();
    }

    if (!widget) {
        Log::Warning("************** null");
        if (material) {
            material->SetQueue(_dwDefaultQ);
        }
    } else if (const UIDrawCall* call = widget->DrawCall(); call && material) {
        // Draw call queue 3000 and offset 100 lift a material from 2000 to 3100; on later frames
        // 3000 is below 3100, so the offset is not added again. The sum is taken in double, where
        // it cannot overflow.
        const int lifted = Math::ToInt(static_cast<double>(call->RenderQueue()) + rendererQOffset);
        if (call->RenderQueue() >= material->Queue() && lifted >= 1) {
            material->SetQueue(lifted);
        }
    } else if (!std::exchange(_hasWaited, true)) {
        return; // a new widget gets its draw call only at the end of its first frame
    }

    if (runOnlyOnce) {
        SetEnabled(false);
    }
}

} // namespace Vesk
