#pragma once

#include "platform/scene/Component.h"

#include <string>

// Components with which developers try out one feature each. These report to the log.
namespace Vesk {

class ParticleSystem;

// Knows the name of its object's own class.
class BaseClass {
public:
    BaseClass() { Init(); }
    virtual ~BaseClass() = default;

protected:
    // A constructor only sees its own class, so each subclass calls this again.
    void Init();

    std::string tag;
};

class DerivedClass : public BaseClass {
public:
    DerivedClass() { Init(); }

    void ShowTag() const;
};

class TestClassName : public Component {
protected:
    void OnStart() override { DerivedClass().ShowTag(); }
};

class SerializeTestCode : public Component {
protected:
    void OnStart() override;
};

// Logs the hashes of the usual animator parameters; G sets two others.
class TestEvent : public Component {
public:
    static void Describe(Fields<TestEvent>& fields);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<SceneObject> _player;
    Ref<SceneObject> _camera;
};

// Logs the materials of a particle system in every frame.
class TestParticle : public Component {
public:
    static void Describe(Fields<TestParticle>& fields);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<ParticleSystem> _sysParticle;
};

// Hangs a copy of an object under itself while it is moved aside, and logs where that lands.
class TestUnknowTranslate : public Component {
public:
    static void Describe(Fields<TestUnknowTranslate>& fields);

protected:
    void OnStart() override;

private:
    Ref<SceneObject> _relateObject;
};

} // namespace Vesk
