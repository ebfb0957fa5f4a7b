#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <optional>

namespace Vesk {

class Texture2D;

// A carousel: one 3D item stands at each marker, and the textures rotate through the items so that
// the selected one stays at one marker.
class CustomCircleList : public Component {
public:
    static void Describe(Fields<CustomCircleList>& fields);

    // Neither these nor a new selection show before the next refresh.
    void AddTexture(std::shared_ptr<Texture2D> texture);
    void Clear() { m_textureList.clear(); }
    int SelectedIndex() const { return m_curSelectedIndex; }
    // Any index before the first gives the last, and any after the last the first.
    void SetSelectedIndex(int index);

    // Makes a new set of items. An earlier set stays where it stands, and is no longer driven.
    void InitList();
    // Shows the present selection, unless the index names no texture.
    void UpdateTextureBySelectedIndex(int index);
    // Greys the items that show that texture or a later one. The grey stays with the items.
    void SetGrayIndex(int index);

    // Dropped while a move is under way.
    void MoveForward() { Move(true); }
    void MoveBackward() { Move(false); }
    // Until each item that slid has reported back, even after a new InitList.
    bool IsTweening() const;

private:
    using Items = std::vector<Ref<SceneObject>>;

    static constexpr int kNoMove = 100000;

    struct ItemInfo {
        int itemIndex;
        int dataIndex;
    };

    Items& RequireItems();
    SceneObject& MakeItem(const SceneObject& marker, std::size_t number) const;
    std::vector<ItemInfo> GetDataIndexList();
    void SetSelectedEffect();
    void Move(bool forward);
    void Slide(SceneObject& item, SceneObject& marker, bool forward);
    void TransformFinished() { ++transFinishedCount; }
    void ScaleFinished() { ++scaleFinishedCount; }

    float duration = 0.5f;
    Items m_posList;
    TemplateRef m_itemObj;
    int m_selectedPosIndex = 0; // counted from 1

    std::vector<std::shared_ptr<Texture2D>> m_textureList;
    std::optional<Items> m_itemList; // in the order of the markers
    std::vector<ItemInfo> m_itemDataList;
    int m_curSelectedIndex = 0;
    // Since the last move; the first is not held back.
    int transFinishedCount = kNoMove;
    int scaleFinishedCount = kNoMove;
};

} // namespace Vesk
