/*
 * Collects the UIImages on the child objects, places them in a grid and fills them step by step.
 * InitMember builds the list that the rest works on, showPicture empties those pictures, and
 * startShow resets the progress that OnFrame then advances until the last one is full. InitMember
 * leaves that progress alone, so during a run it shows the pictures whole while OnFrame goes on
 * from the present index.
 */
#include "ui/widgets/basic/display/VUIShowPicture.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Clock.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUIShowPicture, VUIWidget);

void VUIShowPicture::Describe(Fields<VUIShowPicture>& fields) {
    fields.Add("arrangement", &VUIShowPicture::arrangement);
    fields.Add("cellWidth", &VUIShowPicture::cellWidth);
    fields.Add("cellHeight", &VUIShowPicture::cellHeight);
    fields.Add("maxPerLine", &VUIShowPicture::maxPerLine);
    fields.Add("hideInactive", &VUIShowPicture::hideInactive);
    fields.Add("mFillDirection", &VUIShowPicture::mFillDirection);
    fields.Add("invert", &VUIShowPicture::invert);
    fields.Add("speedAmount", &VUIShowPicture::speedAmount);
    fields.Add("speedTime", &VUIShowPicture::speedTime);
    fields.Add("bAwake", &VUIShowPicture::bAwake);
    fields.Method("startShow", &VUIShowPicture::startShow);
}

void VUIShowPicture::Bind(LuaBinding<VUIShowPicture>& bind) {
    bind.Method("Reposition", &VUIShowPicture::Reposition);
    bind.Method("InitMember", &VUIShowPicture::InitMember);
    bind.Method("showPicture", &VUIShowPicture::showPicture);
}

void VUIShowPicture::InitMember() {
    _pictures.clear();
    for (SceneObject& child : Owner().Children()) {
        // A skipped child gets no index, so the grid closes up over it.
        if (hideInactive && !child.IsActiveInTree()) {
            continue;
        }
        if (auto* picture = child.Get<UIImage>()) {
            SetFilled(*picture);
            _pictures.emplace_back(picture);
        } else {
            Log::Warning("exception no sprite and no texture...");
        }
    }
}

void VUIShowPicture::Reposition() {
    InitMember();
    const int count = GetChildListCount();
    // With 0 or less, all the pictures share one line. An empty list makes perLine 0 as well, but
    // then the loop never divides by it.
    const int perLine = maxPerLine > 0 ? maxPerLine : count;
    for (int i = 0; i < count; ++i) {
        const int place = i % perLine;
        const int line = i / perLine;
        const Vector2 cell =
            arrangement == Arrangement::Horizontal ? Vector2(place, line) : Vector2(line, place);
        SceneObject& object = _pictures[i]->Owner();
        object.SetLocalPosition({cell * Vector2(cellWidth, -cellHeight), object.LocalPosition().z});
    }
}

void VUIShowPicture::showPicture() {
    for (const Ref<UIImage>& picture : _pictures) {
        if (picture) {
            picture->SetFillAmount(0);
        }
    }
    startShow();
}

void VUIShowPicture::startShow() {
    _bStart = true;
    _start = Clock::Time();
    _index = 0;
    _fillAmount = 0;
}

void VUIShowPicture::SetFillDirection(FillDirection direction) {
    mFillDirection = direction;
    for (const Ref<UIImage>& picture : _pictures) {
        if (picture) {
            SetFilled(*picture);
        }
    }
}

UIImage* VUIShowPicture::GetChild(int index) const {
    return index >= 0 && index < GetChildListCount() ? _pictures[index].Get() : nullptr;
}

int VUIShowPicture::GetIndex(const UIImage* picture) const {
    const auto found = std::find(_pictures.begin(), _pictures.end(), picture);
    return found != _pictures.end() ? static_cast<int>(found - _pictures.begin()) : -1;
}

void VUIShowPicture::OnCreate() {
    VUIWidget::OnCreate();
    // The list must be there first, since showPicture empties only what is in it.
    InitMember();
    if (bAwake) {
        showPicture();
    }
}

void VUIShowPicture::OnFrame() {
    if (!_bStart || Clock::Time() - _start < speedTime) {
        return;
    }
    // Counts from now rather than from when the step was due, so a long frame brings one step and
    // not several.
    _start = Clock::Time();
    _fillAmount += speedAmount;
    // A picture whose reference is empty is skipped here, but still takes its full number of
    // steps.
    if (UIImage* picture = GetChild(_index)) {
        picture->SetFillAmount(_fillAmount);
    }
    // With a speedAmount of 0.25 the fourth step fills the picture, and the step after it gives
    // the next one 0.25. The amount must be above 0 for the index to move on.
    if (_fillAmount >= 1) {
        ++_index;
        _fillAmount = 0;
    }
    // With an empty list the first step already ends the run.
    _bStart = _index < GetChildListCount();
}

void VUIShowPicture::SetFilled(UIImage& picture) const {
    picture.SetType(ImageType::Filled);
    picture.SetFlip(ImageFlip::Nothing);
    picture.SetFillDirection(mFillDirection);
    picture.SetFillAmount(1);
    picture.SetInverted(invert);
}

} // namespace Vesk
