#pragma once

#include "platform/base/Ref.h"

#include <vector>

namespace Vesk {

// Effects outlive some of the parts that they drive, so they keep them as lists of Refs.

template <typename T>
std::vector<Ref<T>> RefsTo(const std::vector<T*>& objects) {
    return {objects.begin(), objects.end()};
}

template <typename T, typename Visit>
void ForEachLive(const std::vector<Ref<T>>& refs, Visit&& visit) {
    for (const Ref<T>& ref : refs) {
        if (T* object = ref.Get()) {
            visit(*object);
        }
    }
}

} // namespace Vesk
