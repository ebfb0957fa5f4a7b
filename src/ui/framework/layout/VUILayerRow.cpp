/*
 * Builds one row of a layout from what scripts append and lines it up from left to right. Each
 * append goes through AddChild, which makes and binds the element, and then records it with its
 * margins; styles and depths are set afterwards. Nothing is placed until Readjust, which first
 * measures all elements, then sizes the row and places them around its centre.
 */
#include "ui/framework/layout/VUILayerRow.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Text.h"
#include "platform/widgets/text/UILabel.h"
#include "ui/framework/layout/VUILayout.h"
#include "ui/widgets/basic/VUISprite.h"
#include "ui/widgets/notices/timers/VUICountDownLbl.h"

namespace Vesk {

using namespace LayoutFlow;

namespace {

constexpr int kFontSize = 14;
constexpr Vector2 kLabelOutline{0.4f, 0.4f};
constexpr Vector2 kCountdownShadow{1.4f, 1.2f};

UILabel& Style(const VUIWidget& element, FontStyle style, UILabel::Effect effect,
               Vector2 distance) {
    UILabel& label = Require(element.Owner().Get<UILabel>());
    label.SetOverflow(UILabel::Overflow::ResizeFreely);
    label.SetFontSize(kFontSize);
    label.SetFontStyle(style);
    label.SetEffectStyle(effect);
    label.SetEffectDistance(distance);
    label.SetAlignment(TextAlignment::Left);
    label.SetDepth(VUILayout::NextDepth());
    return label;
}

} // namespace

VESK_LUA_COMPONENT(VUILayerRow, VUIWidget);

void VUILayerRow::Bind(LuaBinding<VUILayerRow>& bind) {
    bind.Method("GetIndex", [] { return 0; });
    bind.Method("AppendLabel", &VUILayerRow::AppendLabel);
    bind.Method("AppendCountdownLabel", &VUILayerRow::AppendCountdownLabel);
    bind.Method("AppendSprite", &VUILayerRow::AppendSprite);
    bind.Method("AppendPrefab", &VUILayerRow::AppendPrefab);
}

VUIWidget* VUILayerRow::Append(std::string_view kind, std::string_view path, Margin left,
                               Margin top) {
    VUIWidget* element = AddChild(kind, path);
    if (element != nullptr) {
        _widgets.push_back({element, left.value_or(0), top.value_or(0)});
    }
    return element;
}

VUIWidget& VUILayerRow::AppendLabel(std::string_view text, Margin left, Margin top) {
    VUIWidget& element = Require(Append("label", "lblTmp", left, top));
    Style(element, FontStyle::Normal, UILabel::Effect::Outline, kLabelOutline).SetText(text);
    return element;
}

VUIWidget& VUILayerRow::AppendCountdownLabel(std::string_view text, Margin left, Margin top) {
    auto& element = Require(Cast<VUICountDownLbl>(Append("countdownlabel", "lblTmp", left, top)));
    UILabel& label = Style(element, FontStyle::Bold, UILabel::Effect::Shadow, kCountdownShadow);
    if (const std::optional<float> seconds = Text::ParseFloat(text)) {
        element.StartCountDown(*seconds);
    } else {
        label.SetText(text);
    }
    return element;
}

VUIWidget& VUILayerRow::AppendSprite(std::string_view atlas, std::string_view sprite, Margin left,
                                     Margin top) {
    auto& element = Require(Cast<VUISprite>(Append("sprite", "imgTmp", left, top)));
    element.SetAtlas(atlas);
    element.SetSprite(sprite);
    element.SetDepth(VUILayout::NextDepth());
    // The snap takes the natural size of the sprite, so the atlas and sprite must be set before
    // it.
    element.SetSnap();
    return element;
}

VUIWidget* VUILayerRow::AppendPrefab(std::string_view path, Margin left, Margin top) {
    VUIWidget* element = Append("prefab", path, left, top);
    if (element == nullptr) {
        return nullptr;
    }
    // The depths of the direct children are shifted, not replaced, and by a rising amount, so
    // later ones gain more. The sum is taken as a double because it could overflow an int.
    for (SceneObject& child : element->Owner().Children()) {
        if (auto* part = child.Get<UIWidget>()) {
            part->SetDepth(Math::ToInt(double(part->Depth()) + VUILayout::NextDepth()));
        }
    }
    return element;
}

void VUILayerRow::Readjust() {
    // Elements that were destroyed since the last call left empty references, which must go before
    // the loops use them.
    std::erase_if(_widgets, [](const auto& item) { return !item.widget; });
    Length width = 0;
    Length height = 0;
    for (const auto& [element, left, top] : _widgets) {
        width += Length{left} + element->GetWidth();
        const Length reach = Length{top} + element->GetHeight();
        // The sign is kept but the magnitude decides: a reach of -30, from a top margin of -50 and
        // a height of 20, replaces one of 20.
        if (std::abs(reach) > std::abs(height)) {
            height = reach;
        }
    }
    Resize(*this, width, height);

    // With a 100 by 20 element at left 10, then a 40 by 30 one at left 6 and top 4, the row is 156
    // by 34. x starts at -78; the first lands at (-23, 7) and the second at (50, 0).
    Length x = -Half(width);
    for (const auto& [element, left, top] : _widgets) {
        x += Half(Length{left} + element->GetWidth());
        Place(*element, x, Half(height) - Half(Length{top} + element->GetHeight()));
        x += Half(element->GetWidth());
    }
}

} // namespace Vesk
