#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/events/PointerListener.h"

namespace Vesk {

class UIEmoticonList;
class UITextList;

// Hands the drags on its object, usually a clear area over the text, to a chat list.
class dragEmoticonList : public Component, public PointerListener {
public:
    static void Describe(Fields<dragEmoticonList>& fields);

    void OnDrag(Vector2 delta) override;

private:
    Ref<UIEmoticonList> utext;
};

// The same for a text list.
class dragTextList : public Component, public PointerListener {
public:
    static void Describe(Fields<dragTextList>& fields);

    void OnDrag(Vector2 delta) override;

private:
    Ref<UITextList> utext;
};

} // namespace Vesk
