/*
 * Names the minimap's placement settings for the scene data and turns world points into places on
 * the image.
 */
#include "ui/maps/markers/DataMiniMap.h"

#include "platform/scene/Declare.h"
#include "ui/maps/MapTools.h"

namespace Vesk {

void DataMiniMap::Describe(Fields<DataMiniMap>& fields) {
    fields.Add("isStatic", &DataMiniMap::isStatic);
    fields.Add("fNorthAngle", &DataMiniMap::m_fNorthAngle);
    fields.Add("isRotatable", &DataMiniMap::isRotatable);
    fields.Add("offsetPos", &DataMiniMap::offsetPos);
    fields.Add("terrainSize", &DataMiniMap::terrainSize);
    fields.Add("sceneScaleRatio", &DataMiniMap::sceneScaleRatio);
    fields.Add("viewPortSize", &DataMiniMap::_viewPortSize);
    fields.Add("dwPlayerID", &DataMiniMap::dwPlayerID);
}

Vector3 DataMiniMap::ToMap(const Vector3& point) const {
    // Height is dropped. With an offset of (100, 50) and a ratio of (2, 2), a point at x 110 and z
    // 60 lands on (20, 20).
    return {(MapTools::FromAbove(point) - offsetPos) * sceneScaleRatio, 0};
}

} // namespace Vesk
