/*
 * Draws one camera's view in a fixed order: cull, tell listeners, gather light, draw shadows, fill
 * and draw the lists, then run the image effects. The culled objects in _objects are the thread
 * through it all; each step drops some or adds geometry, distance and lighting to them. Listeners
 * run between the steps and may stop components or render other cameras, so running states are
 * tested again and a pass is not shared while in use.
 */
#include "platform/render/pipeline/CameraPass.h"

#include "platform/render/Camera.h"
#include "platform/render/DebugLines.h"
#include "platform/render/RenderListeners.h"
#include "platform/render/gpu/Gpu.h"
#include "platform/render/lighting/RenderSettings.h"
#include "platform/render/materials/Material.h"
#include "platform/render/pipeline/Pipeline.h"
#include "platform/render/renderers/Projector.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/render/textures/TemporaryTexture.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace Vesk {
namespace {

constexpr unsigned kShadowFeatures = ProgramVariant::kShadows | ProgramVariant::kSoftShadows;

// The running state is tested right before each delivery, so a component stopped by an earlier
// listener is not told.
template <typename Listener, typename Deliver>
void TellRunning(SceneObject& object, Deliver deliver) {
    if (!object.Get<Listener>()) {
        return;
    }
    object.Dispatch<Component>([&](Component& component) {
        if (auto* listener = Cast<Listener>(&component); listener && component.IsRunning()) {
            deliver(*listener);
        }
    });
}

RenderTexture& TargetOf(const Camera& camera) {
    return camera.TargetTexture() ? *camera.TargetTexture() : Graphics::ScreenTarget();
}

PixelRect AreaOf(const Camera& camera) {
    const Rect area = camera.PixelArea();
    return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
            static_cast<int>(area.height)};
}

bool Covers(PixelRect area, const RenderTexture& target) {
    return area == PixelRect{0, 0, target.Width(), target.Height()};
}

void Clear(const Camera& camera, PixelRect area, const RenderTexture& target) {
    if (camera.GetClearFlags() == ClearFlags::Nothing) {
        return;
    }
    // The colour is left out for modes that do not clear it, and the area is given when the camera
    // fills just part of its target, so that the rest keeps its picture.
    Gpu::Clear(ClearsColor(camera) ? std::optional(camera.BackgroundColor()) : std::nullopt, true,
               Covers(area, target) ? std::nullopt : std::optional(area));
}

void DrawSky(const Camera& camera, Painter& painter) {
    Material* sky = RenderSettings::Current().skybox.get();
    if (!sky || camera.GetClearFlags() != ClearFlags::Sky) {
        return;
    }
    // How much the half size of the view grows for each unit of distance. With half heights of 0
    // at distance 0 and 1 at distance 1, the result is 1.
    const Vector2 spread = camera.HalfSizeAt(1) - camera.HalfSizeAt(0);
    // Composed with a zero position, so the sky turns with the camera but does not shift when it
    // moves.
    painter.DrawOverViewport(*sky,
                             Math::Compose(Math::kZero, camera.Owner().Rotation(), {spread, 1}));
}

void ApplyEffect(Component& effect, RenderTexture& source, RenderTexture& destination) {
    bool applied = false;
    if (effect.IsRunning()) {
        effect.Contain([&] {
            Cast<PostProcessListener>(&effect)->OnPostProcess(source, destination);
            // Reached once the effect has returned. If it was stopped or did not finish, the
            // source is copied instead, so that the next effect still gets a picture.
            applied = true;
        });
    }
    if (!applied) {
        Graphics::Blit(source, destination);
    }
}

} // namespace

ViewUniforms ViewOf(const Camera& camera) {
    return {.viewProjection = camera.ViewProjection(),
            .cameraPosition = camera.Owner().Position(),
            .cameraForward = camera.Owner().Forward()};
}

// Sky counts too: DrawSky draws nothing without a skybox, and the background colour is then what
// shows.
bool ClearsColor(const Camera& camera) {
    return camera.GetClearFlags() == ClearFlags::Sky || camera.GetClearFlags() == ClearFlags::Color;
}

