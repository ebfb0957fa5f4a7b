#pragma once

#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/sprites/ImageMesher.h"

#include <optional>

namespace Vesk {

// What sprites and textures share: the ways to spread a picture over a rectangle. An image whose
// colour is exactly black is drawn in grey.
class UIImage : public UIWidget, private ImageStyle {
public:
    static void Describe(Fields<UIImage>& fields);

    ImageType Type() const { return ImageStyle::type; }
    void SetType(ImageType type) { Change(ImageStyle::type, type); }
    ImageFlip Flip() const { return ImageStyle::flip; }
    void SetFlip(ImageFlip flip) { Change(ImageStyle::flip, flip); }
    FillDirection GetFillDirection() const { return ImageStyle::fillDirection; }
    void SetFillDirection(FillDirection direction) { Change(ImageStyle::fillDirection, direction); }
    float FillAmount() const { return ImageStyle::fillAmount; }
    // Kept between 0 and 1.
    void SetFillAmount(float amount);
    bool IsInverted() const { return ImageStyle::invert; }
    void SetInverted(bool invert) { Change(ImageStyle::invert, invert); }

    // In interface units; zero without a picture.
    UIMargins Border() const;
    UIEdges DrawnEdges() const override;
    // Sliced, tiled and advanced images have no natural size, and keep theirs.
    void MakePixelPerfect() override;

protected:
    // None when there is nothing to show.
    virtual std::optional<ImageSource> Source() const = 0;

    void OnFill(UIGeometry& geometry) override;

private:
    std::optional<ImageSource> FlippedSource() const;
    UIEdges PlaceOf(const ImageSource& source) const;
    bool HasNaturalSize() const;
};

} // namespace Vesk
