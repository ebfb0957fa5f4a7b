/*
 * Shows a run of textures on a fixed row of markers and turns it one step at a time. The textures
 * have to be added before InitList, which makes one item per marker and paints them. Move shifts
 * the selected index, rotates the items, starts their slides and repaints; it does nothing until
 * the counts of finished slides show that the last move is over. m_itemDataList records which
 * texture each item shows, for SetGrayIndex to read.
 */
#include "ui/toolkit/lists/CustomCircleList.h"

#include "host/tables/Util.h"
#include "platform/render/effects/Highlighter.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/tweens/TransformTween.h"
#include "platform/widgets/tweens/ValueTweens.h"

#include <algorithm>

namespace Vesk {

namespace {

constexpr Color kOutline = Color::FromBytes(78, 221, 253);
constexpr float kFlashesPerSecond = 1;

Material& MaterialOf(const SceneObject& item) {
    return Require(Require(item.Get<Renderer>()).GetMaterial().get());
}

} // namespace

VESK_COMPONENT(CustomCircleList, Component);

void CustomCircleList::Describe(Fields<CustomCircleList>& fields) {
    fields.Add("duration", &CustomCircleList::duration);
    fields.Add("posList", &CustomCircleList::m_posList);
    fields.Add("itemObj", &CustomCircleList::m_itemObj);
    fields.Add("selectedPosIndex", &CustomCircleList::m_selectedPosIndex);
}

void CustomCircleList::AddTexture(std::shared_ptr<Texture2D> texture) {
    m_textureList.push_back(std::move(texture));
}

// Wraps at the ends: with 5 textures, -1 becomes 4 and 5 becomes 0. It is no remainder, so 7 also
// becomes 0.
void CustomCircleList::SetSelectedIndex(int index) {
    const int count = static_cast<int>(m_textureList.size());
    if (index < 0) {
        m_curSelectedIndex = count - 1;
    } else {
        m_curSelectedIndex = index < count ? index : 0;
    }
}

void CustomCircleList::InitList() {
    // Scripts rely on this: a second call leaves the first set standing, and lets its slides end
    // the move under way.
    Items& items = m_itemList.emplace();
    for (const Ref<SceneObject>& marker : m_posList) {
        // The size is read before the new item goes in, so the names run from item0.
        items.emplace_back(&MakeItem(*marker, items.size()));
        if (auto* renderer = marker->Get<Renderer>()) {
            // A marker just lends its place, so its own picture is hidden behind the item's.
            renderer->SetEnabled(false);
        }
    }
    UpdateTextureBySelectedIndex(m_curSelectedIndex);
}

SceneObject& CustomCircleList::MakeItem(const SceneObject& marker, std::size_t number) const {
    SceneObject& item = m_itemObj->Instantiate(&Owner());
    item.SetName(fmt::format("item{0}", number));
    // The pose is copied in local terms, so it matches when the marker hangs under this object as
    // the item does.
    item.SetLocalPosition(marker.LocalPosition());
    item.SetLocalRotation(marker.LocalRotation());
    item.SetLocalScale(marker.LocalScale());
    Util::SetObjectLayer(item, HLayerMask::UIRole);
    return item;
}

CustomCircleList::Items& CustomCircleList::RequireItems() {
    if (!m_itemList) {
        throw Error("the carousel has no items before InitList");
    }
    return *m_itemList;
}

void CustomCircleList::UpdateTextureBySelectedIndex(int index) {
    // The argument is only checked; the layout itself comes from m_curSelectedIndex, which both
    // callers here pass. With no textures the check always fails and nothing is painted.
    if (index < 0 || index >= std::ssize(m_textureList)) {
        return;
    }
    m_itemDataList = GetDataIndexList();
    for (const auto& [itemIndex, dataIndex] : m_itemDataList) {
        MaterialOf(*RequireItems()[itemIndex]).SetMainTexture(m_textureList[dataIndex]);
    }
    SetSelectedEffect();
}

// Counted from the far end, so the selected texture and the outline meet only at a middle marker.
std::vector<CustomCircleList::ItemInfo> CustomCircleList::GetDataIndexList() {
    const std::int64_t textures = std::ssize(m_textureList);
    // With 10 textures, 5 markers, m_selectedPosIndex 3 and texture 4 selected, the start is 4 - 5
    // + 3 = 2. The items show 2 to 6, with 4 in the middle.
    const std::int64_t start = m_curSelectedIndex - std::ssize(m_posList) + m_selectedPosIndex;
    std::vector<ItemInfo> list;
    for (int item = 0; item < std::ssize(RequireItems()); ++item) {
        const std::int64_t index = start + item;
        // One lap beyond either end is allowed, which the remainder below folds back: of 10
        // textures, -2 becomes 8 and 11 becomes 1.
        if (index < -textures || index >= 2 * textures) {
            throw Error("{} textures are too few for the carousel", textures);
        }
        list.push_back({item, static_cast<int>((index + textures) % textures)});
    }
    return list;
}

void CustomCircleList::SetSelectedEffect() {
    int position = 0;
    for (const Ref<SceneObject>& item : RequireItems()) {
        auto& outline = item->GetOrAdd<Highlighter>();
        // Positions count from one here, so a m_selectedPosIndex of 0 outlines nothing.
        if (++position == m_selectedPosIndex) {
            outline.StartFlashing(kOutline, kOutline.WithAlpha(0.5f), kFlashesPerSecond);
        } else {
            outline.StopFlashing();
        }
    }
}

void CustomCircleList::SetGrayIndex(int index) {
    for (const auto& [itemIndex, dataIndex] : m_itemDataList) {
        // Goes by the texture an item shows, not by its place in the row: textures before the
        // index get 0, the rest 1.
        MaterialOf(*RequireItems()[itemIndex]).SetFloat("_GrayFloat", dataIndex < index ? 0 : 1);
    }
}

bool CustomCircleList::IsTweening() const {
    // One item jumps to the other end without a tween, so five items wait for four slides of each
    // kind.
    const auto slides = (m_itemList ? std::ssize(*m_itemList) : 0) - 1;
    return transFinishedCount < slides || scaleFinishedCount < slides;
}

void CustomCircleList::Move(bool forward) {
    Items& items = RequireItems();
    // A request during a move is dropped, not queued.
    if (IsTweening()) {
        return;
    }
    transFinishedCount = 0;
    scaleFinishedCount = 0;
    SetSelectedIndex(m_curSelectedIndex + (forward ? 1 : -1));
    // An empty list has to stop here, since begin() + 1 would lie beyond its end.
    if (items.empty()) {
        throw Error("the carousel has no markers");
    }

    // The item that leaves one end enters at the other at once.
    std::ranges::rotate(items, forward ? items.begin() + 1 : items.end() - 1);
    // Forward turns items A B C into B C A: A jumps to the last marker, while B and C slide one
    // marker towards the first. Backward gives C A B, with C at the first marker.
    const std::size_t entering = forward ? items.size() - 1 : 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i == entering) {
            items[i]->SetLocalPosition(m_posList[i]->LocalPosition());
        } else {
            Slide(*items[i], *m_posList[i], forward);
        }
    }
    // The index and the items have shifted by one together, so the sliding items keep their
    // textures and the entering one gets the new texture.
    UpdateTextureBySelectedIndex(m_curSelectedIndex);
}

// Starts two tweens of equal duration, each with its own finish callback, which is why IsTweening
// looks at two counts.
void CustomCircleList::Slide(SceneObject& item, SceneObject& marker, bool forward) {
    using enum UITween::Easing;
    const auto follow = [](UITween& tween, UITween::Easing easing, float delay) {
        tween.SetEasing(easing);
        tween.SetDelay(delay);
    };
    // Tweens that came with the item keep their delays.
    const float poseDelay = item.GetOrAdd<TransformTween>().Delay();
    const float scaleDelay = item.GetOrAdd<ScaleTween>().Delay();
    // The item itself is the starting pose, so the slide begins wherever it now stands.
    UITween& pose = TransformTween::Begin(item, duration, &item, &marker);
    follow(pose, forward ? EaseOut : EaseIn, poseDelay);
    pose.onFinished.Add(*this, &CustomCircleList::TransformFinished);
    UITween& scale = ScaleTween::Begin(item, duration, marker.LocalScale());
    follow(scale, EaseIn, scaleDelay);
    scale.onFinished.Add(*this, &CustomCircleList::ScaleFinished);
}

} // namespace Vesk
