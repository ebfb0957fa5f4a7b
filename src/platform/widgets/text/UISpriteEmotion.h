#pragma once

#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/sprites/UIAtlas.h"

#include <vector>

namespace Vesk {

// Draws the symbols of a label whose own texture, being a dynamic font's, cannot show them.
class UISpriteEmotion : public UIWidget {
public:
    static void Describe(Fields<UISpriteEmotion>& fields);

    // Only the first call has an effect.
    void Init(const std::shared_ptr<UIAtlas>& atlas);
    const std::shared_ptr<UIAtlas>& atlas() const { return mAtlas; }
    void SetAtlas(std::shared_ptr<UIAtlas> atlas) { Change(mAtlas, std::move(atlas)); }

    void clear();
    void addData(const UIEdges& place, const UIEdges& uv, ColorBytes color);
    // Moves the corners from that one on.
    void ApplyOffset(Vector2 offset, std::size_t start = 0);

    UISurface Surface() const override;

protected:
    void OnFill(UIGeometry& geometry) override;

private:
    // A symbol's quad, but for its corners.
    struct SpriteEmoUVS {
        UIEdges uv;
        ColorBytes color;
    };

    std::shared_ptr<UIAtlas> mAtlas;
    bool bInit = false;
    std::vector<SpriteEmoUVS> _vuc;
    std::vector<Vector2> _verts; // four for each record
};

} // namespace Vesk
