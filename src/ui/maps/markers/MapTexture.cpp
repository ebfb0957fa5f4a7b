/*
 * Holds the minimap image's widget and the size that the map's scale is worked out from.
 */
#include "ui/maps/markers/MapTexture.h"

#include "platform/scene/Declare.h"
#include "platform/widgets/sprites/UITexture.h"

namespace Vesk {

void MapTexture::Describe(Fields<MapTexture>& fields) {
    fields.Add("mapImgObject", &MapTexture::mapImgObject);
    fields.Add("mapContainer", &MapTexture::mapContainer);
}

void MapTexture::Init() {
    // Without an image object the size stays at zero.
    _texture = mapImgObject ? mapImgObject->Get<UITexture>() : nullptr;
    if (_texture) {
        _imgSize = _texture->LocalSize();
    }
}

void MapTexture::SetHeigh(int height, float aspect) {
    if (_texture) {
        _texture->SetAspect(UIWidget::AspectMode::BasedOnHeight, aspect);
        _texture->SetHeight(height);
        // Measured again last, because the width has changed along with the height.
        _imgSize = _texture->LocalSize();
    }
}

} // namespace Vesk
