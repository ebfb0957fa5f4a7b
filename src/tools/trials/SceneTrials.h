#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

// Components with which developers try out one feature each. These act in the world.
namespace Vesk {

// Gives a lone model a light and a camera.
class MacAnimiTest : public Component {
public:
    static void Describe(Fields<MacAnimiTest>& fields);

protected:
    void OnStart() override;

private:
    static constexpr Vector3 kCameraPosition{-1.356f, 2.527f, 1.85f};

    Vector3 vPosCamera = kCameraPosition; // despite its name, it places the light
};

// Draws the projection of one object's position onto another's.
class TestProject : public Component {
public:
    static void Describe(Fields<TestProject>& fields);

protected:
    void OnFrame() override;

private:
    Ref<SceneObject> a;
    Ref<SceneObject> b;
};

// Turns by a fixed step each frame, about the target's up axis.
class TestRotate : public Component {
public:
    static void Describe(Fields<TestRotate>& fields);

protected:
    void OnFrame() override;

private:
    Ref<SceneObject> m_target;
};

// Circles another object; R stops and starts it.
class TestRotateArround : public Component {
public:
    static void Describe(Fields<TestRotateArround>& fields);

protected:
    void OnFrame() override;

private:
    Ref<SceneObject> Rotator;
    Vector3 axis{0};
    float angle = 0; // degrees a second
    bool rotate = true;
};

} // namespace Vesk
