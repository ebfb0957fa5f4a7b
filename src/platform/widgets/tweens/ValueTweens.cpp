/*
 * Each tween here reads and writes one property of its owner. The base class blends the two ends
 * and hands the result to SetCurrentValue; the rotation alone replaces that step, because blended
 * Euler angles would not follow the shorter turn. Alpha and position first choose between a widget
 * and the plain object.
 */
#include "platform/widgets/tweens/ValueTweens.h"

#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIRect.h"
#include "platform/widgets/layout/UITable.h"
#include "platform/widgets/tweens/Tint.h"

namespace Vesk {

VESK_COMPONENT(AlphaTween, UITween);
VESK_COMPONENT(ColorTween, UITween);
VESK_COMPONENT(PositionTween, UITween);
VESK_COMPONENT(RotationTween, UITween);
VESK_COMPONENT(ScaleTween, UITween);

UIRect* AlphaTween::RectToFade() const {
    // The tree is searched when the object has a widget itself or has nothing that Tint can
    // colour. A widget found is kept; an empty result is searched for again on the next call.
    if (!_rect && (Owner().Get<UIRect>() || !Tint::Of(Owner()))) {
        _rect = Owner().GetInTree<UIRect>(Search::IncludeInactive);
    }
    return _rect.Get();
}

void AlphaTween::Describe(Fields<AlphaTween>& fields) {
    DescribeEnds(fields);
}

float AlphaTween::CurrentValue() const {
    const UIRect* rect = RectToFade();
    return rect ? rect->Alpha() : Tint::Of(Owner()).value_or(Color::kWhite).a;
}

void AlphaTween::SetCurrentValue(const float& alpha) {
    if (UIRect* rect = RectToFade()) {
        // From 0 to 1, a factor of 1.1 blends to 1.1, which is cut to 1 here.
        rect->SetAlpha(Math::Clamp01(alpha));
    } else if (const auto color = Tint::Of(Owner())) {
        Tint::Set(Owner(), color->WithAlpha(Math::Clamp01(alpha)));
    }
}

void ColorTween::Describe(Fields<ColorTween>& fields) {
    DescribeEnds(fields);
}

Color ColorTween::CurrentValue() const {
    return Tint::Of(Owner()).value_or(Color::kWhite);
}

void ColorTween::SetCurrentValue(const Color& color) {
    Tint::Set(Owner(), color);
}

void PositionTween::Describe(Fields<PositionTween>& fields) {
    DescribeEnds(fields);
    fields.Add("worldSpace", &PositionTween::_worldSpace);
}

Vector3 PositionTween::CurrentValue() const {
    return _worldSpace ? Owner().Position() : Owner().LocalPosition();
}

void PositionTween::SetCurrentValue(const Vector3& position) {
    Place(Owner(), position, _worldSpace);
}

void PositionTween::Place(SceneObject& object, const Vector3& position, bool worldSpace) {
    auto* rect = object.Get<UIRect>();
    if (worldSpace) {
        object.SetPosition(position);
    } else if (rect && rect->IsAnchored()) {
        // Moves by the difference: at local x 10 with a target of 25, the widget shifts by 15.
        rect->MoveBy(Vector2(position - object.LocalPosition()));
    } else {
        object.SetLocalPosition(position);
    }
}

void RotationTween::Describe(Fields<RotationTween>& fields) {
    DescribeEnds(fields);
}

void RotationTween::OnUpdate(float factor) {
    // The exact ends are written as the given angles, without a detour through quaternions.
    if (factor == 0 || factor == 1) {
        SetCurrentValue(factor == 0 ? From() : To());
        return;
    }
    // From 350 to 10 degrees about one axis this turns 20 degrees through 0; blending the numbers
    // would pass through 180.
    Owner().SetLocalRotation(
        Math::SlerpUnclamped(Math::FromEuler(From()), Math::FromEuler(To()), factor));
}

void ScaleTween::Describe(Fields<ScaleTween>& fields) {
    DescribeEnds(fields);
    fields.Add("updateTable", &ScaleTween::_updateTable);
}

void ScaleTween::SetCurrentValue(const Vector3& scale) {
    Owner().SetLocalScale(scale);
    // Asked after the scale is set, so the table can lay out with the new size.
    if (auto* table = _updateTable ? Owner().GetInParents<UITable>() : nullptr) {
        table->SetRepositionNow(true);
    }
}

} // namespace Vesk
