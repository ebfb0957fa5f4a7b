/*
 * Keeps a pool of floating-number labels, a cache of fonts by path and a table of styles by id.
 * GetEffectLabel takes the label at the front of the pool and styles it, and RecoverEffectLabel
 * resets a used one and puts it at the back. New labels are cloned from the head panel's template
 * and parked at a far position until they are needed.
 */
#include "ui/widgets/animated/texts/VUIEffectNumManager.h"

#include "hud/panels/UIEntityHeadPanel.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/text/UILabel.h"
#include "ui/framework/VUIManager.h"

namespace Vesk {
namespace {

constexpr Vector3 kParkPosition{0, 0, -5000};
constexpr int kFontSize = 32;
constexpr int kDepth = 5;
constexpr int kMaxPremadeLabels = 2000;

// Resets position, scale, text, font size and depth. Spacing, colours and effect style stay as
// they were, and FormatFontEffect overwrites just those that a style names.
void Park(UILabel& label) {
    label.Owner().SetPosition(kParkPosition);
    label.Owner().SetLocalScale(Math::kOne);
    label.SetText({});
    label.SetFontSize(kFontSize);
    label.SetDepth(kDepth);
}

int Whole(float number) {
    const int whole = Math::ToInt(number);
    // 2.0 comes back unchanged from the conversion and passes, while 2.5 cannot and throws.
    if (static_cast<float>(whole) != number) {
        throw Error("{} in a number label's style is not a whole number", number);
    }
    return whole;
}

} // namespace

void VUIEffectNumManager::AddEffectFont(std::string_view path) {
    if (!path.empty()) {
        GetEffectFont(path);
    }
}

std::shared_ptr<UIFont> VUIEffectNumManager::GetEffectFont(std::string_view path) {
    if (const auto found = _fontList.find(path); found != _fontList.end()) {
        return found->second;
    }
    std::shared_ptr<UIFont> font = VUIManager::LoadFont(path);
    if (font) {
        _fontList.emplace(path, font);
    }
    return font;
}

void VUIEffectNumManager::Addfonteffect(int mTypeID, const fontEffect& data) {
    if (mTypeID >= 0) {
        _fontEffectList.try_emplace(mTypeID, data);
    }
}

// Each label that cannot be made is reported.
void VUIEffectNumManager::InitFixNumLabel(int num) {
    // Signed, so a pool that holds more than was asked for gives a negative count and the loop
    // does not run. A request for 2500 with 100 in the pool makes 2000 - 100 = 1900.
    const std::ptrdiff_t missing = std::min(num, kMaxPremadeLabels) - std::ssize(_labelBufferPool);
    for (std::ptrdiff_t made = 0; made < missing; ++made) {
        if (UILabel* label = CreateNewEffectLabel()) {
            _labelBufferPool.emplace_back(label);
        }
    }
}

UILabel* VUIEffectNumManager::GetEffectLabel(int eType) {
    // Labels destroyed while they waited equal an empty reference and are dropped, so the front is
    // one that can be used.
    std::erase(_labelBufferPool, Ref<UILabel>());
    // Makes a label only when the pool is empty, since one that holds any already meets the count
    // of 1.
    InitFixNumLabel(1);
    if (_labelBufferPool.empty()) {
        return nullptr;
    }
    UILabel& label = *_labelBufferPool.front();
    // First, so that a bad style leaves the label in the pool.
    FormatFontEffect(label, eType);
    _labelBufferPool.erase(_labelBufferPool.begin());
    return &label;
}

void VUIEffectNumManager::RecoverEffectLabel(UILabel* label) {
    if (label != nullptr && label->IsAlive()) {
        Park(*label);
        _labelBufferPool.emplace_back(label);
    }
}

UILabel* VUIEffectNumManager::CreateNewEffectLabel() {
    const TemplateRef& source = UIEntityHeadPanel::_labelPrefab;
    // Checked before cloning, so a failure leaves no half-made object behind.
    if (!source || source->Get<UILabel>() == nullptr || ObjectPanel::panelRoot() == nullptr) {
        Log::Warning("Load label failed");
        return nullptr;
    }
    SceneObject& object = UITools::AddChild(ObjectPanel::panelRoot(), *source);
    object.SetName("lbl_value");
    object.SetActive(true);
    UILabel& label = Require(object.Get<UILabel>());
    Park(label);
    return &label;
}

void VUIEffectNumManager::FormatFontEffect(UILabel& label, int eType) const {
    const auto found = _fontEffectList.find(eType);
    // An unknown id is no error: the label goes out with the look it already has.
    if (found == _fontEffectList.end()) {
        return;
    }
    const fontEffect& style = found->second;
    if (style.effectStyle) {
        label.SetEffectStyle(static_cast<UILabel::Effect>(Whole(*style.effectStyle)));
    }
    if (style.spacingX) {
        label.SetSpacingX(Whole(*style.spacingX));
    }
    if (style.spacingY) {
        label.SetSpacingY(Whole(*style.spacingY));
    }
    if (style.fontSize) {
        label.SetFontSize(Whole(*style.fontSize));
    }
    // A missing colour is replaced by the label's present one, so setting it changes nothing.
    label.SetColor(style.color.value_or(label.GetColor()));
    label.SetEffectColor(style.effectColor.value_or(label.EffectColor()));
}

} // namespace Vesk
