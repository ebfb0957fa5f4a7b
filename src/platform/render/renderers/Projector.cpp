/*
 * Tracks the enabled projectors in order of enabling, as pointers it does not own. Enabling or
 * disabling one changes the list, so a span from All must not be held across either.
 */
#include "platform/render/renderers/Projector.h"

#include "platform/render/materials/Material.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

std::vector<Projector*> running;

} // namespace

VESK_COMPONENT(Projector, Lens);

void Projector::Describe(Fields<Projector>& fields) {
    fields.Add("material", &Projector::_material);
    fields.Add("ignoreLayers", &Projector::_ignoreLayers);
}

std::span<Projector* const> Projector::All() {
    return running;
}

void Projector::OnEnable() {
    running.push_back(this);
}

void Projector::OnDisable() {
    std::erase(running, this);
}

} // namespace Vesk
