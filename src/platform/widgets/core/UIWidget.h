#pragma once

#include "platform/base/Signal.h"
#include "platform/base/SlotPool.h"
#include "platform/math/Bounds.h"
#include "platform/widgets/core/UIRect.h"
#include "platform/widgets/core/UISurface.h"

namespace Vesk {

class UIDrawCall;
class UIPanel;

// A rectangle of whole units that a panel draws. By itself it is invisible, and serves to group,
// fade, anchor and be clicked. Writing an equal value to any property changes nothing.
class UIWidget : public UIRect {
public:
    enum class AspectMode { Free, BasedOnWidth, BasedOnHeight };

    static constexpr int kMaxSize = 1 << 24;

    static void Describe(Fields<UIWidget>& fields);

    UIWidget();

    // Differs from its last value whenever a widget may have been made or changed depth, so that
    // what is worked out from the depths of many can be kept until then.
    static std::uint64_t DepthVersion() { return _depthVersion; }

    int Width() const;
    int Height() const;
    Vector2 LocalSize() const;
    // On an anchored widget the anchors move along.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);
    void SetAspect(AspectMode mode, float widthOverHeight);
    void SetAspectRatio(float widthOverHeight) { SetAspect(_aspectMode, widthOverHeight); }
    // Rounds the position, resets the scale, and takes the natural size of what it shows.
    virtual void MakePixelPerfect();

    UIPivot Pivot() const { return _pivot; }
    // The rectangle stays where it is, so the object moves.
    void SetPivot(UIPivot pivot);
    // The object stays where it is, so the rectangle moves.
    void SetRawPivot(UIPivot pivot);

    int Depth() const { return _depth; }
    void SetDepth(int depth);

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    float Alpha() const override { return _color.a; }
    void SetAlpha(float alpha) override;

    UIEdges LocalEdges() const override;
    Vector3 WorldCenter() const;

    // The share of the rectangle that is drawn, 0 to 1 each way; bars shorten their image by it.
    const UIEdges& DrawRegion() const { return _drawRegion; }
    void SetDrawRegion(const UIEdges& region);
    // The local rectangle narrowed to the draw region.
    virtual UIEdges DrawnEdges() const;

    bool AutoResizesCollider() const { return _autoResizeCollider; }
    void SetAutoResizeCollider(bool resize) { _autoResizeCollider = resize; }
    // Fits the object's box collider, if it has one.
    void ResizeCollider();

    // Enabled, and not faded out.
    bool IsVisible() const;
    bool HasGeometry() const { return !_geometry.empty(); }
    const UIGeometry& Geometry() const { return _geometry; }
    // The panel that draws it; none while it is disabled. When there is none above it, the next
    // update gives the top of its tree one.
    UIPanel* Panel() const;
    // None until its panel has been updated, and while it draws nothing.
    UIDrawCall* DrawCall() const { return _batch.drawCall; }
    // It joins again at the next update, with a new draw call.
    void RemoveFromPanel();
    // Asks for OnFill at the next update.
    void MarkAsChanged() { _batch.needsFill = true; }

    virtual UISurface Surface() const { return {}; }

    // The 3D object that it shows in place of geometry.
    virtual SceneObject* modelGameObject() const { return nullptr; }
    virtual void SetModelGameObject(SceneObject* model);
    // Whether the panel may set that object's layer and render queue.
    virtual bool IsLayerChanglable() const;

    // Raised when the width, height or pivot has changed.
    Signal<> resized;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnPause(bool paused) override;
    void OnFieldAnimated() override;
    void OnAnchor() override;

    // Appends what it draws to the emptied geometry.
    virtual void OnFill(UIGeometry& /*geometry*/) {}
    // For a widget whose size follows its content: which ways it does, and the step that sizes it,
    // which runs before every read of the size.
    virtual glm::bvec2 FollowsContent() const { return {false, false}; }
    virtual void SettleSize() {}
    virtual void OnResized() {}
    // Whether something that raises no notice has outdated its geometry. Asked every frame.
    virtual bool IsGeometryStale() const { return false; }

    // Runs that step; to callers, a size that is worked out late is no change.
    void Settle() const { const_cast<UIWidget*>(this)->SettleSize(); }
    Vector2 StoredSize() const { return Vector2(_width, _height); }
    // Sets the size and leaves anchors and aspect alone.
    void Resize(int width, int height);
    // Its colour without the alpha, as OnFill should write it.
    Color OpaqueColor() const { return {_color.r, _color.g, _color.b, 1}; }

    // Stores a property and asks for a refill, unless the value is the same.
    template <typename T, typename Value>
    bool Change(T& property, Value&& value) {
        if (property == value) {
            return false;
        }
        property = std::forward<Value>(value);
        MarkAsChanged();
        return true;
    }

private:
    friend class UIBatcher;
    friend class UIDrawCall;

    // What its panel knew of it at the last update. What a frame reads comes first.
    struct Batching {
        glm::mat3 toPanel{1}; // takes (x, y, 1)
        float alpha = 0;
        UIDrawCall* drawCall = nullptr;
        std::optional<std::uint32_t> poseVersion{};
        bool outdated = true;    // its draw call has older vertices
        bool refilled = true;    // its draw call holds an older copy of its geometry
        bool needsFill = true;   // OnFill is to run at the next update
        bool underPanel = false; // its object hangs right under its panel's, as when it joined
        bool waitsForPanel = false;
        Ref<UIPanel> panel{};
        std::size_t slot = 0;
        std::uint64_t joinOrder = 0;
        UISurface surface{};
    };

    void AnnounceResize();
    glm::ivec2 WithAspect(glm::ivec2 size) const;

    // What a frame reads of every widget lies in two cache lines: its rectangle's alpha and its
    // geometry's ends in one, what its panel knew of it in the next.
    UIGeometry _geometry;
    alignas(SlotPool::kCacheLine) Batching _batch;

    int _width = 100;
    int _height = 100;
    int _depth = 0;
    Color _color{1, 1, 1, 1};
    UIPivot _pivot = UIPivot::Center;
    AspectMode _aspectMode = AspectMode::Free;
    float _aspectRatio = 1;
    UIEdges _drawRegion{0, 0, 1, 1};
    bool _autoResizeCollider = false;
    // The least size of the collider that it fits, in its own units: a finger's reach round a
    // small widget.
    Vector2 _touchSize{0};

    inline static std::uint64_t _depthVersion = 0;
};

VESK_ENUM_NAMES(UIWidget::AspectMode, Free, BasedOnWidth, BasedOnHeight)

} // namespace Vesk
