/*
 * Bends grass by summing the pushes of walkers into one force and one position for the material.
 * Entering the trigger starts a routine that measures the walker's first movement and adds a force
 * from it. OnFrame then weakens the forces, swings them back and forth and hands the sums to the
 * shader. All forces share the clock `fInterval`, so they swing in step.
 */
#include "effects/materials/GrassForce.h"

#include "platform/base/Clock.h"
#include "platform/math/Curve.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

constexpr float kSpentStrength = 0.1f;
constexpr float kStepTime = 0.1f;
constexpr float kForcePerUnit = 2;

float Swing(float seconds) {
    static const Curve moveAnim{
        {0, 0, 4, 4}, {0.25f, 1, 0, 0}, {0.5f, 0, -4, -4}, {0.75f, -1, 0, 0}, {1, 0, 4, 4}};
    return moveAnim.Evaluate(Math::Mod(seconds, 1.0f));
}

} // namespace

VESK_COMPONENT(GrassForce, Component);

void GrassForce::Describe(Fields<GrassForce>& fields) {
    fields.Add("fWaveFrequency", &GrassForce::m_fWaveFrequency);
    fields.Add("fResistance", &GrassForce::m_fResistance);
    fields.Add("fMaxForceMagnitude", &GrassForce::m_fMaxForceMagnitude);
    fields.Add("fAddForceTimeInterval", &GrassForce::m_fAddForceTimeInterval);
    fields.Add("nMaxForceNum", &GrassForce::m_nMaxForceNum);
}

void GrassForce::AddForce(Vector3 force, Vector3 position) {
    if (Clock::Time() - m_fLastAddTime <= m_fAddForceTimeInterval) {
        return;
    }
    // Noted even when the list is full, so a refused push also starts the waiting time.
    m_fLastAddTime = Clock::Time();
    if (std::ssize(m_ForceList) < m_nMaxForceNum) {
        const float magnitude = std::min(Math::Length(force), m_fMaxForceMagnitude);
        m_ForceList.push_back({Math::Normalized(force), position, magnitude, magnitude});
        // Restarts the shared clock, which brings the older forces back to their full magnitude as
        // well.
        fInterval = 0;
    }
}

void GrassForce::OnStart() {
    if (auto* renderer = Owner().Get<Renderer>()) {
        material = renderer->GetMaterial();
    }
}

void GrassForce::OnFrame() {
    if (!material) {
        // Without a material there is nothing to drive, so the frame updates end here.
        SetEnabled(false);
    } else if (!m_ForceList.empty()) {
        UpdateForces();
    }
}

void GrassForce::OnTriggerEnter(Collider& other) {
    latestPos = other.Owner().Position();
    StartRoutine(PushAfterStep(&other.Owner()));
}

// The push goes the way that the walker has moved in its first moment inside.
Routine GrassForce::PushAfterStep(Ref<SceneObject> walker) {
    co_await WaitSeconds(kStepTime);
    // The walker may have been destroyed during the wait, in which case there is no push.
    if (walker) {
        const Vector3 direction = Math::Flattened(walker->Position() - latestPos);
        AddForce(direction * kForcePerUnit, latestPos - Owner().Position());
    }
}

void GrassForce::UpdateForces() {
    static const PropertyId forceId("_Force");
    static const PropertyId positionId("_position");
    fInterval += Clock::Delta();
    // By the signed strength, so that a long frame cannot jump past the end.
    std::erase_if(m_ForceList, [](const Force& force) { return force.strength <= kSpentStrength; });

    Vector3 accForce{0};
    Vector3 accPosition{0};
    for (auto force = m_ForceList.rbegin(); force != m_ForceList.rend(); ++force) {
        // Worked out from the full magnitude, not from the last strength: a magnitude of 2 with a
        // resistance of 1 leaves 0.5 after 1.5 seconds. At 0.1 or less, the force is dropped on
        // the next update.
        force->strength = std::max(force->m_fMagnitude - m_fResistance * fInterval, 0.0f);
        accForce += force->m_vNormal * (force->strength * Swing(fInterval));
        // Not an even average: going from newest to oldest, the oldest weighs most. Two forces
        // give half of the older position plus a quarter of the newer, and a single force gives
        // half of its own.
        accPosition = (accPosition + force->m_vPosition) * 0.5f;
    }
    // No force is handed over too, or the grass would stay bent after such a frame.
    const Matrix4 toLocal = Owner().WorldToLocal();
    material->SetVector(forceId, {Math::TransformVector(toLocal, accForce), 0});
    material->SetVector(positionId, {Math::TransformVector(toLocal, accPosition), 0});
}

} // namespace Vesk
