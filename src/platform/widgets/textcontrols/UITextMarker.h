#pragma once

#include "platform/widgets/core/UIWidget.h"

namespace Vesk {

// Plain rectangles over a label: an input field's caret, or its selection box.
class UITextMarker : public UIWidget {
public:
    void SetTexture(std::shared_ptr<Texture> texture) { Change(_texture, std::move(texture)); }
    // In its object's space.
    void SetBoxes(std::vector<UIEdges> boxes) { Change(_boxes, std::move(boxes)); }

    UISurface Surface() const override { return {nullptr, _texture, nullptr}; }

protected:
    void OnFill(UIGeometry& geometry) override;

private:
    std::shared_ptr<Texture> _texture;
    std::vector<UIEdges> _boxes;
};

} // namespace Vesk
