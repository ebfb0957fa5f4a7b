/*
 * Collects coloured quads and turns them into atlas geometry. addData appends one record and its
 * four corners, so the corners of record n start at index 4n, and OnFill walks both lists in step
 * on that footing. Without an atlas nothing is filled, though the collected quads stay.
 */
#include "platform/widgets/text/UISpriteEmotion.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(UISpriteEmotion, UIWidget);

void UISpriteEmotion::Describe(Fields<UISpriteEmotion>& fields) {
    fields.Add("atlas", &UISpriteEmotion::mAtlas);
}

void UISpriteEmotion::Init(const std::shared_ptr<UIAtlas>& atlas) {
    if (!std::exchange(bInit, true)) {
        SetAtlas(atlas);
    }
}

void UISpriteEmotion::clear() {
    if (!_vuc.empty()) {
        _vuc.clear();
        _verts.clear();
        MarkAsChanged();
    }
}

void UISpriteEmotion::addData(const UIEdges& place, const UIEdges& uv, ColorBytes color) {
    _vuc.push_back({uv, color});
    for (const Vector3& corner : CornersOf(place)) {
        _verts.emplace_back(corner);
    }
    MarkAsChanged();
}

void UISpriteEmotion::ApplyOffset(Vector2 offset, std::size_t start) {
    // `start` counts corners, not records: 8 leaves the first two quads where they are, and a
    // start past the end moves nothing.
    for (std::size_t i = start; i < _verts.size(); ++i) {
        _verts[i] += offset;
        MarkAsChanged();
    }
}

UISurface UISpriteEmotion::Surface() const {
    return mAtlas ? mAtlas->Surface() : UISurface{};
}

void UISpriteEmotion::OnFill(UIGeometry& geometry) {
    if (!mAtlas) {
        return;
    }
    auto corner = _verts.begin();
    for (const SpriteEmoUVS& record : _vuc) {
        for (const Vector3& uv : CornersOf(record.uv)) {
            geometry.push_back({*corner++, Vector2(uv), record.color});
        }
    }
}

} // namespace Vesk
