/*
 * Keeps the owners in one array, which is the slot inside the list for a single component and a
 * doubling heap block from the second on.
 */
#include "platform/scene/ComponentList.h"

#include "platform/scene/Component.h"

#include <algorithm>

namespace Vesk {

ComponentList::~ComponentList() {
    while (_size > 0) {
        Data()[--_size].reset();
    }
    delete[] _spilled;
}

ComponentList::Owner& ComponentList::emplace_back(Owner component, std::uint64_t kinds) {
    if (_size == _capacity) {
        Grow();
    }
    _kinds |= kinds;
    Owner& slot = Data()[_size++];
    slot = std::move(component);
    return slot;
}

void ComponentList::erase(Owner* position) {
    // Moves those behind down one place, which keeps the order, and destroys a component that the
    // position still owns.
    std::move(position + 1, end(), position);
    end()[-1].reset();
    --_size;
}

ComponentList::Owner* ComponentList::Find(const Component& component) {
    for (Owner* each = end(); each != begin();) {
        if ((--each)->get() == &component) {
            return each;
        }
    }
    return end();
}

void ComponentList::Grow() {
    const std::uint32_t capacity = 2 * _capacity;
    auto* spilled = new Owner[capacity];
    // The first growth, from 1 to 2, empties the in-place slot, and Data() turns to the block once
    // _spilled is set.
    std::move(begin(), end(), spilled);
    delete[] _spilled;
    _spilled = spilled;
    _capacity = capacity;
}

} // namespace Vesk
