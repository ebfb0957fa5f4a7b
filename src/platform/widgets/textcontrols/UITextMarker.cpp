/*
 * Draws each stored box as one quad in the widget's opaque colour, with texture coordinates from 0
 * to 1.
 */
#include "platform/widgets/textcontrols/UITextMarker.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(UITextMarker, UIWidget);

void UITextMarker::OnFill(UIGeometry& geometry) {
    for (const UIEdges& box : _boxes) {
        AddQuad(geometry, box, {0, 0, 1, 1}, OpaqueColor().ToBytes());
    }
}

} // namespace Vesk
