/*
 * Finds where a blob shadow falls and registers this component with the shadow manager when there
 * is a quad to draw, either once at creation or after each frame. A ray from a caster object above
 * the owner looks for the ground. Four corner objects under that caster are then projected on to a
 * plane close to the hit, either along the light direction or away from the light source. The
 * light direction has to be settled first, because the caster's pose, the ray and the plane all
 * depend on it. An early return leaves the shadow unregistered for that calculation.
 */
#include "effects/shadows/FS_ShadowSimple.h"

#include "effects/shadows/FS_ShadowManager.h"
#include "platform/base/Log.h"
#include "platform/base/Prefetch.h"
#include "platform/physics/Physics.h"
#include "platform/render/materials/Material.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

// In the owner's local space. It lifts the start of the ray, so that ground level with the owner's
// origin still lies ahead of it.
constexpr Vector3 kCasterOffset{0, 2, 0};
// To the right and forward, in the order of the quad's corners.
constexpr std::array<Vector2, 4> kCornerSides{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
// The share of the remaining turn made at each calculation, not in each second. With a fixed
// target, 60 calculations close about 45% of the angle, as 1 - 0.99^60 is 0.45.
constexpr float kEasing = 0.01f;

SceneObject& FindOrCreate(SceneObject& parent, std::string_view name) {
    SceneObject* found = parent.FindChild(name);
    return found != nullptr ? *found : SceneObject::Create(name, &parent);
}

// Unlike a ray cast, it also meets the plane behind the ray's origin.
std::optional<float> DistanceAlongLine(const Plane& plane, const Ray& line) {
    // Positive when the line runs against the normal. From 2 above a level plane, the direction
    // (0.6, -0.8, 0) gives 0.8 and so a distance of 2 / 0.8 = 2.5. From 1 below it, the distance
    // is -1.25.
    const float approach = -Math::Dot(plane.normal, line.direction);
    if (std::abs(approach) < Math::kEpsilon) {
        return std::nullopt;
    }
    return plane.SignedDistance(line.origin) / approach;
}

} // namespace

VESK_COMPONENT(FS_ShadowSimple, Component);

void FS_ShadowSimple::Describe(Fields<FS_ShadowSimple>& fields) {
    fields.Add("maxProjectionDistance", &FS_ShadowSimple::maxProjectionDistance);
    fields.Add("size", &FS_ShadowSimple::m_size);
    fields.Add("shadowHoverHeight", &FS_ShadowSimple::shadowHoverHeight);
    fields.Add("layerMask", &FS_ShadowSimple::layerMask);
    fields.Add("shadowMaterial", &FS_ShadowSimple::shadowMaterial);
    fields.Add("isStatic", &FS_ShadowSimple::isStatic);
    fields.Add("useLightSource", &FS_ShadowSimple::useLightSource);
    fields.Add("lightSource", &FS_ShadowSimple::lightSource);
    fields.Add("lightDirection", &FS_ShadowSimple::lightDirection);
    fields.Add("isPerspectiveProjection", &FS_ShadowSimple::isPerspectiveProjection);
    fields.Add("doVisibilityCulling", &FS_ShadowSimple::doVisibilityCulling);
    fields.Add("uvs", &FS_ShadowSimple::uvs);
}

void FS_ShadowSimple::OnCreate() {
    // The shared material is looked up only here, so a later change of objShadowPrefab does not
    // reach shadows that already exist.
    if (!shadowMaterial) {
        shadowMaterial = objShadowPrefab;
    }
    if (!shadowMaterial) {
        Log::Warning("Shadow Material is not set for {}", Owner().Name());
    }
    if (isStatic) {
        CalculateShadowGeometry();
    }
}

void FS_ShadowSimple::OnPrefetch() const {
    Object::PrefetchSlot(shadowCaster.GetHandle());
    for (const Ref<SceneObject>& corner : cornerGOs) {
        Object::PrefetchSlot(corner.GetHandle());
    }
    for (const void* line : _linesAhead) {
        Prefetch::ForReading(line);
    }
}

