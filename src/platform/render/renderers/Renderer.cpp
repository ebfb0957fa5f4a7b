/*
 * Holds what all renderers share: materials, a global roster of the enabled ones, and visibility.
 * Each renderer remembers its slot in the roster, so it can leave without a search. Through a
 * frame MarkSeen sets marks; UpdateVisibility then compares them with the last known state, clears
 * them and tells listeners of the changes.
 */
#include "platform/render/renderers/Renderer.h"

#include "platform/render/RenderListeners.h"
#include "platform/render/materials/Material.h"
#include "platform/scene/Declare.h"

#include <algorithm>

namespace Vesk {
namespace {

std::vector<Renderer*> roster;
std::uint64_t lastSerial = 0;

} // namespace

VESK_COMPONENT(Renderer, Component);

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("materials", &Renderer::_materials);
    fields.Add("castShadows", &Renderer::_castShadows);
    fields.Add("receiveShadows", &Renderer::_receiveShadows);
    fields.Add("sortingOrder", &Renderer::_sortingOrder);
    fields.Add("lightmapIndex", &Renderer::_lightmapIndex);
    fields.Add("lightmapTiling", &Renderer::_lightmapTiling);
}

std::span<Renderer* const> Renderer::All() {
    return roster;
}

const std::shared_ptr<Material>& Renderer::SharedMaterial(int slot) const {
    // Gives a missing slot something lasting to refer to, since the result is a reference.
    static const std::shared_ptr<Material> kNone;
    return slot >= 0 && slot < std::ssize(_materials) ? _materials[slot] : kNone;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) {
        _materials.emplace_back();
    }
    _materials.front() = std::move(material);
}

const Renderer::Materials& Renderer::GetMaterials() {
    for (std::shared_ptr<Material>& material : _materials) {
        MakePrivate(material);
    }
    return _materials;
}

const std::shared_ptr<Material>& Renderer::GetMaterial(int slot) {
    // Also rules out a slot that is out of range, which makes the indexing below valid.
    if (SharedMaterial(slot)) {
        MakePrivate(_materials[slot]);
    }
    return SharedMaterial(slot);
}

// `_copies` remembers which materials this renderer cloned, so asking again returns the same copy.
// Two slots sharing one material get a clone each. The pointers are weak so that a dropped copy
// can die; expired entries go when the next clone is made.
void Renderer::MakePrivate(std::shared_ptr<Material>& material) {
    const auto isIt = [&](const std::weak_ptr<Material>& copy) { return copy.lock() == material; };
    if (!material || std::ranges::any_of(_copies, isIt)) {
        return;
    }
    material = material->Clone();
    std::erase_if(_copies, [](const std::weak_ptr<Material>& copy) { return copy.expired(); });
    _copies.push_back(material);
}

void Renderer::SetLightmap(int index, Vector4 tiling) {
    _lightmapIndex = index;
    _lightmapTiling = tiling;
}

void Renderer::UpdateVisibility() {
    // Gathered first, since listeners may change the roster.
    static std::vector<Renderer*> changed;
    changed.clear();
    for (Renderer* renderer : roster) {
        if (std::exchange(renderer->_wasSeen, false) != renderer->_isVisible) {
            changed.push_back(renderer);
        }
    }
    for (Renderer* renderer : changed) {
        // A listener called earlier in this loop may have disabled this renderer, which already
        // made it invisible. Without the IsRunning check it would be turned visible again.
        renderer->SetVisible(renderer->IsRunning() && !renderer->_isVisible);
    }
}

void Renderer::SetVisible(bool visible) {
    // The state changes before listeners hear of it, so IsVisible already gives the new answer
    // inside their calls.
    if (std::exchange(_isVisible, visible) == visible) {
        return;
    }
    Owner().Dispatch<VisibilityListener>([visible](VisibilityListener& listener) {
        if (visible) {
            listener.OnBecameVisible();
        } else {
            listener.OnBecameInvisible();
        }
    });
}

void Renderer::OnEnable() {
    _serial = ++lastSerial;
    _rosterSlot = roster.size();
    roster.push_back(this);
}

void Renderer::OnDisable() {
    // A subclass's OnEnable may have failed before it came here.
    if (_rosterSlot < roster.size() && roster[_rosterSlot] == this) {
        // The last renderer fills the gap, which is why the roster has no order. Removing B from
        // A, B, C, D leaves A, D, C, and D's slot becomes 1.
        roster[_rosterSlot] = roster.back();
        roster[_rosterSlot]->_rosterSlot = _rosterSlot;
        roster.pop_back();
    }
    // A mark left from this frame would otherwise count after the renderer is enabled again.
    _wasSeen = false;
    SetVisible(false);
}

} // namespace Vesk
