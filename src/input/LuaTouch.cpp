/*
 * Gives scripts access to current touches through objects that hold only an index. Each call looks
 * the touch up afresh, so no touch data is kept between frames, and a call fails with an error
 * when too few touches are down. The index is a place in the list and not a finger; a script that
 * follows one finger has to compare FingerId.
 */
#include "input/LuaTouch.h"

#include "host/binding/LuaBinding.h"
#include "platform/input/Input.h"

namespace Vesk {
namespace {

// Far more than any screen reports; the count comes from a script.
constexpr int kMaxTables = 256;

std::tuple<float, float> TwoNumbers(Vector2 point) {
    return {point.x, point.y};
}

} // namespace

VESK_LUA_MODULE(LuaTouch);

void LuaTouch::Bind(LuaBinding<LuaTouch>& bind) {
    bind.Method("DeltaPosition", [](LuaTouch& self) { return TwoNumbers(self.Current().delta); });
    bind.Method("DeltaTime", [](LuaTouch& self) { return self.Current().deltaTime; });
    bind.Method("FingerId", [](LuaTouch& self) { return self.Current().fingerId; });
    bind.Method("Phase", [](LuaTouch& self) { return self.Current().phase; });
    bind.Method("Position", [](LuaTouch& self) { return TwoNumbers(self.Current().position); });
    bind.Method("RawPosition",
                [](LuaTouch& self) { return TwoNumbers(self.Current().rawPosition); });
    bind.Method("TapCount", [](LuaTouch& self) { return self.Current().tapCount; });
    bind.Method("IsTap", [](LuaTouch& self) { return self.Current().isTap; });
}

LuaTouch::LuaTouch(int fingerIndex) : _mfingerIndex(fingerIndex) {
    _table.Build<LuaTouch>(this);
}

const Touch& LuaTouch::TouchAt(int index) {
    const std::span<const Touch> touches = Input::Touches();
    // Checked on every access, because a touch can end while a script still holds its table.
    if (index < 0 || index >= std::ssize(touches)) {
        throw Error("There is no touch {}: {} are down", index, touches.size());
    }
    return touches[index];
}

void MuityTouchControl::AddFingerTouch(int num) {
    // A count of 0 or less adds nothing. With 250 tables present, asking for 10 more adds only 6.
    for (int i = 0; i < num && fingerCount() < kMaxTables; ++i) {
        // The size before the insertion is the new index, so each table's index matches its place
        // in the vector. The pointers keep every LuaTouch at one address while the vector grows,
        // which its table relies on, being built with that address.
        _lstTouch.push_back(std::make_unique<LuaTouch>(fingerCount()));
    }
}

LuaTouch* MuityTouchControl::GetTouch(int index) const {
    return index >= 0 && index < fingerCount() ? _lstTouch[index].get() : nullptr;
}

} // namespace Vesk
