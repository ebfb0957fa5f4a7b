/*
 * Numbers the layers from 0 to 31 and combines them into 32-bit masks, in which layer n has bit n.
 */
#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>

namespace Vesk {

// The named layers. They convert to int: any number below kLayerCount is a layer.
struct HLayerMask {
    enum Layer : int {
        Default = 0,
        TransparentFX = 1,
        IgnoreRaycast = 2,
        Water = 4,
        UI = 5,
        Player = 8,
        UIRole = 9,
        Actor = 11,
        StaticEnv = 12,
        AnimEnv = 13,
        Entity = 14,
        Ground = 15,
        Wall = 17,
        Roof = 18,
        ActorEffect = 20,
        xuanren = 21,
        UIModelView = 24,
    };
};

VESK_ENUM_NAMES(HLayerMask::Layer, Default, TransparentFX, IgnoreRaycast, Water, UI, Player, UIRole,
                Actor, StaticEnv, AnimEnv, Entity, Ground, Wall, Roof, ActorEffect, xuanren,
                UIModelView)

// One bit for each layer.
using LayerMask = std::uint32_t;

constexpr int kLayerCount = 32;
constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr bool IsLayer(int layer) {
    return layer >= 0 && layer < kLayerCount;
}

template <typename... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    // A number outside the range adds no bit, and the check keeps the shift defined.
    // MaskOf(HLayerMask::Water, HLayerMask::UI) gives 1 << 4 | 1 << 5, which is 48, and MaskOf(32)
    // gives 0. This fold has no value for an empty pack, so a call without layers does not
    // compile.
    return ((IsLayer(layers) ? LayerMask{1} << layers : LayerMask{0}) | ...);
}

} // namespace Vesk
