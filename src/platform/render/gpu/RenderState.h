#pragma once

namespace Vesk {

enum class BlendMode { Off, Alpha, Additive, Premultiplied, Multiply };
enum class CullMode { Back, Front, Off };
enum class DepthTest { Visible, Hidden, Off };

// How a pass's fragments meet the target.
struct RenderState {
    BlendMode blend = BlendMode::Off;
    CullMode cull = CullMode::Back;
    DepthTest depthTest = DepthTest::Visible;
    bool depthWrite = true;
    // Above 0 pushes the surface away from the viewer, by more where it is steep.
    float depthOffset = 0;

    bool operator==(const RenderState&) const = default;
};

// In pixels from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

} // namespace Vesk