void FS_ShadowSimple::OnAfterFrame() {
    if (!isStatic) {
        CalculateShadowGeometry();
    }
}

void FS_ShadowSimple::CalculateShadowGeometry() {
    if (!shadowMaterial || !UpdateLightDirection()) {
        return;
    }
    // Needs the direction that UpdateLightDirection has just normalized, since a new caster is
    // turned to face it.
    PrepareCaster();
    // This also keeps the division by maxProjectionDistance below from meeting zero.
    if (maxProjectionDistance <= 0) {
        return;
    }
    const auto hit = Physics::Raycast({shadowCaster->Position(), lightDirection},
                                      maxProjectionDistance, layerMask);
    // An early way out before the corners are projected. Perspective can spread the quad far
    // beyond m_size, so there only the test of the finished bounds counts.
    if (!hit || (!isPerspectiveProjection && IsCulled({hit->point, Vector3(m_size)}))) {
        return;
    }
    // The corners hang under the caster and turn with it, so this must come before ProjectCorners
    // reads their positions.
    shadowCaster->SetRotation(Math::Slerp(shadowCaster->Rotation(), FacingTheLight(), kEasing));

    // With a distance of 100 and a hover height of 0.2, a hit at 50.2 gives 1 - 50 / 100 = 0.5. A
    // hit closer than the hover height gives more than 1, hence the clamp further down. The ray
    // ends at maxProjectionDistance, so only a negative hover height can bring this below 0.
    const float alpha = 1 - (hit->distance - shadowHoverHeight) / maxProjectionDistance;
    const Vector3 hovering = hit->point - lightDirection * shadowHoverHeight;
    if (alpha < 0 || !ProjectCorners(Plane::FromPoint(hit->normal, hovering))) {
        return;
    }
    _quad.color.a = Math::Clamp01(alpha);
    _quad.normal = hit->normal;
    _quad.uvs = uvs;

    Bounds bounds = Bounds::FromPoints(_quad.corners);
    bounds.Encapsulate(hit->point);
    // Corners projected at a grazing angle can land extremely far away, and bounds that are no
    // longer finite must not reach the batch.
    if (Math::IsFinite(bounds.extents) && !IsCulled(bounds)) {
        FS_ShadowManager::Manager().registerGeometry(*this, {isStatic, shadowMaterial.get()});
    }
}

// Leaves lightDirection with length 1 whenever it returns true. It returns false only when the
// owner stands exactly at the light source, where no direction exists.
bool FS_ShadowSimple::UpdateLightDirection() {
    if (useLightSource && !lightSource) {
        // Switching the flag off keeps the warning from returning in every frame. The shadow then
        // goes on with whatever lightDirection holds, which may be the last one worked out from
        // the source.
        useLightSource = false;
        Log::Warning("No light source object given using light direction vector.");
    }
    if (useLightSource) {
        lightDirection = Math::Normalized(Owner().Position() - lightSource->Position());
        return lightDirection != Math::kZero;
    }
    lightDirection = Math::Normalized(lightDirection);
    if (lightDirection == Math::kZero) {
        Log::Warning("Light Direction vector cannot be zero. assuming -y.");
        // Stored in the field itself, so the next calculation finds a valid vector and does not
        // warn again.
        lightDirection = Math::kDown;
    }
    return true;
}

void FS_ShadowSimple::PrepareCaster() {
    // The objects are placed again only when the caster is gone or m_size has changed since the
    // last placing.
    if (shadowCaster && _girth == m_size) {
        return;
    }
    // One that an earlier shadow has left behind is used again.
    SceneObject& caster = FindOrCreate(Owner(), "shadowSimple");
    caster.SetLocalPosition(kCasterOffset);
    // The corners are laid out along the caster's right and forward axes, so its rotation has to
    // be set before the loop.
    caster.SetRotation(FacingTheLight());
    for (std::size_t i = 0; i < cornerGOs.size(); ++i) {
        const Vector2 side = kCornerSides[i] * m_size;
        cornerGOs[i] = &FindOrCreate(caster, fmt::format("c{}", i));
        cornerGOs[i]->SetPosition(caster.Position() + caster.Right() * side.x +
                                  caster.Forward() * side.y);
    }
    shadowCaster = &caster;
    _girth = m_size;
    NoteWhereCornersLie();
}

