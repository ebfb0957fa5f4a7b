/*
 * Wakes a widget's model object and passes a draw call's queue on to the materials of its
 * renderers. RebuildMaterials must run before SetRenderQueue, which reaches just the materials
 * gathered last.
 */
#include "platform/widgets/drawing/UIParticleData.h"

#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/core/UIWidget.h"

namespace Vesk {

UIParticleData::UIParticleData(const UIWidget& widget)
    : mGameObject(widget.modelGameObject()), mIsLayerChanglable(widget.IsLayerChanglable()) {
    SetActive(true);
}

void UIParticleData::RebuildMaterials() {
    newMats.clear();
    // An object whose queue may not be changed, or that is gone, leaves the list empty, and
    // SetRenderQueue then changes nothing.
    if (!mIsLayerChanglable || !mGameObject) {
        return;
    }
    for (Renderer* renderer : mGameObject->GetAllInTree<Renderer>()) {
        for (const std::shared_ptr<Material>& material : renderer->GetMaterials()) {
            if (material) {
                // A material that several renderers share is listed once for each, which merely
                // sets the same queue again.
                newMats.push_back(material);
            }
        }
    }
}

int UIParticleData::SetRenderQueue(int start) {
    for (const std::shared_ptr<Material>& material : newMats) {
        material->SetQueue(start);
    }
    return 1;
}

void UIParticleData::SetLayer(int layer) {
    if (mGameObject) {
        mGameObject->ForEachInTree([layer](SceneObject& object) { object.SetLayer(layer); });
    }
}

void UIParticleData::SetActive(bool active) {
    if (mGameObject) {
        mGameObject->SetActive(active);
    }
}

} // namespace Vesk
