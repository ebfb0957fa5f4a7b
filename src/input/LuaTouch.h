#pragma once

#include "host/binding/LuaModule.h"
#include "platform/base/Object.h"

#include <memory>
#include <vector>

namespace Vesk {

struct Touch;

// A table that shows whichever touch is at one position of the list of current touches.
class LuaTouch : public Object {
public:
    static void Bind(LuaBinding<LuaTouch>& bind);

    explicit LuaTouch(int fingerIndex);

    // Throws when there is no such touch.
    static const Touch& TouchAt(int index);

    void PushThis(ILuaState& lua) const { _table.PushThis(lua); }

private:
    const Touch& Current() const { return TouchAt(_mfingerIndex); }

    int _mfingerIndex;
    LuaModule _table;
};

// Owns the touch tables, one for each position from 0.
class MuityTouchControl {
public:
    explicit MuityTouchControl(int fingerCount) { AddFingerTouch(fingerCount); }

    int fingerCount() const { return static_cast<int>(_lstTouch.size()); }
    void AddFingerTouch(int num);
    // None outside its tables.
    LuaTouch* GetTouch(int index) const;

private:
    std::vector<std::unique_ptr<LuaTouch>> _lstTouch;
};

} // namespace Vesk
