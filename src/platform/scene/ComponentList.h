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

    Owner& emplace_back(Owner component);
    void erase(Owner* position);

private:
    Owner* Data() { return _spilled != nullptr ? _spilled : &_first; }
    const Owner* Data() const { return _spilled != nullptr ? _spilled : &_first; }
    void Grow();

    Owner* _spilled = nullptr; // once there is more than one
    std::uint32_t _size = 0;
    std::uint32_t _capacity = 1;
    Owner _first;
};

} // namespace Vesk
