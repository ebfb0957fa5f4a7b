/*
 * Mirrors the driver's state in one record, bound, and calls the driver only where a wanted value
 * differs from it. This works as long as the record is true: a direct driver call that changes
 * tracked state elsewhere would make later calls here be skipped wrongly. Clears of a whole depth
 * buffer are put off until SetState meets a draw that needs them, or BindFramebuffer leaves the
 * target. Open and Close reset the record, and Forget corrects it when an object is deleted.
 */
#include "platform/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <utility>

namespace Vesk::Gpu {
namespace {

// The zeros stand for nothing bound, as in a fresh context; Open sends the render state
// explicitly.
struct Bindings {
    std::array<unsigned, kSpareUnit + 1> textures{};
    int nearestUnit = -1;
    unsigned nearestSampler = 0; // made on first use
    int textureUnit = 0;
    unsigned vertexArray = 0;
    unsigned framebuffer = 0;
    unsigned program = 0;
    PixelRect viewport;
    RenderState state; // as applied, which may test depth less than was asked
    // The framebuffer whose depth nothing has written since it was cleared all over, and whether
    // that clear waits for the first draw that needs it.
    std::optional<unsigned> clearDepth;
    bool depthClearWaits = false;
};

Bindings bound;
int session = 0;
// Never reset, so a number is not used twice: after Open, Close and Open the session is 2, and
// objects made in session 1 read as absent.
int sessionsOpened = 0;
int objectCount = 0;

template <typename T>
bool Changes(T& current, T wanted) {
    // Stores the wanted value at once, so a caller that gets true must follow with the driver
    // call.
    return std::exchange(current, wanted) != wanted;
}

void Enable(GLenum feature, bool enabled) {
    if (enabled) {
        glEnable(feature);
    } else {
        glDisable(feature);
    }
}

// The target's alpha is kept as coverage, so that a render texture can be laid over something else.
void ApplyBlend(BlendMode mode) {
    Enable(GL_BLEND, mode != BlendMode::Off);
    switch (mode) {
    case BlendMode::Off:
        break;
    case BlendMode::Alpha:
        // Alpha has factors of its own so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 *
        // 0.5 = 0.75, where the colour's factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        // Light is added to the colour, while the target's alpha stays as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    case BlendMode::Premultiplied:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Multiply:
        glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
        break;
    }
}

void ApplyCull(CullMode mode) {
    Enable(GL_CULL_FACE, mode != CullMode::Off);
    glCullFace(mode == CullMode::Front ? GL_FRONT : GL_BACK);
}

void ApplyDepthTest(DepthTest test) {
    Enable(GL_DEPTH_TEST, test != DepthTest::Off);
    // Hidden draws only where something nearer has already been drawn. Otherwise equal depth
    // passes too, so the same surface can be drawn again over itself.
    glDepthFunc(test == DepthTest::Hidden ? GL_GREATER : GL_LEQUAL);
}

void ApplyDepthOffset(float offset) {
    Enable(GL_POLYGON_OFFSET_FILL, offset != 0);
    glPolygonOffset(offset, offset * 2);
}

// Carries out the clear of the bound framebuffer's depth, if one waits.
void ClearWaitingDepth() {
    if (!std::exchange(bound.depthClearWaits, false)) {
        return;
    }
    // The driver's clear obeys the depth mask, so writing must be on. The change is recorded, and
    // SetState turns it off again if the coming draw wants that.
    if (Changes(bound.state.depthWrite, true)) {
        glDepthMask(GL_TRUE);
    }
    glClear(GL_DEPTH_BUFFER_BIT);
}

// Against a depth that is all cleared to the far end, every fragment passes the test for visible
// surfaces, so a pass that writes no depth can skip reading it, which a software rasteriser feels.
// Frames that never need the depth then never clear it either.
RenderState Applicable(const RenderState& state) {
    RenderState applied = state;
    // False as well when clearDepth is empty.
    const bool isClear = bound.clearDepth == bound.framebuffer;
    // A pass that writes depth must keep the test on, because the driver writes no depth while the
    // test is disabled.
    if (isClear && !state.depthWrite && state.depthTest == DepthTest::Visible) {
        applied.depthTest = DepthTest::Off;
    }
    if (applied.depthTest != DepthTest::Off || state.depthWrite) {
        ClearWaitingDepth();
    }
    // From this draw on the depth can hold surfaces, so later passes have to test against it.
    if (state.depthWrite) {
        bound.clearDepth.reset();
    }
    return applied;
}

} // namespace

void Open() {
    session = ++sessionsOpened;
    objectCount = 0;
    bound = {};
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
    // Rows of pixels are packed without padding: a row of five 3-byte pixels takes 15 bytes, where
    // the default alignment of 4 would step 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glActiveTexture(GL_TEXTURE0);
    // SetState skips whatever equals the record, so the driver has to be brought in line with its
    // defaults first.
    glDepthMask(bound.state.depthWrite);
    ApplyBlend(bound.state.blend);
    ApplyCull(bound.state.cull);
    ApplyDepthTest(bound.state.depthTest);
    ApplyDepthOffset(bound.state.depthOffset);
}

void Close() {
    if (bound.nearestSampler != 0) {
        glDeleteSamplers(1, &bound.nearestSampler);
    }
    bound = {};
    session = 0;
}

bool IsOpen() {
    return session != 0;
}

int Session() {
    return session;
}

int ObjectCount() {
    return objectCount;
}

void CountNewObject() {
    ++objectCount;
}

void Forget(GpuObject::Kind kind, unsigned id) {
    using enum GpuObject::Kind;
    --objectCount;
    if (kind == Texture) {
        // One texture may sit on several units. A stale entry would make BindTexture skip a new
        // texture that was given the same name.
        std::ranges::replace(bound.textures, id, 0u);
    } else if (kind == VertexArray && bound.vertexArray == id) {
        bound.vertexArray = 0;
    } else if (kind == Framebuffer) {
        if (bound.clearDepth == id) {
            bound.clearDepth.reset();
            // The depth to be cleared goes with its framebuffer, so the clear is dropped, not
            // carried out on another target.
            bound.depthClearWaits = false;
        }
        if (bound.framebuffer == id) {
            bound.framebuffer = 0;
        }
    } else if (kind == Program && bound.program == id) {
        // Unlike the others, a program in use outlives its deletion until it is replaced, so it is
        // really unbound here.
        UseProgram(0);
    }
}

void BindTexture(int unit, unsigned texture) {
    if (Changes(bound.textures[unit], texture)) {
        // The driver binds to the selected unit, so this must come first.
        SelectTextureUnit(unit);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
}

void SampleNearestOn(int unit) {
    // Read before Changes overwrites it, as the old unit still has to be released.
    const int previous = bound.nearestUnit;
    if (!Changes(bound.nearestUnit, unit)) {
        return;
    }
    if (previous >= 0) {
        // A sampler overrides the filter of whatever texture is on its unit, so leaving it there
        // would affect later textures.
        glBindSampler(previous, 0);
    }
    if (unit < 0) {
        return;
    }
    if (bound.nearestSampler == 0) {
        glGenSamplers(1, &bound.nearestSampler);
        glSamplerParameteri(bound.nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glSamplerParameteri(bound.nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glBindSampler(unit, bound.nearestSampler);
}

void SelectTextureUnit(int unit) {
    if (Changes(bound.textureUnit, unit)) {
        glActiveTexture(GL_TEXTURE0 + unit);
    }
}

void BindVertexArray(unsigned vertexArray) {
    if (Changes(bound.vertexArray, vertexArray)) {
        glBindVertexArray(vertexArray);
    }
}

void BindFramebuffer(unsigned framebuffer) {
    // Changes would not do here: the waiting clear must reach the old framebuffer, before the
    // record and the driver move on.
    if (framebuffer != bound.framebuffer) {
        // Its depth may be sampled as a texture, so the clear waits no longer.
        ClearWaitingDepth();
        bound.framebuffer = framebuffer;
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    }
}

void UseProgram(unsigned program) {
    if (Changes(bound.program, program)) {
        glUseProgram(program);
    }
}

void SetState(const RenderState& wanted) {
    // Must come before the comparison, since carrying out a waiting clear can switch depth writing
    // on in the record.
    const RenderState state = Applicable(wanted);
    if (state == bound.state) {
        return;
    }
    if (Changes(bound.state.blend, state.blend)) {
        ApplyBlend(state.blend);
    }
    if (Changes(bound.state.cull, state.cull)) {
        ApplyCull(state.cull);
    }
    if (Changes(bound.state.depthTest, state.depthTest)) {
        ApplyDepthTest(state.depthTest);
    }
    if (Changes(bound.state.depthWrite, state.depthWrite)) {
        glDepthMask(state.depthWrite);
    }
    if (Changes(bound.state.depthOffset, state.depthOffset)) {
        ApplyDepthOffset(state.depthOffset);
    }
}

void SetViewport(PixelRect viewport) {
    if (Changes(bound.viewport, viewport)) {
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    }
}

void Clear(std::optional<Color> color, bool depth, std::optional<PixelRect> area) {
    // Clearing all of the depth waits until a draw needs it.
    const bool depthWaits = depth && !area;
    const bool depthNow = depth && !depthWaits;
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
    }
    if (depthNow && Changes(bound.state.depthWrite, true)) {
        glDepthMask(GL_TRUE);
    }
    if (area) {
        // The viewport doesn't limit a clear, so the scissor does. It is on only within this call,
        // so a clear that waits still covers everything.
        glEnable(GL_SCISSOR_TEST);
        glScissor(area->x, area->y, area->width, area->height);
    }
    if (color || depthNow) {
        glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depthNow ? GL_DEPTH_BUFFER_BIT : 0));
    }
    if (area) {
        glDisable(GL_SCISSOR_TEST);
    }
    if (depthWaits) {
        // Until something writes depth, SetState can leave out the test for visible surfaces on
        // this framebuffer.
        bound.clearDepth = bound.framebuffer;
        bound.depthClearWaits = true;
    }
}

void CopyPixels(PixelRect from, int toX, int toY) {
    // The far corners are exclusive, and both rectangles have the same size, so nothing is scaled:
    // x 10 with width 5 spans 10 to 15.
    glBlitFramebuffer(from.x, from.y, from.x + from.width, from.y + from.height, toX, toY,
                      toX + from.width, toY + from.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

TargetScope::TargetScope() : _framebuffer(bound.framebuffer), _state(bound.state) {}

TargetScope::~TargetScope() {
    // The target goes first, because SetState judges the depth by the framebuffer that is bound.
    BindFramebuffer(_framebuffer);
    SetState(_state);
}

} // namespace Vesk::Gpu
