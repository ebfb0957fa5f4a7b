/*
 * Registers the component's three fields by name; MapLayout picks the component up from the
 * children of MapTrans generators.
 */
#include "tools/maps/EntityMapTrans.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(EntityMapTrans, Component);

void EntityMapTrans::Describe(Fields<EntityMapTrans>& fields) {
    fields.Add("radius", &EntityMapTrans::radius);
    fields.Add("dwDestMapID", &EntityMapTrans::dwDestMapID);
    fields.Add("dPos", &EntityMapTrans::dPos);
}

} // namespace Vesk
