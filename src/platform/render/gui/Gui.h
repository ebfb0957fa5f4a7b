#pragma once

#include "platform/math/Rect.h"

#include <memory>
#include <string_view>

namespace Vesk {

class Texture;

// A plain interface for developers, drawn at once from Component::OnGui over the finished frame.
// Areas are in pixels from the screen's top left.
namespace Gui {

// A dark panel with a title.
void Box(Rect area, std::string_view title);
void Label(Rect area, std::string_view text);
// True in the frame in which a press that began on it is released on it.
bool Button(Rect area, std::string_view text);
void Picture(Rect area, std::shared_ptr<Texture> texture);

} // namespace Gui
} // namespace Vesk
