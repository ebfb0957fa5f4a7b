/*
 * Passes drag deltas unchanged from the pointer listener on one object to the chat list held in
 * utext, which does the scrolling itself; while utext is empty, the drag is dropped and nothing
 * moves.
 */
#include "ui/toolkit/chat/DragForwarders.h"

#include "platform/scene/Declare.h"
#include "platform/widgets/textcontrols/UITextList.h"
#include "ui/toolkit/chat/UIEmoticonList.h"

namespace Vesk {

VESK_COMPONENT(dragEmoticonList, Component);
VESK_COMPONENT(dragTextList, Component);

void dragEmoticonList::Describe(Fields<dragEmoticonList>& fields) {
    fields.Add("utext", &dragEmoticonList::utext);
}

void dragEmoticonList::OnDrag(Vector2 delta) {
    if (utext) {
        utext->OnDrag(delta);
    }
}

void dragTextList::Describe(Fields<dragTextList>& fields) {
    fields.Add("utext", &dragTextList::utext);
}

void dragTextList::OnDrag(Vector2 delta) {
    if (utext) {
        utext->OnDrag(delta);
    }
}

} // namespace Vesk