void CameraPass::Run(Camera& camera) {
    if (!Graphics::IsStarted() || camera.PixelWidth() == 0 || camera.PixelHeight() == 0) {
        return;
    }
    auto& idle = Pipeline::Get().idlePasses;
    std::unique_ptr<CameraPass> pass;
    if (idle.empty()) {
        pass = std::make_unique<CameraPass>();
    } else {
        // Taken out of the idle list while it renders, so a camera run by a listener gets another
        // pass and leaves these lists alone. One level of nesting thus ends with two idle passes.
        pass = std::move(idle.back());
        idle.pop_back();
    }
    pass->Render(camera);
    idle.push_back(std::move(pass));
}

void CameraPass::Render(Camera& camera) {
    const Frustum frustum = camera.GetFrustum();
    // The same frustum serves culling and lighting, even if a listener moves the camera in
    // between.
    Cull(camera, frustum);
    TellAboutToDraw(camera);
    Draw(camera, frustum);
    TellRunning<AfterRenderListener>(
        camera.Owner(), [&](AfterRenderListener& listener) { listener.OnAfterRender(camera); });
    PostProcess(camera);
}

void CameraPass::Cull(const Camera& camera, const Frustum& frustum) {
    _objects.clear();
    for (Renderer* renderer : Renderer::All()) {
        if (!camera.SeesLayer(renderer->Owner().Layer())) {
            continue;
        }
        const Bounds bounds = renderer->WorldBounds();
        if (frustum.Intersects(bounds)) {
            renderer->MarkSeen();
            // The bounds are stored with the renderer, and distance, lighting and projector tests
            // all use this one value.
            _objects.push_back({renderer, bounds});
        }
    }
}

void CameraPass::TellAboutToDraw(Camera& camera) {
    for (const DrawObject& object : _objects) {
        if (object.renderer->IsRunning()) {
            TellRunning<AboutToDrawListener>(
                object.renderer->Owner(),
                [&](AboutToDrawListener& listener) { listener.OnAboutToDraw(camera); });
        }
    }
    // Removed after the loop, because a listener may stop a renderer that was already visited, and
    // erasing during the loop would upset it.
    std::erase_if(_objects, [](const DrawObject& object) { return !object.renderer->IsRunning(); });
}

void CameraPass::Draw(const Camera& camera, const Frustum& frustum) {
    // Order matters here. Gather comes before Describe and For, which read the lighting; shadows
    // come before FillList, since DrawShadows may still take features from the objects, and before
    // Begin, since they use the same painter.
    _lighting.Gather(camera, frustum);
    ViewUniforms view = ViewOf(camera);
    const unsigned features = _lighting.Describe(view);
    PrepareObjects(camera);
    DrawShadows(camera, view);
    FillList(camera);

    Painter& painter = Pipeline::Get().painter;
    RenderTexture& target = TargetOf(camera);
    const PixelRect area = AreaOf(camera);
    painter.Begin(target, area, view, features);
    Clear(camera, area, target);
    if (!_deferredList.IsEmpty()) {
        DeferredLighting& deferred = Pipeline::Get().deferredLighting;
        deferred.Draw(_deferredList, _lighting.LocalLights(), view, features, area, painter);
        // The deferred step has used the painter for its own drawing, so the camera's target and
        // view are set again before composing.
        painter.Begin(target, area, view, features);
        deferred.Compose(painter);
    }
    _list.DrawThrough(RenderQueue::kLastOpaque, painter);
    // Between the opaque objects and the rest, so that whatever blends has the sky behind it.
    DrawSky(camera, painter);
    _list.DrawRest(painter);
    if (&camera == Camera::Main()) {
        DebugLines::Draw(painter);
    }
}

