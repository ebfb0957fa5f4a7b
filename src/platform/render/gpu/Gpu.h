#pragma once

#include "platform/math/Color.h"
#include "platform/render/gpu/GpuObject.h"
#include "platform/render/gpu/RenderState.h"

#include <optional>

// The driver's state. Every change goes through here, so that none is made twice.
namespace Vesk::Gpu {

// A material's textures take the units from 0.
inline constexpr int kMaterialUnitCount = 13;
inline constexpr int kLightmapUnit = 13;
inline constexpr int kShadowUnit = 14;
inline constexpr int kSpareUnit = 15; // never sampled
// The deferred path's surfaces take material units, for its own shaders that have no textures.
inline constexpr int kSurfaceUnit = 9;
inline constexpr int kSurfaceCount = 4;

// The context must be current on this thread from Open to Close.
void Open();
void Close();
bool IsOpen();
// Differs for each Open; 0 while closed.
int Session();

// How many GpuObjects exist in this session.
int ObjectCount();
void CountNewObject();
// The driver unbinds a deleted object and may give its name to another.
void Forget(GpuObject::Kind kind, unsigned id);

void BindTexture(int unit, unsigned texture);
void SelectTextureUnit(int unit);
// Samples the texture on that unit at its nearest texel, whatever its own filter, and those on
// the others as they say; -1 leaves every unit to its texture.
void SampleNearestOn(int unit);
void BindVertexArray(unsigned vertexArray);
void BindFramebuffer(unsigned framebuffer);
void UseProgram(unsigned program);
void SetState(const RenderState& state);
void SetViewport(PixelRect viewport);

// The whole target, or only an area of it.
void Clear(std::optional<Color> color, bool depth, std::optional<PixelRect> area = {});
// From the framebuffer bound for reading to the target.
void CopyPixels(PixelRect from, int toX, int toY);

// Puts the target and the render state back when it ends.
class TargetScope {
public:
    TargetScope();
    TargetScope(TargetScope&&) = delete;
    ~TargetScope();

private:
    unsigned _framebuffer;
    RenderState _state;
};

} // namespace Vesk::Gpu
