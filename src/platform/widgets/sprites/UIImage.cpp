/*
 * Places a picture inside a widget and has it meshed. A derived class supplies the source, which
 * is flipped, fitted to the local edges by PlaceOf and passed to MeshImage with the widget itself
 * as the style. DrawnEdges uses the same PlaceOf, so the edges it reports match what is drawn.
 */
#include "platform/widgets/sprites/UIImage.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(UIImage, UIWidget);

void UIImage::Describe(Fields<UIImage>& fields) {
    // The members belong to a private base, so their pointers are cast to pointers into UIImage
    // here, where that base is accessible.
    const auto add = [&]<typename Value>(std::string_view name, Value ImageStyle::*member) {
        fields.Add(name, static_cast<Value UIImage::*>(member));
    };
    add("type", &ImageStyle::type);
    add("flip", &ImageStyle::flip);
    add("fillDirection", &ImageStyle::fillDirection);
    add("fillAmount", &ImageStyle::fillAmount);
    add("invert", &ImageStyle::invert);
    add("fillCenter", &ImageStyle::fillCenter);
    add("centerType", &ImageStyle::center);
    add("leftType", &ImageStyle::left);
    add("rightType", &ImageStyle::right);
    add("bottomType", &ImageStyle::bottom);
    add("topType", &ImageStyle::top);
}

void UIImage::SetFillAmount(float amount) {
    Change(fillAmount, Math::Clamp01(amount));
}

UIMargins UIImage::Border() const {
    const std::optional<ImageSource> source = Source();
    return source ? source->border : UIMargins{};
}

std::optional<ImageSource> UIImage::FlippedSource() const {
    const std::optional<ImageSource> source = Source();
    return source ? std::optional(source->Flipped(flip)) : std::nullopt;
}

bool UIImage::HasNaturalSize() const {
    // A sliced or advanced picture without borders is stretched whole, so it counts as a simple
    // one.
    return type == ImageType::Simple || type == ImageType::Filled ||
           (type != ImageType::Tiled && Border().IsZero());
}

UIEdges UIImage::DrawnEdges() const {
    const std::optional<ImageSource> source = FlippedSource();
    return source ? PlaceOf(*source) : UIWidget::DrawnEdges();
}

UIEdges UIImage::PlaceOf(const ImageSource& source) const {
    const UIEdges edges = LocalEdges();
    // Padding stretches with a picture that is stretched whole.
    const bool whole = HasNaturalSize();
    // A picture 80 wide with padding of 10 on both sides is 100 in all. In a widget 200 wide the
    // stretch is 2, and the picture covers 160 between paddings of 20. The lower bound avoids
    // dividing by zero.
    const Vector2 stretch =
        whole ? LocalSize() / glm::max(source.PaddedSize(), Math::kEpsilon) : Vector2{1, 1};
    const UIMargins& padding = source.padding;
    const Vector2 low = edges.Min() + Vector2{padding.left, padding.bottom} * stretch;
    const Vector2 high = edges.Max() - Vector2{padding.right, padding.top} * stretch;

    // The draw region shortens only the middle of a sliced picture.
    const Vector2 border = whole ? Vector2{0, 0} : glm::min(source.border.Total(), high - low);
    // The border was limited to the place, so this cannot go negative on that account. With a
    // place 100 wide, borders of 20 and a region from 0 to 0.5, the result is 20 + 80 * 0.5 = 60
    // wide.
    const Vector2 middle = high - low - border;
    return UIEdges::Between(low + middle * DrawRegion().Min(),
                            low + border + middle * DrawRegion().Max());
}

void UIImage::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    // The unflipped source will do, since flipping swaps the paddings but keeps their total.
    if (const std::optional<ImageSource> source = Source(); source && HasNaturalSize()) {
        const Vector2 size = source->PaddedSize();
        SetSize(Math::RoundToInt(size.x), Math::RoundToInt(size.y));
    }
}

void UIImage::OnFill(UIGeometry& geometry) {
    if (const std::optional<ImageSource> source = FlippedSource()) {
        MeshImage(geometry, PlaceOf(*source), *source, *this, OpaqueColor().ToBytes());
    }
}

} // namespace Vesk
