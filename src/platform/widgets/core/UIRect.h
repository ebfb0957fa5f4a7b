#pragma once

#include "platform/animation/clips/AnimatedField.h"
#include "platform/scene/Component.h"
#include "platform/widgets/core/UIGeometry.h"

#include <cstdint>
#include <optional>

namespace Vesk {

class UIRoot;

// Ties one edge of a rectangle to another object.
struct UIEdgeAnchor {
    static void Describe(Fields<UIEdgeAnchor>& fields);

    Ref<SceneObject> target; // none: the nearest rectangle above
    float relative = 0;      // share of the target's width or height, from its left or bottom
    float absolute = 0;
};

// What widgets and panels share: a rectangle with anchors, and an alpha that all below inherit.
class UIRect : public Component, public AnimatedFieldListener {
public:
    enum class Edge { Left, Bottom, Right, Top };
    enum class AnchorUpdate { OnEnable, OnUpdate };

    static void Describe(Fields<UIRect>& fields);

    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    // Its own alpha times that of every rectangle above. Always current.
    float FinalAlpha() const;

    // In its object's space.
    virtual UIEdges LocalEdges() const = 0;
    UICorners LocalCorners() const;
    UICorners WorldCorners() const;
    // The box around it in another object's space; in world space for none.
    Bounds BoundsIn(const SceneObject* space) const;
    UIEdges EdgesIn(const SceneObject* space) const;

    // The nearest widget or panel above it. A panel is above a widget on the same object.
    UIRect* ParentRect() const;
    UIRoot* Root() const;

    bool IsAnchored() const;
    const std::optional<UIEdgeAnchor>& Anchor(Edge edge) const;
    void SetAnchor(Edge edge, std::optional<UIEdgeAnchor> anchor);
    // Ties each edge to the same edge of the target; none removes all four anchors.
    void AnchorTo(SceneObject* target, const UIEdges& offsets = {});
    void SetAnchorUpdate(AnchorUpdate when);
    // Applies the anchors now, after those of the rectangles that they follow.
    void UpdateAnchors();
    // Moves the object in its parent's space, and its anchors with it.
    void MoveBy(Vector2 offset);

    // The anchor step of every enabled rectangle that wants one this frame.
    static void UpdateAllAnchors();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnParentChanged() override;
    void OnFieldAnimated() override { InvalidateFinalAlphas(); }

    // The anchor step.
    virtual void OnAnchor() = 0;
    // Moves edges, given in the parent's space, to their anchors. An edge without an anchor keeps
    // its distance from the opposite one.
    UIEdges ApplyAnchors(const UIEdges& edges) const;
    void ShiftAnchors(const UIEdges& offsets);
    // To be called when any alpha has changed.
    static void InvalidateFinalAlphas();

private:
    std::optional<float> AnchorPosition(Edge edge) const;
    UIRect* FindParentRect() const;
    void FollowAnchors(std::uint64_t pass);
    void QueueForAnchoring();
    static std::optional<UIEdgeAnchor> UIRect::*AnchorMember(Edge edge);

    std::optional<UIEdgeAnchor> _leftAnchor;
    std::optional<UIEdgeAnchor> _bottomAnchor;
    std::optional<UIEdgeAnchor> _rightAnchor;
    std::optional<UIEdgeAnchor> _topAnchor;
    AnchorUpdate _anchorUpdate = AnchorUpdate::OnUpdate;
    bool _queuedForAnchoring = false;
    std::uint64_t _anchoredInPass = 0;
    mutable Ref<UIRect> _parentRect;
    mutable std::uint64_t _parentRectStamp = 0;
    mutable float _finalAlpha = 1;
    mutable std::uint64_t _finalAlphaStamp = 0;
};

VESK_ENUM_NAMES(UIRect::AnchorUpdate, OnEnable, OnUpdate)

} // namespace Vesk
