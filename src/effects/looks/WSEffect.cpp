/*
 * Swaps the skinned mesh's shared material for a given time and then returns to the `normal` one.
 * The control only passes the call on to the effects in its tree, and each of them counts down by
 * itself in OnAfterFrame.
 */
#include "effects/looks/WSEffect.h"

#include "platform/base/Clock.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(WSEffect, Component);
VESK_COMPONENT(WSEffectControl, Component);

void WSEffect::Describe(Fields<WSEffect>& fields) {
    fields.Add("materials", &WSEffect::_materials);
}

void WSEffect::ChangeMaterialType(WSEffectType type, float time) {
    _isChanged = true;
    // A new call replaces the time left rather than adding to it.
    _mInterval = time;
    Show(type);
}

void WSEffect::OnAfterFrame() {
    if (!_isChanged) {
        return;
    }
    _mInterval -= Clock::Delta();
    if (_mInterval < 0) {
        _isChanged = false;
        Show(WSEffectType::normal);
    }
}

void WSEffect::Show(WSEffectType type) const {
    const std::size_t index = type == WSEffectType::attack ? 1 : 0;
    auto* skin = Owner().Get<SkinnedMeshRenderer>();
    // With no skin, or no material in that slot, the look stays as it was while the countdown
    // still runs.
    if (skin != nullptr && index < _materials.size()) {
        skin->SetSharedMaterial(_materials[index]);
    }
}

void WSEffectControl::ChangeWSEffectType(WSEffectType dwType, float time) {
    for (WSEffect* effect : Owner().GetAllInTree<WSEffect>()) {
        effect->ChangeMaterialType(dwType, time);
    }
}

} // namespace Vesk
