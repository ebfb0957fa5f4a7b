/*
 * Owns the picture that stands for the screen and drives the cameras, the pipeline and the copy to
 * the window. ScreenTarget replaces the picture when the screen's size or the choice of drawing
 * into the window changes, while reading and presenting take the last one as it is. Present also
 * notes the window's size, which decides whether later drawing can go straight there. Drawing
 * calls check IsStarted first, because the pipeline exists only between Start and Stop.
 */
#include "platform/render/Graphics.h"

#include "platform/base/Quality.h"
#include "platform/base/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugLines.h"
#include "platform/render/gpu/Gpu.h"
#include "platform/render/gpu/MeshBuffers.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/meshes/PrimitiveMesh.h"
#include "platform/render/pipeline/Pipeline.h"
#include "platform/render/textures/RenderTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string_view>

namespace Vesk::Graphics {
namespace {

constexpr int kScreenDepthBits = 24;
// A frame's share that a device on the processor may well start on, if it comes early.
constexpr int kHandOverTriangles = 3000;

std::shared_ptr<RenderTexture> screen;
bool mayDrawIntoWindow = false;
// As of the last Present. Before the first one it is zero and matches no real screen, so drawing
// starts in a separate picture.
glm::ivec2 windowSize{0};

// Unlike ScreenTarget, it outlasts a change of size or quality since it was drawn.
RenderTexture& LastPicture() {
    // Before anything was drawn there is no picture yet, and ScreenTarget makes one.
    return screen ? *screen : ScreenTarget();
}

// Those of one depth keep the order of enabling.
void ListInDrawingOrder(std::vector<Camera*>& cameras) {
    cameras.clear();
    for (Camera* camera : Camera::All()) {
        // Inserts behind cameras of equal depth. If A, B and C were enabled in turn with depths 1,
        // 0 and 1, the order is B, A, C.
        cameras.insert(std::ranges::upper_bound(cameras, camera->Depth(), {}, &Camera::Depth),
                       camera);
    }
}

bool FirstCameraFillsScreen(std::span<Camera* const> cameras) {
    // Only the first camera without a target texture matters, as the others draw over what it
    // leaves. If it clears the colour of the whole screen itself, a black clear beforehand would
    // be wasted.
    const auto first = std::ranges::find_if(
        cameras, [](const Camera* camera) { return !camera->TargetTexture(); });
    return first != cameras.end() && ClearsColor(**first) &&
           (*first)->Viewport() == Rect{0, 0, 1, 1};
}

void DrawCameras() {
    // A copy of the running cameras, since a render may enable or disable some and so change the
    // list behind Camera::All. Being static, it keeps its memory from frame to frame.
    static std::vector<Camera*> cameras;
    ListInDrawingOrder(cameras);
    if (!FirstCameraFillsScreen(cameras)) {
        Clear(ScreenTarget(), Color::kBlack);
    }
    for (Camera* camera : cameras) {
        // An earlier camera's render may have disabled this one since the list was made.
        if (camera->IsRunning()) {
            camera->Render();
        }
    }
}

void DrawInPixels(const Geometry& geometry, Material& material) {
    RenderTexture& target = ScreenTarget();
    const Vector2 size(target.Width(), target.Height());
    Painter& painter = Pipeline::Get().painter;
    // One unit is one pixel, with the origin at the bottom left.
    painter.Begin(target, {.viewProjection = Math::Orthographic(0, size.x, 0, size.y, -1, 1)});
    painter.DrawPlain(geometry, material);
}

bool DrawsIntoWindow() {
    return mayDrawIntoWindow && Quality::Settings().antiAliasing <= 1 &&
           windowSize == glm::ivec2(Screen::Width(), Screen::Height());
}

bool ScreenFits(bool intoWindow) {
    return screen && screen->Width() == Screen::Width() && screen->Height() == Screen::Height() &&
           screen->IsInWindow() == intoWindow;
}

} // namespace

void Start() {
    Gpu::Open();
    MeshBuffers::SetDefaultAttributes();
    Pipeline::Open();
}

void Stop() {
    // The pipeline and the picture use the device, so they go before it is closed.
    Pipeline::Close();
    screen.reset();
    mayDrawIntoWindow = false;
    windowSize = {};
    Gpu::Close();
}

bool IsStarted() {
    return Gpu::IsOpen();
}

void DrawFrame() {
    if (IsStarted()) {
        Pipeline::Get().painter.statistics = {};
        DrawCameras();
    }
    // This and the next two run even when nothing can be drawn, so lines and temporary textures do
    // not pile up. The lines go only after the cameras have had their chance to draw them.
    Renderer::UpdateVisibility();
    DebugLines::Clear();
    RenderTexture::TrimTemporaries();
}

void Present(int windowWidth, int windowHeight) {
    // Noted before the early return: when the picture is already in the window, this is still how
    // a resize is noticed and direct drawing ends.
    windowSize = {windowWidth, windowHeight};
    if (!IsStarted() || (screen && screen->IsInWindow())) {
        return;
    }
    RenderTexture& picture = LastPicture();
    picture.BindForReading();
    // Framebuffer 0 is the window's own.
    Gpu::BindFramebuffer(0);
    glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), 0, 0, windowWidth, windowHeight,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void Flush() {
    if (IsStarted()) {
        Pipeline::Get().painter.HandOver();
    }
}

void Finish() {
    if (IsStarted()) {
        glFinish();
    }
}

void HandOverLargeDraws(bool allowed) {
    if (IsStarted()) {
        Pipeline::Get().painter.HandOverEvery(allowed ? kHandOverTriangles : 0);
    }
}

bool DrawsOnProcessor() {
    // What the common software rasterisers call themselves.
    constexpr std::string_view kRasterisers[] = {"llvmpipe", "softpipe", "SwiftShader"};
    if (!IsStarted()) {
        return false;
    }
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null, from which a string_view must not be made.
    const std::string_view name = renderer ? renderer : "";
    return std::ranges::any_of(kRasterisers, [name](std::string_view rasteriser) {
        // Searches within the name, because drivers tend to add details after it.
        return name.find(rasteriser) != std::string_view::npos;
    });
}

void DrawIntoWindow(bool allowed) {
    mayDrawIntoWindow = allowed;
}

// A reference from here may end at the next call that finds a changed size or window choice, as
// the old picture is let go then.
RenderTexture& ScreenTarget() {
    const bool intoWindow = DrawsIntoWindow();
    if (!ScreenFits(intoWindow)) {
        screen = intoWindow ? RenderTexture::InWindow(Screen::Width(), Screen::Height())
                            : std::make_shared<RenderTexture>(Screen::Width(), Screen::Height(),
                                                              kScreenDepthBits);
    }
    // Set on every call, so a change of quality reaches a picture that is otherwise kept.
    screen->SetAntiAliasing(Quality::Settings().antiAliasing);
    return *screen;
}

Image ReadScreen() {
    Image image = LastPicture().ReadPixels();
    const std::span<std::uint8_t> bytes = image.Bytes();
    // Pixels are four bytes with alpha last, so this visits bytes 3, 7, 11 and so on.
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) {
        bytes[alpha] = 255;
    }
    return image;
}

