/*
 * Shows queued messages one at a time, as a scrolling line or as a timed notice. A new message
 * goes through the queue, and ContinuePlay takes the next one when nothing is on show. OnFrame
 * calls it again when the message has run out, and an empty queue hides the strip. The optional
 * that holds the current message doubles as the busy flag.
 */
#include "ui/widgets/notices/messages/QueuedNotices.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Clock.h"
#include "platform/widgets/text/UILabel.h"
#include "ui/framework/panels/VUIState.h"

namespace Vesk {
namespace {

constexpr int kInterruptingLevel = 1;

// The widget's parent; but the widget itself when that is a state, which holds other panels too.
SceneObject& StripOf(const VUIWidget& widget) {
    SceneObject* parent = widget.Owner().Parent();
    return parent != nullptr && parent->Get<VUIState>() == nullptr ? *parent : widget.Owner();
}

} // namespace

VESK_LUA_COMPONENT(SUIBroadCast, VUIWidget);
VESK_LUA_COMPONENT(VUISpecialMsg, VUIRoot);

void SUIBroadCast::Describe(Fields<SUIBroadCast>& fields) {
    fields.Add("Lbl", &SUIBroadCast::Lbl);
    fields.Add("speed", &SUIBroadCast::speed);
}

void SUIBroadCast::Bind(LuaBinding<SUIBroadCast>& bind) {
    bind.Method("ShowMsg", &SUIBroadCast::Lua_ShowMsg);
    bind.Method("SetSpeed", [](SUIBroadCast& self, float speed) { self.speed = speed; });
}

void SUIBroadCast::UnrefLua() {
    // Waiting messages go along with their callbacks. The one on show stays, and loses just its
    // end callback, since its start callback was taken when it appeared.
    list.Clear();
    if (mb) {
        mb->eventMsgEnd.Release();
    }
    VUIWidget::UnrefLua();
}

void SUIBroadCast::FindParts() {
    VUIWidget::FindParts();
    BoxWidth = static_cast<float>(GetWidth());
}

void SUIBroadCast::OnFrame() {
    if (!mb || !Lbl) {
        return;
    }
    const float x = Lbl->Owner().LocalPosition().x - Clock::Delta() * speed;
    Lbl->Owner().SetLocalPosition({x, 0, 0});
    // It ends when its right edge passes 0. With a box of 300, a label of 120 and a speed of 60,
    // that is 420 units, or about 7 seconds.
    if (x + LblWidth < 0) {
        // The callback may end the widget, hence the check after it. As mb is still set during the
        // call, a message that the script shows from it waits in the queue.
        mb->eventMsgEnd.Take().Call(mb->style);
        if (IsAlive()) {
            ContinuePlay();
        }
    }
}

void SUIBroadCast::Lua_ShowMsg(std::string_view text, int level, int style, LuaCallback started,
                               LuaCallback ended) {
    // ContinuePlay uses the label without a check, so a missing one has to stop the call before
    // anything is queued.
    Require(Lbl.Get());
    list.addAndSort({level, style, std::string(text), std::move(started), std::move(ended)});
    if (!mb) {
        ContinuePlay();
    }
}

void SUIBroadCast::ContinuePlay() {
    mb = list.TakeNext();
    StripOf(*this).SetActive(mb.has_value());
    if (!mb) {
        return;
    }
    Lbl->Owner().SetLocalPosition({BoxWidth, 0, 0});
    Lbl->SetText(mb->msg);
    LblWidth = static_cast<float>(Lbl->Width());
    // Last, as the script may show more messages or end the widget from here.
    mb->eventMsgStart.Take().Call(mb->style);
}

void VUISpecialMsg::Bind(LuaBinding<VUISpecialMsg>& bind) {
    bind.Method("ShowMsgLa", &VUISpecialMsg::ShowMsgLa);
}

void VUISpecialMsg::ShowMsgLa(std::string_view text, int level, float seconds) {
    Box notice{level, std::string(text), seconds};
    if (_shown && level == kInterruptingLevel) {
        // The exchange empties _shown, which a plain move would not do, and so lets ContinuePlay
        // run below. With A on show and B waiting, an interrupting C makes the queue C, A, B.
        list.PutFirst(*std::exchange(_shown, std::nullopt));
        list.PutFirst(std::move(notice));
    } else {
        list.addAndSort(std::move(notice));
    }
    if (!_shown) {
        ContinuePlay();
    }
}

void VUISpecialMsg::FindParts() {
    VUIRoot::FindParts();
    const SceneObject* child = Owner().FindChild("LblMsg");
    lbl = child != nullptr ? child->Get<UILabel>() : nullptr;
}

void VUISpecialMsg::OnFrame() {
    VUIRoot::OnFrame();
    if (!_shown || !IsAlive()) {
        return;
    }
    liveTime -= Clock::Delta();
    // A notice of zero or negative seconds thus goes at the next frame.
    if (!(liveTime > 0)) {
        ContinuePlay();
    }
}

void VUISpecialMsg::ContinuePlay() {
    _shown = list.TakeNext();
    StripOf(*this).SetActive(_shown.has_value());
    if (_shown) {
        liveTime = _shown->delayTime;
        lbl->SetText(_shown->msg);
    }
}

} // namespace Vesk
