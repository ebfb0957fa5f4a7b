/*
 * Describes the events of a skill action, with a type tag that tells which kind a base pointer
 * refers to.
 */
#pragma once

#include "tools/skills/SkillEnum.h"

#include <string>
#include <vector>

namespace Vesk {

// Something that happens during a skill action.
struct SkillEventObject {
    // SkillAction owns events through base pointers, so deleting one must reach the derived
    // destructor.
    virtual ~SkillEventObject() = default;

    SkillEnum::AKeyType type = SkillEnum::AKeyType::None;
};

struct SkillEvt_Effect : SkillEventObject {
    struct EffectData {
        SkillEnum::EffectType type = SkillEnum::EffectType::BindSelf;
        float fDelay = 0;
        float fExist = 0;
        float fSpeed = 0;
        float fexTime = 0;
        std::string e;
        std::string ex;
    };

    // Set in the body because a base's member cannot be initialised in this class's initialiser
    // list.
    SkillEvt_Effect() { type = SkillEnum::AKeyType::Effect; }

    std::vector<EffectData> effects;
};

} // namespace Vesk