Color ReadScreenPixel(int x, int y) {
    return LastPicture().ReadPixel(x, y).WithAlpha(1);
}

// The reference is to the live counters, which the next DrawFrame resets; copy them to keep a
// frame's numbers.
const RenderStatistics& Statistics() {
    static const RenderStatistics kNone;
    return IsStarted() ? Pipeline::Get().painter.statistics : kNone;
}

void Blit(Texture& source, RenderTexture& destination, Material* material) {
    if (IsStarted()) {
        Pipeline::Get().Blit(source, destination, {0, 0, destination.Width(), destination.Height()},
                             material);
    }
}

void DrawWith(Material& material, std::span<Renderer* const> renderers, const Camera& camera,
              RenderTexture& target) {
    if (!IsStarted()) {
        return;
    }
    Painter& painter = Pipeline::Get().painter;
    painter.Begin(target, ViewOf(camera));
    for (Renderer* renderer : renderers) {
        painter.DrawPlain(renderer->GeometryFor(camera), material);
    }
}

void Clear(RenderTexture& target, Color color) {
    if (IsStarted()) {
        // OpenGL clears whichever framebuffer is bound, so the target must be bound first.
        target.BindForDrawing();
        Gpu::Clear(color, true);
    }
}

void DrawOnScreen(Mesh& mesh, Material& material) {
    if (IsStarted()) {
        DrawInPixels({&mesh}, material);
    }
}

void DrawOnScreen(std::shared_ptr<Texture> texture, Rect area, Color tint) {
    if (!IsStarted()) {
        return;
    }
    // Shared by all calls and made on the first one after the check above, when a device is there
    // for its shader.
    static Material material(Shader::Require("Unlit/Overlay"));
    material.SetMainTexture(std::move(texture));
    material.SetMainColor(tint);
    // The quad is moved to the area's centre and scaled to its size: an area at 100, 50 that
    // measures 200 by 100 is centred on 200, 100.
    DrawInPixels({PrimitiveMesh(Primitive::Quad).get(),
                  Math::Compose({area.Center(), 0}, Math::kIdentity, {area.Size(), 1})},
                 material);
    // The material outlives the call and would otherwise keep the texture alive until the next
    // one.
    material.SetMainTexture(nullptr);
}

} // namespace Vesk::Graphics
