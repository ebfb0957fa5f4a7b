/*
 * Turns a ring of items to page through a longer list. Lua_InitPos makes the items, and
 * Lua_AdjustDepth then sets their depths, hides the outermost ones and reports the selection.
 * Drags and arrow clicks open a step through startMoving, OnFrame places the items and turns
 * mScroll into the next mPrecent, and stopMoving closes the step by shifting the item index and
 * the entry index together. Items travel from offset to offset, and onIndexShow tells the script
 * which entry the incoming one has to show.
 */
#include "ui/widgets/animated/carousels/VUICircleSprite.h"

#include "camera/LuaCamera.h"
#include "host/binding/LuaBinding.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/core/UIPanel.h"

namespace Vesk {
namespace {

// In scroll units, which are the pixels of a drag.
constexpr float kStep = 100;
constexpr float kSpeedPerFrame = 5;

} // namespace

VESK_LUA_COMPONENT(VUICircleSprite, VUICameraView);

void VUICircleSprite::Describe(Fields<VUICircleSprite>& fields) {
    fields.Add("createNum", &VUICircleSprite::_createNum);
    fields.Add("posList", &VUICircleSprite::_posList);
    fields.Add("cameraPos", &VUICircleSprite::_cameraPos);
    fields.Add("viewRootPos", &VUICircleSprite::_viewRootPos);
    fields.Add("upArrow", &VUICircleSprite::upArrow);
    fields.Add("downArrow", &VUICircleSprite::downArrow);
    fields.Method("resetPos", &VUICircleSprite::resetPos);
}

void VUICircleSprite::Bind(LuaBinding<VUICircleSprite>& bind) {
    bind.Method("InitPos", &VUICircleSprite::Lua_InitPos);
    bind.Method("GetVisibleIndex", &VUICircleSprite::Lua_GetVisibleIndex);
    bind.Method("adjustDepth", &VUICircleSprite::Lua_AdjustDepth);
    bind.Callback("onSelectChange", &VUICircleSprite::_pfnOnSelectChange);
    bind.Callback("onIndexShow", &VUICircleSprite::_pfnOnIndexShow);
}

void VUICircleSprite::OnDragStart() {
    // A wheel already in motion is not grabbed, because startMoving then returns false, but OnDrag
    // still adds to its scroll.
    if (startMoving(0)) {
        elliInfo.bPressed = true;
    }
}

void VUICircleSprite::OnDrag(Vector2 delta) {
    if (CanStep()) {
        elliInfo.mScroll += delta.y;
        startMoving(delta.y > 0 ? 1 : -1);
    }
}

void VUICircleSprite::OnDragOut(SceneObject& dragged) {
    if (&dragged == &Owner()) {
        LetGo();
    }
}

// A quick drag has left the wheel before it starts, and is never told so.
void VUICircleSprite::OnDragEnd() {
    if (elliInfo.bPressed) {
        LetGo();
    }
}

void VUICircleSprite::OnCreate() {
    VUICameraView::OnCreate();
    _createNum = Math::Clamp(_createNum, -1, static_cast<int>(_posList.size()));
    _virtualNum = countNum();

    SceneObject& view = viewRoot().Owner();
    view.SetLayer(HLayerMask::UI);
    view.SetParent(&Owner(), Keep::LocalPose);
    view.SetLocalPosition(_viewRootPos);
    view.Add<UIPanel>();
    viewCamera().Owner().SetLocalPosition(_cameraPos);

    if (upArrow) {
        upArrow->onClick.Add(*this, &VUICircleSprite::upClick);
    }
    if (downArrow) {
        downArrow->onClick.Add(*this, &VUICircleSprite::downClick);
    }
}

void VUICircleSprite::OnFrame() {
    if (!CanStep() || (!elliInfo.bMoving && !elliInfo.bPressed)) {
        return;
    }
    const float before = elliInfo.mPrecent;
    if (std::abs(before) >= 1) {
        // Moving towards the higher offsets brings in the item before the centre, hence -1 for a
        // positive progress.
        stopMoving(before > 0 ? -1 : 1);
        return;
    }
    PlaceItems(before);
    if (!elliInfo.bPressed) {
        RunByItself();
    }
    elliInfo.mPrecent = elliInfo.mScroll / kStep;
    // Back at 0 or across it, the step is given up, so that the next drag can open one the other
    // way with the other outer item coming in.
    if (elliInfo.mPrecent == 0 || elliInfo.mPrecent * before < 0) {
        stopMoving(0);
    }
}

void VUICircleSprite::Lua_InitPos(int entryCount, std::string_view kind, std::string_view path,
                                  std::optional<std::string_view> prefix,
                                  std::optional<double> firstEntry) {
    _virtualNum = entryCount;
    if (_virtualNum < countNum()) {
        Log::Warning("VUICircleSprite virtualNum is less then countNum.....");
    }
    if (firstEntry) {
        _virtualIndex = Math::ToInt(*firstEntry - 1);
    }
    initPos(kind, path, prefix.value_or(""));
}

// The entry at each offset, under the key of that offset modulo the item count, plus one.
int VUICircleSprite::Lua_GetVisibleIndex(ILuaState& lua) const {
    lua.NewTable();
    for (int offset = 0; _virtualNum > 0 && offset <= _createNum; ++offset) {
        lua.Push(EntryAt(offset) + 1);
        lua.RawSetI(-2, offset + 1);
        // At offset 0 both are the same entry, and no key past the item count may appear. With 5
        // items and 10 entries, the first at the centre, the table is 1, 2, 3, 9, 10.
        if (EntryAt(-offset) != EntryAt(offset)) {
            lua.Push(EntryAt(-offset) + 1);
            lua.RawSetI(-2, countNum() - offset + 1);
        }
    }
    return 1;
}

void VUICircleSprite::Lua_AdjustDepth() {
    if (_spList.Count() > 0) {
        adjustDepth(dwCurrentIndex);
        ReportSelection();
    }
}

int VUICircleSprite::EntryAt(int offset) const {
    // At least 1, to avoid dividing by 0. The second remainder below lifts negative results: with
    // 5 entries, -2 becomes 3. The 64 bits keep the sum from overflowing.
    const std::int64_t count = std::max(_virtualNum, 1);
    const std::int64_t entry = std::int64_t{_virtualIndex} + offset;
    return static_cast<int>((entry % count + count) % count);
}

Vector3 VUICircleSprite::PositionAt(int offset) const {
    const int wrapped = _spList.Wrap(offset);
    if (wrapped <= _createNum) {
        return _posList[wrapped];
    }
    // With a _createNum of 2, offset -1 wraps to 4 and takes position 1 with its y negated.
    return _posList[countNum() - wrapped] * Vector3(1, -1, 1);
}

void VUICircleSprite::initPos(std::string_view kind, std::string_view path,
                              std::string_view prefix) {
    if (_posList.empty() || std::ssize(_posList) - 1 != _createNum) {
        Log::Warning("VUICircleSprite:initPos pos list count is not fit.......");
        return;
    }
    std::vector<Ref<SceneObject>> items;
    for (int index = 0; index < countNum(); ++index) {
        const VUIWidget* item = viewRoot().AddChild(kind, path);
        if (item == nullptr) {
            // Nothing has been assigned yet, so a former list stays in use, and without one
            // CanStep keeps the wheel still.
            return;
        }
        item->Owner().SetName(std::string(prefix) + std::to_string(index + 1));
        items.emplace_back(&item->Owner());
    }
    _spList.Assign(std::move(items));
    _spList.FaceFront();
    resetPos();
}

// The two outermost items are hidden at rest.
void VUICircleSprite::adjustDepth(int centre) {
    _spList.StackAround(centre, _createNum + 1);
    _spList.SetActive(dwCurrentIndex + _createNum, false);
    _spList.SetActive(dwCurrentIndex - _createNum, false);
}

void VUICircleSprite::PlaceItems(float progress) {
    const int next = progress > 0 ? 1 : -1;
    for (int offset = 0; offset < _spList.Count(); ++offset) {
        const Vector3 from = PositionAt(offset);
        // With a _createNum of 2 and a positive progress, the item at offset 2 heads for 3, which
        // wraps to -2 at the opposite end. It crosses unseen, as adjustDepth has hidden it.
        const Vector3 to = PositionAt(offset + next);
        _spList.Place(dwCurrentIndex + offset, from + (to - from) * std::abs(progress));
    }
}

void VUICircleSprite::ReportSelection() {
    _pfnOnSelectChange.Call(std::int64_t{_virtualIndex} + 1, dwCurrentIndex + 1, dwPreIndex + 1);
}

bool VUICircleSprite::startMoving(int direction) {
    if (!CanStep()) {
        return false;
    }
    // A step under way keeps its direction here. A direction of 0 starts the motion but leaves
    // bReverse at 0, so that the first drag can still choose.
    if (elliInfo.bReverse == 0) {
        const int entering = -direction * _createNum;
        elliInfo.bReverse = direction;
        // The coming centre is stacked in front from the start. This call also hides both outer
        // items, so the entering one must be shown after it.
        adjustDepth(dwCurrentIndex - direction);
        _spList.SetActive(dwCurrentIndex + entering, true);
        if (direction != 0) {
            _pfnOnIndexShow.Call(_spList.Wrap(dwCurrentIndex + entering) + 1,
                                 EntryAt(entering) + 1);
        }
        // Replaces what has been dragged so far by one unit, which keeps OnFrame from taking the
        // step for one back at 0. After a click the scroll runs 1, 6, 11 and so on, reaching 101
        // after 20 frames.
        elliInfo.mScroll = static_cast<float>(direction);
    }
    return !std::exchange(elliInfo.bMoving, true);
}

// On its way back it stops exactly at 0.
void VUICircleSprite::RunByItself() {
    const auto direction = static_cast<float>(elliInfo.bReverse);
    const bool isReturning = elliInfo.mScroll * direction < 0;
    elliInfo.mScroll += kSpeedPerFrame * direction;
    // From 3 with direction -1 the scroll would become -2; it is set to 0 instead, and OnFrame
    // ends the step without a change of selection.
    if (isReturning && elliInfo.mScroll * direction >= 0) {
        elliInfo.mScroll = 0;
    }
}

void VUICircleSprite::stopMoving(int steps) {
    dwPreIndex = std::exchange(dwCurrentIndex, _spList.Wrap(dwCurrentIndex + steps));
    _virtualIndex = EntryAt(steps);
    adjustDepth(dwCurrentIndex);
    if (steps != 0) {
        ReportSelection();
    }
    // Keeping bPressed lets a drag longer than one step open the next.
    elliInfo = {.bPressed = elliInfo.bPressed};
}

// Sends a moving wheel to the nearer rest.
void VUICircleSprite::LetGo() {
    elliInfo.bPressed = false;
    if (elliInfo.bMoving) {
        const float progress = elliInfo.mPrecent;
        elliInfo.mScroll = Math::Clamp(elliInfo.mScroll, -kStep, kStep);
        // A progress of 0.7 gives 1 and completes the step, 0.3 gives -1 and goes back. Likewise
        // -0.7 gives -1 and -0.3 gives 1.
        elliInfo.bReverse = progress > 0.5f || (progress > -0.5f && progress < 0) ? 1 : -1;
    }
}

} // namespace Vesk
