#include "tools/actors/ActorCreators.h"

#include "actors/Actor.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/scene/Declare.h"
#include "resources/ResManager.h"

namespace Vesk {
namespace {

void PutOn(Actor& actor, std::string_view partName, const TemplateRef& part) {
    if (part) {
        SceneObject& copy = part->Instantiate();
        actor.SetMeshPart(partName, copy);
        copy.Destroy();
    }
}

} // namespace

VESK_COMPONENT(PlayerCreator, Component);

void PlayerCreator::Describe(Fields<PlayerCreator>& fields) {
    fields.Add("Body", &PlayerCreator::_Body);
    fields.Add("Weapon", &PlayerCreator::_Weapon);
}

Actor* PlayerCreator::GetActor() const {
    return Owner().Get<Actor>();
}

Animator* PlayerCreator::GetAnimator() const {
    return Owner().Get<Animator>();
}

void PlayerCreator::OnStart() {
    Actor& actor = Owner().GetOrAdd<Actor>();
    Animator& animator = Owner().GetOrAdd<Animator>();
    ResManager::AddFeetPoint(Owner());
    actor.Init(&animator);
    PutOn(actor, "body", _Body);
    PutOn(actor, "weapon", _Weapon);
    actor.Rebind();
}

VESK_COMPONENT(NpcCreator, Component);

void NpcCreator::Describe(Fields<NpcCreator>& fields) {
    fields.Add("name", &NpcCreator::name);
    fields.Add("effect", &NpcCreator::_effect);
    fields.Add("fEffectDelay", &NpcCreator::_fEffectDelay);
}

Actor* NpcCreator::GetActor() const {
    return _npc.Get();
}

Animator* NpcCreator::GetAnimator() const {
    return Owner().Get<Animator>();
}

void NpcCreator::OnStart() {
    _npc = Owner().Get<Actor>();
    if (!_npc) {
        Log::Warning("the object not have ActorNpc script attach on it.");
        return;
    }
    _npc->Init(nullptr);
}

} // namespace Vesk
