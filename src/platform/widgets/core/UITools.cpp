#include "platform/widgets/core/UITools.h"

#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIRoot.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/sprites/UISprite.h"

namespace Vesk {

VESK_COMPONENT(UINoBounds, Component);

namespace UITools {
namespace {

// In world units, where the screen is 2 high. Head panels have their distance from the scene's
// camera as local z, and show; labels parked at z = -5000 do not, at any scale of the root.
constexpr float kNearClip = -2;
constexpr float kFarClip = 10;

// Grows a box over the rectangles of a tree. A clipping panel below the top stands for all below
// it.
struct Measurer {
    const SceneObject* space;
    bool includeInactive;
    std::optional<Bounds> bounds{};

    void Visit(const SceneObject& top) {
        SceneObject::TreeWalk walk(top, Search::IncludeInactive);
        while (const SceneObject* each = walk.Next()) {
            if (!VisitOne(*each, each == &top)) {
                walk.SkipChildren();
            }
        }
    }

    // Whether the children count too.
    bool VisitOne(const SceneObject& object, bool isTop) {
        if (object.Get<UINoBounds>() || !(includeInactive || object.IsActive())) {
            return false;
        }
        if (const UIPanel* panel = object.Get<UIPanel>(); !isTop && panel && panel->Clips()) {
            Include(*panel);
            return false;
        }
        const UIWidget* widget = object.Get<UIWidget>();
        if (widget && (includeInactive || widget->IsEnabled())) {
            Include(*widget);
        }
        return true;
    }

    void Include(const UIRect& rect) {
        const Bounds box = rect.BoundsIn(space);
        if (bounds) {
            bounds->Encapsulate(box);
        } else {
            bounds = box;
        }
    }
};

Bounds Measure(const SceneObject* space, const SceneObject& content, bool includeInactive) {
    Measurer measurer{space, includeInactive};
    measurer.Visit(content);
    return measurer.bounds.value_or(Bounds{});
}

// The last next depth worked out, good while no object has moved or lost a component and no widget
// has been made or changed depth.
struct KnownNextDepth {
    Handle object{};
    int next = 0;
    std::uint64_t treeVersion = 0;
    std::uint64_t depthVersion = 0;

    bool Holds(const SceneObject& of) const {
        return of.GetHandle() == object && treeVersion == SceneObject::TreeVersion() &&
               depthVersion == UIWidget::DepthVersion();
    }

    void Remember(const SceneObject& of, int depth) {
        *this = {of.GetHandle(), depth, SceneObject::TreeVersion(), UIWidget::DepthVersion()};
    }
};

KnownNextDepth known;

int WalkForNextDepth(const SceneObject& object) {
    int next = 0;
    SceneObject::TreeWalk walk(object, Search::IncludeInactive);
    while (const SceneObject* each = walk.Next()) {
        if (const UIWidget* widget = each->Get<UIWidget>()) {
            next = std::max(next, Math::ToInt(widget->Depth() + 1.0));
        }
    }
    return next;
}

} // namespace

UIPanel& CreateUI() {
    SceneObject& root = SceneObject::Create("UI Root");
    root.SetLayer(HLayerMask::UI);
    root.Add<UIRoot>();

    SceneObject& eye = AddChild(&root, "Camera");
    Camera& camera = eye.Add<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(1);
    camera.SetNearClip(kNearClip);
    camera.SetFarClip(kFarClip);
    camera.SetCullingMask(MaskOf(HLayerMask::UI));
    camera.SetClearFlags(ClearFlags::Depth);
    camera.SetDepth(1);
    eye.Add<UICamera>();
    return root.Add<UIPanel>();
}

SceneObject& AddChild(SceneObject* parent, std::string_view name) {
    SceneObject& child = SceneObject::Create(name, parent);
    if (parent) {
        child.SetLayer(parent->Layer());
    }
    return child;
}

SceneObject& AddChild(SceneObject* parent, const SceneObject& original) {
    SceneObject& child = original.Instantiate(parent);
    if (parent) {
        child.ResetLocalPose();
    }
    // Under a bare object on the default layer, a widget keeps the layer that it has inherited.
    if (parent && parent->Layer() != HLayerMask::Default) {
        child.SetLayer(parent->Layer());
    }
    return child;
}

int NextDepth(const SceneObject& object) {
    if (!known.Holds(object)) {
        known.Remember(object, WalkForNextDepth(object));
    }
    return known.next;
}

FrontPlace::FrontPlace(SceneObject* parent, std::string_view name)
    : _parent(parent),
      _depth(parent ? NextDepth(*parent) : 0),
      _child(AddChild(parent, name)),
      _treeVersion(SceneObject::TreeVersion()),
      _depthVersion(UIWidget::DepthVersion()) {}

void FrontPlace::Take(UIWidget& widget) const {
    // Nothing but the making of this widget has happened since its depth was worked out, so the
    // parent's next depth is the one in front of it.
    const bool aloneSince = SceneObject::TreeVersion() == _treeVersion &&
                            UIWidget::DepthVersion() == _depthVersion + 1 && _parent != nullptr &&
                            _child.Parent() == _parent;
    widget.SetDepth(_depth);
    if (aloneSince) {
        known.Remember(*_parent, Math::ToInt(_depth + 1.0));
    }
}

UISprite& AddSprite(SceneObject* parent, std::shared_ptr<UIAtlas> atlas, std::string_view name) {
    UISprite& sprite = AddWidget<UISprite>(parent, "Sprite");
    sprite.SetAtlas(std::move(atlas));
    sprite.SetSpriteName(name);
    sprite.SetType(sprite.Border().IsZero() ? ImageType::Simple : ImageType::Sliced);
    return sprite;
}

Bounds RelativeBounds(const SceneObject& space, const SceneObject& content, bool includeInactive) {
    return Measure(&space, content, includeInactive);
}

Bounds WorldBounds(const SceneObject& content) {
    return Measure(nullptr, content, false);
}

void AddWidgetCollider(SceneObject& object) {
    BoxCollider& box = object.GetOrAdd<BoxCollider>();
    box.SetTrigger(true);
    if (UIWidget* widget = object.Get<UIWidget>()) {
        widget->SetAutoResizeCollider(true);
        widget->ResizeCollider();
        return;
    }
    const Bounds bounds = RelativeBounds(object, object);
    box.SetCenter(bounds.center);
    box.SetSize(bounds.Size());
}

Camera* FindCameraForLayer(int layer) {
    Camera* found = nullptr;
    for (Camera* camera : Camera::All()) {
        if (!camera->SeesLayer(layer)) {
            continue;
        }
        // A widget's private camera is under a root too.
        if (!camera->TargetTexture() && camera->Owner().GetInParents<UIRoot>()) {
            return camera;
        }
        found = found ? found : camera;
    }
    return found;
}

} // namespace UITools
} // namespace Vesk
