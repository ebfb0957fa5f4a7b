/*
 * Runs tweens that pass themselves on to a list of other objects. Link adds a tween of the same
 * type to each listed object, copies the timing and keeps a reference in _followers. The followers
 * then play by themselves, and OnEnable reaches back to restart them only when the style is
 * Visible. The alpha tween links at creation, the position tween once its object has been placed,
 * since its goal is not known earlier.
 */
#include "ui/toolkit/tweens/LinkedTweens.h"

#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIAnchor.h"
#include "platform/widgets/core/UIRect.h"
#include "platform/widgets/tweens/ValueTweens.h"

namespace Vesk {

VESK_COMPONENT(LinkedTween, UITween);
VESK_COMPONENT(LuaTweenAlpha, LinkedTween);
VESK_COMPONENT(LuaTweenPosition, LinkedTween);

void LinkedTween::Describe(Fields<LinkedTween>& fields) {
    fields.Add("mTweens", &LinkedTween::mTweens);
}

template <typename Tween, typename Configure>
void LinkedTween::Link(Configure configure) {
    for (const Ref<SceneObject>& object : mTweens) {
        if (!object) {
            continue;
        }
        // The added tween has an empty mTweens of its own, so its own Link adds nothing and the
        // chain ends here.
        Tween& follower = object->Add<Tween>();
        follower.SetStyle(GetStyle());
        follower.SetCurve(GetCurve());
        follower.SetDuration(Duration());
        follower.SetDelay(Delay());
        follower.SetGroup(Group());
        follower.SetIgnoresTimeScale(IgnoresTimeScale());
        configure(follower);
        _followers.emplace_back(&follower);
    }
}

void LinkedTween::OnEnable() {
    UITween::OnEnable();
    if (GetStyle() != Style::Visible) {
        return;
    }
    for (const Ref<UITween>& follower : _followers) {
        if (follower) {
            Replay(*follower);
        }
    }
}

void LinkedTween::Replay(UITween& follower) const {
    follower.bVisibleEnd = false;
    follower.ResetToBeginning();
}

void LuaTweenAlpha::Describe(Fields<LuaTweenAlpha>& fields) {
    fields.Add("from", &LuaTweenAlpha::from);
    fields.Add("to", &LuaTweenAlpha::to);
}

void LuaTweenAlpha::OnCreate() {
    Link<LuaTweenAlpha>([this](LuaTweenAlpha& follower) {
        follower.from = from;
        follower.to = to;
    });
}

void LuaTweenAlpha::Replay(UITween& follower) const {
    follower.SetEnabled(true);
    LinkedTween::Replay(follower);
}

UIRect* LuaTweenAlpha::FindRect() {
    if (!mRect) {
        mRect = Owner().GetInTree<UIRect>(Search::IncludeInactive);
    }
    return mRect.Get();
}

void LuaTweenAlpha::OnUpdate(float factor) {
    if (UIRect* rect = FindRect()) {
        // Unclamped, so a factor beyond 0 to 1 carries the alpha past its ends.
        rect->SetAlpha(Math::LerpUnclamped(from, to, factor));
    }
}

void LuaTweenAlpha::SetStartToCurrentValue() {
    from = Require(FindRect()).Alpha();
}

void LuaTweenAlpha::SetEndToCurrentValue() {
    to = Require(FindRect()).Alpha();
}

void LuaTweenPosition::Describe(Fields<LuaTweenPosition>& fields) {
    fields.Add("offset", &LuaTweenPosition::offset);
    fields.Add("worldSpace", &LuaTweenPosition::worldSpace);
}

bool LuaTweenPosition::WaitsForAnchor() const {
    const auto* anchor = Owner().Get<UIAnchor>();
    return anchor && anchor->IsEnabled();
}

void LuaTweenPosition::OnCreate() {
    if (!WaitsForAnchor()) {
        SetUp();
        return;
    }
    Owner().Get<UIAnchor>()->placed.Connect(*this, [this] {
        if (!orignTo) {
            SetUp();
            if (IsRunning()) {
                Sample(Factor()); // or it would show at its goal for a frame
            }
        }
    });
}

void LuaTweenPosition::SetUp() {
    // A follower can be set up by its own OnCreate and by its leader. The second call must not
    // take a position in mid-slide for the goal.
    if (orignTo) {
        return;
    }
    orignTo = Owner().LocalPosition();
    Link<LuaTweenPosition>([this](LuaTweenPosition& follower) {
        follower.offset = offset;
        if (!follower.WaitsForAnchor()) {
            follower.SetUp();
        }
    });
}

void LuaTweenPosition::OnUpdate(float factor) {
    if (orignTo) {
        // At factor 0 the object stands the full offset away, at 1 on its goal; of an offset of
        // 100, a factor of 0.25 leaves 75.
        PositionTween::Place(Owner(), *orignTo + offset * (1 - factor), worldSpace);
    }
}

} // namespace Vesk
