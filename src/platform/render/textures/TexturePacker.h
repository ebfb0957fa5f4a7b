#pragma once

#include "platform/math/Rect.h"
#include "platform/render/textures/Texture2D.h"

namespace Vesk {

// Replaces the atlas's pixels by the textures side by side, and gives where each lies, in texture
// coordinates. The atlas grows up to `maxSize` a side; beyond that the textures shrink.
std::vector<Rect> PackTextures(Texture2D& atlas,
                               std::span<const std::shared_ptr<Texture2D>> textures, int padding,
                               int maxSize = 2048);

} // namespace Vesk
