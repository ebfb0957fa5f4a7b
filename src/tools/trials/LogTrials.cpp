/*
 * Small experiments whose results go to the log: class names during construction, JSON output,
 * animator hashes, particle materials and the local position of a copied object. The components
 * work independently of each other and share no state. Most report once at the start, while
 * TestParticle does so on every frame.
 */
#include "tools/trials/LogTrials.h"

#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/materials/Material.h"
#include "platform/scene/Declare.h"
#include "platform/scene/SceneGraph.h"
#include "tools/files/JsonWriter.h"

namespace Vesk {

void BaseClass::Init() {
    // typeid gives the dynamic type only because the class has a virtual function, here its
    // destructor. For a DerivedClass this runs twice, and the second call overwrites the base's
    // name.
    tag = TypeName(typeid(*this));
}

void DerivedClass::ShowTag() const {
    Log::Write(Log::Level::Info, tag);
}

VESK_COMPONENT(TestClassName, Component);
VESK_COMPONENT(SerializeTestCode, Component);

void SerializeTestCode::OnStart() {
    JsonWriter json;
    json.Write(100);
    Log::Write(Log::Level::Info, json.Result());
}

VESK_COMPONENT(TestEvent, Component);

void TestEvent::Describe(Fields<TestEvent>& fields) {
    fields.Add("player", &TestEvent::_player);
    fields.Add("camera", &TestEvent::_camera);
}

void TestEvent::OnStart() {
    for (const char* name : {"nState", "nMove", "tHurt", "tAct", "nActID", "tEndControlled"}) {
        Log::Info("{0}:{1}", name, AnimatorParameter(name).hash);
    }
}

void TestEvent::OnFrame() {
    if (Input::IsKeyDown(Key::G)) {
        // Looked up only when G is pressed, so the object needs an Animator only from then on.
        Animator& animator = Require(Owner().Get<Animator>());
        animator.SetBool("bMove", true);
        animator.SetFloat("ExitTime", 5);
    }
    if (Input::IsButtonDown(0) && !_player) {
        _player = SceneGraph::FindWithTag("Player");
    }
}

VESK_COMPONENT(TestParticle, Component);

void TestParticle::Describe(Fields<TestParticle>& fields) {
    fields.Add("sysParticle", &TestParticle::_sysParticle);
}

void TestParticle::OnStart() {
    // A system set through the fields takes precedence over the one on this object.
    if (!_sysParticle) {
        _sysParticle = Owner().Get<ParticleSystem>();
    }
}

void TestParticle::OnFrame() {
    if (!_sysParticle) {
        return;
    }
    for (const std::shared_ptr<Material>& material : _sysParticle->SharedMaterials()) {
        // A material slot can be empty, and is then logged as "null" instead of being read.
        Log::Write(Log::Level::Info, material ? material->Name() : "null");
    }
}

VESK_COMPONENT(TestUnknowTranslate, Component);

void TestUnknowTranslate::Describe(Fields<TestUnknowTranslate>& fields) {
    fields.Add("relateObject", &TestUnknowTranslate::_relateObject);
}

void TestUnknowTranslate::OnStart() {
    if (!_relateObject) {
        return;
    }
    SceneObject& self = Owner();
    // Checked before anything moves, so a refusal leaves this object where it was.
    if (self.IsInside(*_relateObject)) {
        throw Error("cannot copy {} into itself", _relateObject->Name());
    }
    // The other object's local offset, turned by this object's rotation. Without rotation, an
    // offset of (1, 0, 0) takes this object from (5, 0, 0) to (4, 0, 0), and the last line brings
    // it back to (5, 0, 0).
    const Vector3 shift = self.Rotation() * _relateObject->LocalPosition();
    self.SetPosition(self.Position() - shift);

    SceneObject& copy = _relateObject->Instantiate();
    copy.SetParent(&self);
    copy.SetName("Copy");
    const Vector3& place = copy.LocalPosition();
    Log::Info("####0({:.1f}, {:.1f}, {:.1f})", place.x, place.y, place.z);

    // The same stored shift is added back. The copy is a child by now, so it moves along.
    self.SetPosition(self.Position() + shift);
}

} // namespace Vesk
