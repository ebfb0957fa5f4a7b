/*
 * Runs the camera's shake, its timed move out and back, and its fade. Each effect keeps its state
 * in one member struct, so a new shake or move overwrites the one before. Delays are coroutines
 * that wait and then call an ordinary entry point, while StepShake uses up a shake's remaining
 * time step by step. Moves set their tween parameters first and then call calculatePos.
 */
#include "camera/game/LuaGameCamera.h"

#include "platform/base/Clock.h"
#include "platform/math/Random.h"
#include "platform/scene/SceneObject.h"

// The game camera's timed effects: the shake, the push-in and the fade.
namespace Vesk {
namespace {

struct ShakePreset {
    float intensity;
    float seconds;
};

// Numbered from 1.
constexpr ShakePreset kShakePresets[] = {
    {0.6f, 0.1f}, {1, 0.2f}, {1, 0.3f},    {2, 0.1f},    {2, 0.2f},    {2, 0.3f},    {3, 0.1f},
    {3, 0.2f},    {3, 0.3f}, {0.1f, 0.1f}, {0.2f, 0.1f}, {0.5f, 0.1f}, {0.7f, 0.1f}, {0.3f, 1.8f},
};

} // namespace

void LuaGameCamera::DoShake(float intensity, float seconds, float fDelay) {
    if (!Owner().IsActive()) {
        return;
    }
    // Builds the struct afresh, so an offset left by an earlier shake goes too.
    m_shakeParam = {.intensity = intensity, .durTime = seconds};
    ArmShake(fDelay);
    if (fDelay > 0) {
        StartRoutine(WaitShake(intensity, seconds, fDelay));
    }
}

void LuaGameCamera::DoPresetShake(int type, float fDelay, float seconds) {
    // Type 14 reads entry 13, which is intensity 0.3 for 1.8 seconds. A type outside 1 to 14 keeps
    // the intensity and time already stored.
    if (type >= 1 && type <= std::ssize(kShakePresets)) {
        m_shakeParam.intensity = kShakePresets[type - 1].intensity;
        m_shakeParam.durTime = kShakePresets[type - 1].seconds;
    }
    // A positive time overrides the preset's, and 0 keeps it.
    if (seconds > 0) {
        m_shakeParam.durTime = seconds;
    }
    ArmShake(fDelay);
    if (fDelay > 0) {
        StartRoutine(WaitPresetShake(type, fDelay, seconds));
    }
}

void LuaGameCamera::ArmShake(float fDelay) {
    m_shakeParam.fStart = Clock::Time() + fDelay;
    m_shakeParam.bShake = true;
}

// These order a delayed shake again when it is due, since another may have replaced it meanwhile.
Routine LuaGameCamera::WaitShake(float intensity, float seconds, float fDelay) {
    co_await WaitSeconds(fDelay);
    if (m_shakeParam.bShake) {
        DoShake(intensity, seconds, 0);
    }
}

Routine LuaGameCamera::WaitPresetShake(int type, float fDelay, float seconds) {
    co_await WaitSeconds(fDelay);
    DoPresetShake(type, 0, seconds);
}

// Each step picks a new offset no longer than intensity times shake_rate. When durTime is used up,
// the reset clears the offset together with the flag.
void LuaGameCamera::StepShake() {
    shakeParam& shake = m_shakeParam;
    if (!shake.bShake || shake.fStart > Clock::Time()) {
        return;
    }
    if (shake.durTime > 0) {
        shake.v3_changePos = Random::InsideUnitSphere() * shake.intensity * shake_rate;
        shake.durTime -= Clock::Delta();
    } else {
        shake = {};
    }
}

void LuaGameCamera::DoMove(float height, float runtime, float allTime, float delay) {
    m_moveParam = {.bDoMove = true, .fDeistance = height};
    UseLinearMove(runtime, delay);
    calculatePos(true);
    // allTime counts from this call and not from the end of the move: with a runtime of 0.5 and an
    // allTime of 2, the way back begins 2 seconds from now.
    StartRoutine(WaitBackPoint(allTime));
}

void LuaGameCamera::BackPoint(bool bSmooth) {
    m_moveParam = {};
    calculatePos(bSmooth);
}

void LuaGameCamera::UseLinearMove(float seconds, float delay) {
    ClearParam();
    AddParam("time", seconds);
    AddParam("delay", delay);
    AddParam("easeType", Ease::Linear);
}

Routine LuaGameCamera::WaitBackPoint(float fDelay) {
    co_await WaitSeconds(fDelay);
    // Replaces the outward move's parameters, so its delay does not apply again on the way back.
    UseLinearMove(mo_time, 0);
    BackPoint(true);
}

void LuaGameCamera::MaskCamera(float seconds, bool covered) {
    if (m_MaskParam.Start(seconds, covered)) {
        _funIdxMaskCamera.Take().Call();
    }
}

} // namespace Vesk
