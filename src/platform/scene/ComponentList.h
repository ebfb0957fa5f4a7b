#pragma once

#include <cstdint>
#include <memory>

namespace Vesk {

class Component;

// The components of an object, in the order of their adding. The first is kept in place: most
// objects have one at most, and then the list allocates nothing.
class ComponentList {
public:
    using Owner = std::unique_ptr<Component>;

    ComponentList() = default;
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;
    ~ComponentList();

    Owner* begin() { return Data(); }
    Owner* end() { return Data() + _size; }
    const Owner* begin() const { return Data(); }
    const Owner* end() const { return Data() + _size; }
    bool empty() const { return _size == 0; }
    std::size_t size() const { return _size; }
    Owner& back() { return Data()[_size - 1]; }

    // `kinds` are the bits of the component's classes (ComponentClass::Kinds).
    Owner& emplace_back(Owner component, std::uint64_t kinds);
    void erase(Owner* position);
    // False when none can be of a class with those bits. A component that leaves leaves its bits.
    bool MayHold(std::uint64_t kinds) const { return (_kinds & kinds) != 0; }
    // The end when it is not there. Looks from the back, where a tear-down takes them from.
    Owner* Find(const Component& component);

private:
    Owner* Data() { return _spilled != nullptr ? _spilled : &_first; }
    const Owner* Data() const { return _spilled != nullptr ? _spilled : &_first; }
    void Grow();

    Owner* _spilled = nullptr; // once there is more than one
    std::uint64_t _kinds = 0;
    std::uint32_t _size = 0;
    std::uint32_t _capacity = 1;
    Owner _first;
};

} // namespace Vesk