void FS_ShadowSimple::NoteWhereCornersLie() {
    auto line = _linesAhead.begin();
    const auto note = [&line](const SceneObject& object) {
        *line++ = &object;
        *line++ = object.LocalPoseAddress();
    };
    note(*shadowCaster);
    for (const Ref<SceneObject>& corner : cornerGOs) {
        note(*corner);
    }
}

// Points the caster's up axis back towards the light, which puts the square of corners at right
// angles to the light direction.
Quaternion FS_ShadowSimple::FacingTheLight() const {
    constexpr float kNearlyParallel = 0.9f;
    const Vector3 forward = Owner().Forward();
    // Within about 26 degrees of the light's line, the owner's forward axis leaves too little
    // after projection to give a steady heading, so its up axis takes over.
    const bool isAcross = std::abs(Math::Dot(forward, lightDirection)) < kNearlyParallel;
    const Vector3 ahead = Math::ProjectOnPlane(isAcross ? forward : Owner().Up(), lightDirection);
    return Math::LookRotation(ahead, -lightDirection);
}

// The corners' own world poses are never needed, and composing four of them for every shadow in
// every frame costs a crowd more than their few bytes. This is the same product, bit for bit.
Vector3 FS_ShadowSimple::CornerPosition(std::size_t index, const SceneObject& corner) const {
    if (!HangsUnderCaster(index, corner)) {
        return corner.Position();
    }
    const Matrix4 local =
        Math::Compose(corner.LocalPosition(), corner.LocalRotation(), corner.LocalScale());
    return (shadowCaster->LocalToWorld() * local)[3];
}

// The caster's list of children, which all four corners share, answers for the corner that stands
// in its place there, without the corner's own first cache line.
bool FS_ShadowSimple::HangsUnderCaster(std::size_t index, const SceneObject& corner) const {
    const ChildList& children = shadowCaster->Children();
    const auto place = static_cast<int>(index);
    if (place < children.Count() && &children[place] == &corner) {
        return true;
    }
    // Still finds a corner that hangs under the caster at another place in the list.
    return corner.Parent() == shadowCaster.Get();
}

bool FS_ShadowSimple::ProjectCorners(const Plane& shadowPlane) {
    const bool spreads = useLightSource && isPerspectiveProjection;
    for (std::size_t i = 0; i < cornerGOs.size(); ++i) {
        const Vector3 corner = CornerPosition(i, *cornerGOs[i]);
        const Ray ray = spreads ? Ray(lightSource->Position(), corner - lightSource->Position())
                                : Ray(corner, lightDirection);
        // With parallel light on a steep slope, a corner can already lie beyond the plane, and a
        // negative distance brings it back. A perspective ray must meet the plane ahead of the
        // light.
        const auto distance =
            spreads ? shadowPlane.Raycast(ray) : DistanceAlongLine(shadowPlane, ray);
        if (!distance) {
            // Earlier corners have already been overwritten by then, so the caller must not
            // register the quad.
            return false;
        }
        _quad.corners[i] = ray.PointAt(*distance);
    }
    return true;
}

bool FS_ShadowSimple::IsCulled(const Bounds& bounds) const {
    if (!doVisibilityCulling) {
        return false;
    }
    const std::optional<Frustum>& view = FS_ShadowManager::Manager().getCameraFustrumPlanes();
    // With culling on and no camera view known, everything counts as out of sight.
    return !view || !view->Intersects(bounds);
}

} // namespace Vesk
