/*
 * Projects a world point to the screen, moves the origin to the centre and scales pixels to
 * interface units.
 */
#include "hud/HudProjection.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/core/UIRoot.h"
#include "ui/framework/VUIManager.h"

namespace Vesk {
namespace {

float UnitsPerPixel(float pixelHeight) {
    const SceneObject* object = VUIManager::GetRoot();
    const UIRoot* root = object != nullptr ? object->Get<UIRoot>() : nullptr;
    // Without a root, or with an empty picture, one unit counts as one pixel, which also avoids
    // dividing by zero.
    if (root == nullptr || pixelHeight <= 0) {
        return 1;
    }
    return static_cast<float>(root->ActiveHeight()) / pixelHeight;
}

} // namespace

Vector3 ConvertToUIPosition(const Camera& camera, const Vector3& point) {
    const Rect area = camera.PixelArea();
    const Vector3 centre{area.width / 2, area.height / 2, 0};
    // With a root 720 high and a picture of 1920 by 1080, pixel x 1500 becomes (1500 - 960) * 720
    // / 1080 = 360.
    return (camera.WorldToScreenPoint(point) - centre) * UnitsPerPixel(area.height);
}

} // namespace Vesk