void CameraPass::PrepareObjects(const Camera& camera) {
    const Vector3 eye = camera.Owner().Position();
    const Vector3 forward = camera.Owner().Forward();
    for (DrawObject& object : _objects) {
        object.geometry = object.renderer->GeometryFor(camera);
        // Depth along the view direction and not the straight distance: a centre 3 to the side and
        // 4 ahead gives 4, not 5.
        const float distance = Math::Dot(object.bounds.center - eye, forward);
        // Bounds without a finite centre would give NaN or infinity, and NaN has no place in a
        // sorted order.
        object.distance = Math::IsFinite(distance) ? distance : 0;
        if (HasLitMaterial(*object.renderer)) {
            object.lighting = _lighting.For(*object.renderer, object.bounds);
        }
    }
}

void CameraPass::DrawShadows(const Camera& camera, ViewUniforms& view) {
    const auto receives = [](const DrawObject& object) {
        return (object.lighting.features & kShadowFeatures) != 0;
    };
    Pipeline& pipeline = Pipeline::Get();
    // The light is dereferenced only after some object is found to receive shadows. When no shadow
    // map could be drawn, the loop below clears both shadow bits and leaves the other features, so
    // that the objects are drawn unshadowed.
    if (std::ranges::none_of(_objects, receives) ||
        pipeline.shadowMap.Draw(camera, *_lighting.ShadowLight(), pipeline.painter, view)) {
        return;
    }
    for (DrawObject& object : _objects) {
        object.lighting.features &= ~kShadowFeatures;
    }
}

void CameraPass::FillList(const Camera& camera) {
    _list.Clear();
    _deferredList.Clear();
    const bool defers = camera.ActualRenderPath() == RenderPath::Deferred;
    for (const DrawObject& object : _objects) {
        if (defers) {
            _list.Add(object, _deferredList);
        } else {
            _list.Add(object);
        }
    }
    _projections.clear();
    _projections.reserve(Projector::All().size()); // the list points into it
    for (const Projector* projector : Projector::All()) {
        if (!projector->GetMaterial() || !camera.SeesLayer(projector->Owner().Layer())) {
            continue;
        }
        const Matrix4& projection = _projections.emplace_back(projector->ViewProjection());
        const Frustum volume = Frustum::FromMatrix(projection);
        for (const DrawObject& object : _objects) {
            if ((projector->IgnoreLayers() & MaskOf(object.renderer->Owner().Layer())) == 0 &&
                volume.Intersects(object.bounds)) {
                // Projected materials go to the main list on either render path, so with deferred
                // lighting they are drawn after it has been composed.
                _list.AddProjected(object, *projector->GetMaterial(), projection);
            }
        }
    }
    _list.Sort();
    _deferredList.Sort();
}

void CameraPass::PostProcess(Camera& camera) {
    _effects.clear();
    TellRunning<PostProcessListener>(camera.Owner(), [this](PostProcessListener& listener) {
        if (listener.WantsPostProcess()) {
            // Crosses from the listener interface to its component, which ApplyEffect needs for
            // IsRunning and Contain.
            _effects.push_back(dynamic_cast<Component*>(&listener));
        }
    });
    if (_effects.empty()) {
        return;
    }

    // Held, since an effect may take the target from the camera.
    const auto target =
        std::static_pointer_cast<RenderTexture>(TargetOf(camera).shared_from_this());
    const PixelRect area = AreaOf(camera);
    // Effects work on a copy the size of the camera's area, moved to (0, 0), so the target is not
    // read while it is being written.
    TemporaryTexture picture(area.width, area.height);
    target->BindForReading();
    picture->BindForDrawing();
    Gpu::CopyPixels(area, 0, 0);

    for (Component* effect : _effects) {
        // The last effect may write straight to a target that the camera fills. With two effects,
        // the first goes to a temporary texture and the second to the target. On a partly covered
        // target both use temporaries, and the final Blit places the result in the area.
        if (effect == _effects.back() && Covers(area, *target)) {
            ApplyEffect(*effect, *picture, *target);
            return;
        }
        TemporaryTexture result(area.width, area.height);
        ApplyEffect(*effect, *picture, *result);
        // The new result becomes the next effect's source, and the old picture goes out of scope
        // with result.
        picture.Swap(result);
    }
    Pipeline::Get().Blit(*picture, *target, area, nullptr);
}

} // namespace Vesk
