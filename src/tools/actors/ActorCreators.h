#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <string>

namespace Vesk {

class Actor;
class Animator;

// Makes a working actor of a skeleton that is placed in a test level, and dresses it.
class PlayerCreator : public Component {
public:
    static void Describe(Fields<PlayerCreator>& fields);

    Actor* GetActor() const;
    Animator* GetAnimator() const;

protected:
    void OnStart() override;

private:
    TemplateRef _Body;
    TemplateRef _Weapon;
};

// Initialises the actor that its object has already, with no animator.
class NpcCreator : public Component {
public:
    static void Describe(Fields<NpcCreator>& fields);

    Actor* GetActor() const;
    Animator* GetAnimator() const;

protected:
    void OnStart() override;

private:
    // Levels may set these three; they have no effect.
    std::string name;
    std::string _effect;
    float _fEffectDelay = 0;

    Ref<Actor> _npc;
};

} // namespace Vesk
