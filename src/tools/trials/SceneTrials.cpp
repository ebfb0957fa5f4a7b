/*
 * Components that light, frame, turn or mark objects in the world. MacAnimiTest does its work once
 * at the start, and the others act on every frame on objects given through their fields.
 * TestRotate spins in place by a fixed step, while TestRotateArround moves about another object at
 * a speed scaled by time.
 */
#include "tools/trials/SceneTrials.h"

#include "platform/base/Clock.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugLines.h"
#include "platform/render/lighting/Light.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(MacAnimiTest, Component);

void MacAnimiTest::Describe(Fields<MacAnimiTest>& fields) {
    fields.Add("vPosCamera", &MacAnimiTest::vPosCamera);
}

void MacAnimiTest::OnStart() {
    // The light is a child of this object, so its position is relative to it. The camera below has
    // no parent and is placed in world coordinates.
    SceneObject& light = SceneObject::Create("Light", &Owner());
    light.Add<Light>().SetType(LightType::Directional);
    light.SetLocalPosition(vPosCamera);

    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<Camera>();
    camera.SetPosition(kCameraPosition);
    // Needs the camera's final position, so it comes after the move.
    camera.LookAt(Owner().Position());
}

VESK_COMPONENT(TestProject, Component);

void TestProject::Describe(Fields<TestProject>& fields) {
    fields.Add("a", &TestProject::a);
    fields.Add("b", &TestProject::b);
}

void TestProject::OnFrame() {
    if (!a || !b) {
        return;
    }
    // Positions count as vectors from the world's origin. With a at (2, 3, 0) and b at (4, 0, 0)
    // the result is (2, 0, 0), and the white line drops from a at a right angle to b's direction.
    const Vector3 projection = Math::Project(a->Position(), b->Position());
    DebugLines::Add(Math::kZero, projection, Color::kRed);
    DebugLines::Add(a->Position(), projection, Color::kWhite);
    DebugLines::Add(Math::kZero, a->Position(), Color::kBlack);
    DebugLines::Add(Math::kZero, b->Position(), Color::kGreen);
}

VESK_COMPONENT(TestRotate, Component);

void TestRotate::Describe(Fields<TestRotate>& fields) {
    fields.Add("target", &TestRotate::m_target);
}

void TestRotate::OnFrame() {
    constexpr float kDegreesPerFrame = 15;
    if (m_target) {
        // The pivot is the object's own position, so it turns without moving; 24 frames make a
        // full turn.
        Owner().RotateAround(Owner().Position(), m_target->Up(), kDegreesPerFrame);
    }
}

VESK_COMPONENT(TestRotateArround, Component);

void TestRotateArround::Describe(Fields<TestRotateArround>& fields) {
    fields.Add("Rotator", &TestRotateArround::Rotator);
    fields.Add("axis", &TestRotateArround::axis);
    fields.Add("angle", &TestRotateArround::angle);
    fields.Add("rotate", &TestRotateArround::rotate);
}

void TestRotateArround::OnFrame() {
    // Handled before the turn, so a key press takes effect in the same frame.
    if (Input::IsKeyDown(Key::R)) {
        rotate = !rotate;
    }
    if (rotate) {
        // Scaled by the frame's time: an angle of 90 and a frame of 0.02 seconds give 1.8 degrees.
        Owner().RotateAround(Rotator->Position(), axis, angle * Clock::Delta());
    }
}

} // namespace Vesk
