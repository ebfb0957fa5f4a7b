#pragma once

#include "platform/math/Rect.h"
#include "platform/render/textures/Image.h"

#include <memory>
#include <span>

namespace Vesk {

class Camera;
class Material;
class Mesh;
class RenderTexture;
class Renderer;
class Texture;

struct RenderStatistics {
    int drawCalls = 0;
    int triangles = 0;
    // The part of the draw calls that went into shadow maps.
    int shadowDrawCalls = 0;
    // How often the draws so far were handed to the device before the frame was whole.
    int handOvers = 0;
};

// The renderer as a whole. It draws into a picture of the screen's size, which can be read at any
// time, unless it is drawn straight into the window. Before Start and after Stop, drawing does
// nothing.
namespace Graphics {

// An OpenGL ES 3 context must be current on this thread from Start to Stop.
void Start();
void Stop();
bool IsStarted();

// Draws the running cameras, then updates which renderers are visible.
void DrawFrame();
// Copies the picture to the context's window, stretched to that size, ready for a swap, unless it
// was drawn there.
void Present(int windowWidth, int windowHeight);
// Lets the picture be drawn straight into the context's window, which needs a depth buffer, when
// they are of one size and the quality asks for no anti-aliasing. That saves copying it there, but
// the picture can then be read only until the window's swap. Off at the start.
void DrawIntoWindow(bool allowed);
// Hands everything drawn so far to the device, without waiting for it.
void Flush();
// Waits until the device has drawn everything.
void Finish();
// Lets the device start on a frame's large draws before the frame is whole. That pays where it
// draws on the processor, beside the work that prepares the rest. Off at the start.
void HandOverLargeDraws(bool allowed);
// Whether the device is a rasteriser on the processor. A window's swap then waits until the
// whole picture is drawn, where a graphics processor would queue the frame and go on.
bool DrawsOnProcessor();

RenderTexture& ScreenTarget();
// Opaque; y runs up from the bottom.
Image ReadScreen();
Color ReadScreenPixel(int x, int y);

// Of all that was drawn since the last DrawFrame began.
const RenderStatistics& Statistics();

// Clears the depth as well.
void Clear(RenderTexture& target, Color color);

// Fills the destination with the source, through an image effect's material or as it is.
void Blit(Texture& source, RenderTexture& destination, Material* material = nullptr);

// Draws renderers with the material in place of their own, as the camera sees them.
void DrawWith(Material& material, std::span<Renderer* const> renderers, const Camera& camera,
              RenderTexture& target);

// These draw over the finished frame, in pixels from its bottom left.
void DrawOnScreen(Mesh& mesh, Material& material);
void DrawOnScreen(std::shared_ptr<Texture> texture, Rect area, Color tint = Color::kWhite);

} // namespace Graphics
} // namespace Vesk
