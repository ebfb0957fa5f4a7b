/*
 * Builds a ring of numbered items from a template and turns it by one step for each accepted press
 * of the down arrow. OnStart sets up the camera, creates the items and places them. downClick then
 * arms a step through bMoving and mPrecent, and OnFrame carries it out over the frames that
 * follow. dwCurrentIndex stays on the old item until the step ends, when OnFrame lowers it and
 * tells the script. If the configured lists do not fit _createNum, the ring stays empty and clicks
 * have no effect.
 */
#include "ui/widgets/animated/carousels/VUIEllipseSprite.h"

#include "camera/game/LuaGameCamera.h"
#include "host/binding/LuaBinding.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/core/UICameraViewport.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/sprites/UISprite.h"
#include "platform/widgets/text/UILabel.h"
#include "ui/framework/VUIManager.h"

namespace Vesk {
namespace {

constexpr std::string_view kItemTemplate = "UIStoryAnim/circlePanel";
constexpr std::string_view kItemSprite = "tsd_21_jqdh";

constexpr int kWholeStep = 100;
constexpr int kSpeedPerFrame = 5;

constexpr Vector3 kCameraOffset{-0.2f, 0, 0};
constexpr float kCameraDistance = 1200;

} // namespace

VESK_LUA_COMPONENT(VUIEllipseSprite, VUIWidget);

void VUIEllipseSprite::Describe(Fields<VUIEllipseSprite>& fields) {
    fields.Add("createNum", &VUIEllipseSprite::_createNum);
    fields.Add("angleList", &VUIEllipseSprite::_angleList);
    fields.Add("posList", &VUIEllipseSprite::_posList);
    fields.Add("rangeA", &VUIEllipseSprite::rangeA);
    fields.Add("rangeB", &VUIEllipseSprite::rangeB);
    fields.Add("mTrans", &VUIEllipseSprite::mTrans);
    fields.Add("gmCamera", &VUIEllipseSprite::gmCamera);
    fields.Add("upArrow", &VUIEllipseSprite::upArrow);
    fields.Add("downArrow", &VUIEllipseSprite::downArrow);
    fields.Method("resetPos", &VUIEllipseSprite::resetPos);
}

void VUIEllipseSprite::Bind(LuaBinding<VUIEllipseSprite>& bind) {
    bind.DropInheritedKeys();
    bind.Callback("onSelectChange", &VUIEllipseSprite::_pfnOnSelectChange);
}

void VUIEllipseSprite::OnClick() {
    // With mPrecent at 0, the next OnFrame goes straight to its second branch, so the selection
    // changes with no placement. During a running step bMoving is already true, and this changes
    // nothing.
    bMoving = _spList.Count() > 0;
}

void VUIEllipseSprite::OnStart() {
    if (gmCamera) {
        FixCamera();
    }
    if (downArrow) {
        downArrow->onClick.Add(*this, &VUIEllipseSprite::downClick);
    }
    mTrans->SetLocalRotation(Math::kIdentity);
    initPos();
    if (_spList.Count() > 0) {
        adjustDepth(dwCurrentIndex);
    }
}

void VUIEllipseSprite::OnFrame() {
    if (bMoving && mPrecent > 0) {
        // At 5 a frame, a step places the items 20 times, at progress 0, 0.05 and so on up to
        // 0.95. The next frame finds mPrecent at 0 and commits the new index.
        PlaceItems(static_cast<float>(kWholeStep - mPrecent) / kWholeStep);
        mPrecent -= kSpeedPerFrame;
    } else if (bMoving) {
        bMoving = false;
        dwCurrentIndex = _spList.Wrap(dwCurrentIndex - 1);
        // The script counts from 1: a step from index 3 to index 2 reports 3.
        _pfnOnSelectChange.Call(dwCurrentIndex + 1);
    }
    _spList.FaceFront();
}

void VUIEllipseSprite::FixCamera() {
    gmCamera->SetType(CameraCastType::Fixed);
    gmCamera->SetUDAngle(0);
    gmCamera->SetLRAngle(0);
    gmCamera->SetOffset(kCameraOffset);
    gmCamera->SetDistance(kCameraDistance);
    gmCamera->calculatePos(false);
    if (auto* viewport = gmCamera->Owner().Get<UICameraViewport>()) {
        viewport->SetSourceCamera(UICamera::MainCamera());
    }
}

void VUIEllipseSprite::initPos() {
    // The angles must match the count exactly, while spare positions are allowed. On a mismatch
    // _spList stays empty, which OnStart and both click handlers check for.
    if (std::ssize(_angleList) != _createNum || std::ssize(_posList) < _createNum) {
        Log::Warning("VUICircleSprite:initPos angel list count is not fit.......");
        return;
    }
    std::vector<Ref<SceneObject>> items;
    for (int index = 0; index < _createNum; ++index) {
        items.emplace_back(&CreateItem(index));
    }
    // The list is filled before resetPos, because PlaceItems loops over it.
    _spList.Assign(std::move(items));
    resetPos();
}

SceneObject& VUIEllipseSprite::CreateItem(int index) {
    const auto source = VUIManager::LoadResource<Template>(kItemTemplate);
    if (!source) {
        throw Error("the ring's template {} is missing", kItemTemplate);
    }
    SceneObject& item = UITools::AddChild(&*mTrans, source->Root());
    // Names count from 0 and labels from 1, so the object named 0 shows 1.
    item.SetName(std::to_string(index));
    if (auto* sprite = item.GetInTree<UISprite>()) {
        sprite->SetSpriteName(kItemSprite);
        sprite->MakePixelPerfect();
    }
    if (auto* label = item.GetInTree<UILabel>()) {
        label->SetText(std::to_string(index + 1));
    }
    return item;
}

// The angle, in degrees, shifts the item from its own base position: with rangeA 100 and rangeB
// 50, 0 degrees adds (0, 0, -100) and 90 degrees adds about (0, 50, 0). The slot is wrapped first
// because PlaceItems also asks for the one after the last.
Vector3 VUIEllipseSprite::SlotPosition(int slot) const {
    const int index = _spList.Wrap(slot);
    const float angle = static_cast<float>(_angleList[index]) * Math::kDegreesToRadians;
    return _posList[index] + Vector3(0, static_cast<float>(rangeB) * std::sin(angle),
                                     -static_cast<float>(rangeA) * std::cos(angle));
}

void VUIEllipseSprite::adjustDepth(int centre) {
    _spList.StackAround(centre, _spList.Count() / 2 + 1);
    // Both ends are counted from dwCurrentIndex, not from centre, which downClick sets one item
    // ahead. With 5 items Reach() is 2, so the items two places to either side are hidden.
    _spList.SetActive(dwCurrentIndex + Reach(), false);
    _spList.SetActive(dwCurrentIndex - Reach(), false);
}

// Of an even number, the item opposite the centre sits a step out.
void VUIEllipseSprite::PlaceItems(float progress) {
    for (int slot = 0; slot < _spList.Count(); ++slot) {
        if (!bMoving || 2 * slot != _spList.Count()) {
            const Vector3 from = SlotPosition(slot);
            // Each item travels in a straight line towards the next slot, which brings the item
            // before the current one to slot 0.
            _spList.Place(dwCurrentIndex + slot, from + (SlotPosition(slot + 1) - from) * progress);
        }
    }
}

void VUIEllipseSprite::downClick() {
    if (_spList.Count() == 0 || mPrecent > 0) {
        return;
    }
    mPrecent = kWholeStep;
    bMoving = true;
    adjustDepth(dwCurrentIndex - 1);
    // adjustDepth has just hidden this item, so showing it must come afterwards. With 5 items it
    // moves from slot -2 to slot -1 during this step.
    _spList.SetActive(dwCurrentIndex - Reach(), true);
}

} // namespace Vesk
