/*
 * Lets scripts read, set and style the text of a toolkit label, hear clicks on the links in it and
 * roll a number in it. FindParts fetches the label, and the other methods work through that
 * reference. Most style writes pass through small adapters, which drop a value of the wrong type
 * or an unnamed enumeration number before it reaches the label. RollTo reads its starting number
 * from the text and hands it to ChangeNum, whose tween writes each step back through SetText, so a
 * count takes the same path as a plain text write.
 */
#include "ui/widgets/basic/VUILabel.h"

#include "host/binding/LuaBinding.h"
#include "host/tables/Util.h"
#include "platform/base/Text.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/text/UIFont.h"
#include "ui/framework/VUIManager.h"

namespace Vesk {
namespace {

constexpr float kRollSeconds = 0.6f;

// A setter that ignores the numbers which its enumeration does not have.
template <typename Enum, void (UILabel::*Setter)(Enum)>
void IfNamed(UILabel& label, Enum value) {
    if (!EnumName(value).empty()) {
        (label.*Setter)(value);
    }
}

// A setter that ignores values of another type.
template <typename Value, auto Setter>
void IfTyped(UILabel& label, std::optional<Value> value) {
    if (value) {
        (label.*Setter)(*value);
    }
}

void WriteEffectDistance(VUILabel& self, std::optional<Vector2> distance) {
    if (distance) {
        self.SeteffectDistance(distance->x, distance->y);
    } else {
        Log::Warning("VUILabel set size attribute parm table excepted.");
    }
}

// A step of 12.5 becomes 13. One of -0.4 rounds up to -0, which could be printed with its sign.
std::string FormatCeiling(double value) {
    // Adding zero turns -0 into 0.
    return Text::FormatDouble(std::ceil(value) + 0.0);
}

} // namespace

VESK_LUA_COMPONENT(VUILabel, VUIWidget);

void VUILabel::Describe(Fields<VUILabel>& fields) {
    fields.Add("intCeil", &VUILabel::intCeil);
}

void VUILabel::Bind(LuaBinding<VUILabel>& bind) {
    bind.Property("text", &VUILabel::GetText, &VUILabel::SetText);
    bind.RefuseRead("font", "VUILabel read font failed it's write only.");
    bind.Write("font", &VUILabel::SetFont);
    bind.RefuseRead("bmFont", "VUILabel read bmFont failed it's write only.");
    bind.Write("bmFont", &VUILabel::SetBMFont);
    bind.Property("fontSize", &VUILabel::GetFontSize, &VUILabel::Lua_SetFontSize);
    bind.Callback("onClickURL", &VUILabel::_pfnOnClickUrl);
    BindStyleKeys(bind);
}

void VUILabel::BindStyleKeys(LuaBinding<VUILabel>& bind) {
    auto label = bind.Through(&VUILabel::_label);
    label.Property("fontStyle", &UILabel::GetFontStyle, IfNamed<FontStyle, &UILabel::SetFontStyle>);
    label.Property("overflow", &UILabel::GetOverflow,
                   IfNamed<UILabel::Overflow, &UILabel::SetOverflow>);
    label.Property("alignment", &UILabel::Alignment,
                   IfNamed<TextAlignment, &UILabel::SetAlignment>);
    label.Property("effectStyle", &UILabel::EffectStyle,
                   IfNamed<UILabel::Effect, &UILabel::SetEffectStyle>);
    label.Property("effectColor", &UILabel::EffectColor, IfTyped<Color, &UILabel::SetEffectColor>);
    label.Read("effectDistance", &UILabel::EffectDistance);
    // Bound on the widget and not through the label, because the two numbers go on to
    // SeteffectDistance and a value that is no vector is worth a warning.
    bind.Write("effectDistance", WriteEffectDistance);
    label.Write("textColor", IfTyped<Color, &UILabel::SetColor>);
    label.Property("spacingX", &UILabel::SpacingX, &UILabel::SetSpacingX);
    label.Property("spacingY", &UILabel::SpacingY, &UILabel::SetSpacingY);
    label.Property("maxLines", &UILabel::MaxLines, &UILabel::SetMaxLines);
    label.Property("applyGradient", &UILabel::AppliesGradient,
                   IfTyped<bool, &UILabel::SetApplyGradient>);
    label.Read("printedSize", &UILabel::PrintedSize);
}

std::string_view VUILabel::GetText() const {
    return _label ? _label->Text() : std::string_view();
}

void VUILabel::SetText(std::string_view text) {
    if (!_label) {
        return;
    }
    // The text first, which the budget may refuse before anything has changed.
    _label->SetText(text);
    if (!_label->HasFont()) {
        if (const auto font = VUIManager::GetDefaultFont()) {
            _label->SetTrueTypeFont(font->GetDynamicFont());
        }
    }
}

void VUILabel::SetFont(std::string_view name) {
    // Without a label nothing is loaded at all. A font that loads but holds no dynamic font is
    // passed over too, so the label keeps the one it had.
    const auto font = _label ? VUIManager::LoadFont(name) : nullptr;
    if (font && font->GetDynamicFont()) {
        _label->SetTrueTypeFont(font->GetDynamicFont());
    }
}

void VUILabel::SetBMFont(std::string_view name) {
    // Hands over the font object itself, where SetFont takes only the dynamic font inside it.
    if (auto font = _label ? VUIManager::LoadFont(name) : nullptr) {
        _label->SetFont(std::move(font));
    }
}

void VUILabel::SeteffectDistance(float x, float y) {
    if (_label) {
        _label->SetEffectDistance({x, y});
    }
}

void VUILabel::SetSpacing(int x, int y) {
    _label->SetSpacingX(x);
    _label->SetSpacingY(y);
}

void VUILabel::AddBoxCollider(int width, int height) {
    if (Owner().Get<BoxCollider>() == nullptr) {
        SetBoxColliderSize(width, height, 0);
    }
}

// Going from 10 to 20, a share of 0.25 gives 12.5 and the label shows 13. At a share of 1
// std::lerp gives exactly `to`, so the last step is the target rounded up. A float holds every
// whole number only up to 16777216, hence the doubles.
void VUILabel::ChangeNum(double from, double to, float seconds) {
    // The tween gives only the share of the way: its floats cannot hold a large number exactly.
    const Ref<VUILabel> self = this;
    TweenOptions options;
    options.to = 1;
    options.time = seconds;
    // Both callbacks test the reference before they use it, since the widget may be gone while the
    // tween still runs.
    options.onUpdate = [self, from, to](float share) {
        if (self) {
            self->SetText(FormatCeiling(std::lerp(from, to, static_cast<double>(share))));
        }
    };
    // The function stays set after the call, so a later count calls it again.
    options.onComplete = [self] {
        // A copy, as the callback may replace itself.
        if (const PfnCompleteValueTo done = self ? self->pfnComValueTo : nullptr) {
            done();
        }
    };
    Tweens::ValueTo(Owner(), std::move(options));
}

void VUILabel::RollTo(double target) {
    // An empty text counts from 0.
    const std::optional<double> current = GetText().empty() ? 0 : Text::ParseDouble(GetText());
    if (!current) {
        throw Error("VUILabel cannot count from \"{}\": it is not a number", GetText());
    }
    // Comes after the check, so a text that is no number leaves the scale as it was.
    Owner().SetLocalScale(Math::kOne);
    // With intCeil at 1000, a target of 5000 counts to 1000. There is no lower limit, so a
    // negative target passes unchanged.
    ChangeNum(*current, std::min<double>(target, intCeil), kRollSeconds);
}

void VUILabel::OnClick() {
    // Taken first: the script's click function may cast another ray.
    const Vector3 point = UICamera::LastHit().point;
    VUIWidget::OnClick();
    // Tested after the base call, so an onClickURL that the script's click function sets or clears
    // already counts for this click.
    if (!_label || !_pfnOnClickUrl) {
        return;
    }
    if (const std::string url = _label->UrlAt(point); !url.empty()) {
        _pfnOnClickUrl.Call(url);
    }
}

void VUILabel::FindParts() {
    VUIWidget::FindParts();
    // A widget of another kind casts to null and is then treated like a missing label.
    _label = Cast<UILabel>(Widget());
    if (!_label) {
        Log::Warning("VUILabel has no UILabel on its object {}", Util::ParentObjectNames(Owner()));
    }
}

void VUILabel::Lua_SetFontSize(int size) {
    // SetFontSize uses the label without a test, so this check is what turns a script's write
    // without a label into a warning.
    if (_label) {
        SetFontSize(size);
    } else {
        Log::Warning("VUILabel WidgetWriteOpe FondSize obj is  null{}", Owner().Name());
    }
}

} // namespace Vesk
