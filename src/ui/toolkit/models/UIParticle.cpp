/*
 * Ties a 3D object to a widget: it is switched on and off with the widget and takes the widget's
 * position at each anchoring.
 */
#include "ui/toolkit/models/UIParticle.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(UIParticle, UIWidget);

void UIParticle::Describe(Fields<UIParticle>& fields) {
    fields.Add("mModel", &UIParticle::mModel);
}

SceneObject* UIParticle::modelGameObject() const {
    return mModel.Get();
}

void UIParticle::SetModelGameObject(SceneObject* model) {
    // Leaves the panel while the old model is still set. That model is neither hidden nor
    // destroyed.
    RemoveFromPanel();
    mModel = model;
}

void UIParticle::OnEnable() {
    UIWidget::OnEnable();
    if (mModel) {
        mModel->SetActive(true);
    }
}

void UIParticle::OnDisable() {
    UIWidget::OnDisable();
    if (mModel) {
        mModel->SetActive(false);
    }
}

void UIParticle::OnAnchor() {
    UIWidget::OnAnchor();
    if (mModel) {
        mModel->SetPosition(Owner().Position());
    }
}

} // namespace Vesk
