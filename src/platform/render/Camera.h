#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Lens.h"
#include "platform/scene/Layers.h"

#include <memory>
#include <span>

namespace Vesk {

class RenderTexture;

// Scripts name these by number. Sky falls back to the colour when there is no sky.
enum class ClearFlags { Sky = 1, Color = 2, Depth = 3, Nothing = 4 };

// How a camera lights what it draws; scripts name these by number. Vertex-lit lights each vertex
// and casts no shadows. Deferred draws opaque lit surfaces into several targets first and then adds
// every light over the pixels it reaches, where forward gives each object the four that reach it
// most. Blended and unlit materials, particles and the interface draw forward on every path.
enum class RenderPath { Default = -1, VertexLit = 0, Forward = 1, Deferred = 2 };

// Draws the renderers of its layers every frame while it is running, cameras of lower depth first.
class Camera final : public Lens {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    static void Describe(Fields<Camera>& fields);

    // The running cameras, in the order of enabling.
    static std::span<Camera* const> All();
    // The first of them that is tagged as the main camera, or none.
    static Camera* Main();

    ClearFlags GetClearFlags() const { return _clearFlags; }
    void SetClearFlags(ClearFlags flags) { _clearFlags = flags; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    bool SeesLayer(int layer) const { return (_cullingMask & MaskOf(layer)) != 0; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = Math::IsFinite(depth) ? depth : _depth; }
    RenderPath GetRenderPath() const { return _renderPath; }
    void SetRenderPath(RenderPath path) { _renderPath = path; }
    // The path it draws with: the default is forward.
    RenderPath ActualRenderPath() const;

    // None means the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }

    // As a share of the target. What lies outside the target is cut off.
    Rect Viewport() const { return _viewport; }
    void SetViewport(Rect viewport) { _viewport = viewport; }
    // The same in whole pixels.
    Rect PixelArea() const;
    int PixelWidth() const { return static_cast<int>(PixelArea().width); }
    int PixelHeight() const { return static_cast<int>(PixelArea().height); }

    // Screen points are pixels from the target's bottom left, viewport points run from 0 to 1
    // across the viewport, and in both z is the distance ahead.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    // From the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

    // Draws now, also when disabled or inactive. Does nothing from inside its own render.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float NaturalAspect() const override;

    ClearFlags _clearFlags = ClearFlags::Sky;
    Color _backgroundColor{0.19f, 0.3f, 0.47f, 0};
    LayerMask _cullingMask = kAllLayers;
    float _depth = 0;
    RenderPath _renderPath = RenderPath::Default;
    Rect _viewport{0, 0, 1, 1};

    std::shared_ptr<RenderTexture> _target;
    bool _isRendering = false;
};

} // namespace Vesk
