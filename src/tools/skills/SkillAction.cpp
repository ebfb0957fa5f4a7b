/*
 * Fills a new action with default fields and exports a fixed empty JSON object. The constructor's
 * number ends up under "nActID"; the other defaults are the same for each action.
 */
#include "tools/skills/SkillAction.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Log.h"
#include "tools/files/Export.h"

namespace Vesk {

VESK_LUA_CLASS(SkillAction, LuaObjectClass);

// The type of each literal picks the variant's alternative: 1.0f is held as a float and 5 as an
// int, so writing 1 for 1.0f would make std::get<float> throw. The keys are views, so they must
// point to text that outlives the record, as literals do.
SkillAction::SkillBaseData::SkillBaseData(int actionId)
    : hashData{
          {"name", std::string("技能名称")},
          {"type", SkillEnum::ActionType::Normal},
          {"fTime", 1.0f},
          {"bLoop", false},
          {"bTarget", false},
          {"bStand", true},
          {"nSync", SkillEnum::ASyncType::C2SB},
          {"fSStart", 0.0f},
          {"fSSEnd", 1.0f},
          {"fCMSpeed", 0.0f},
          {"fCMStart", 0.0f},
          {"fCMEnd", 0.0f},
          {"eArea", SkillEnum::ShapeType::Circle},
          {"dwState", SkillEnum::ActorState::Fight},
          {"nActID", actionId},
          {"bSubAct", false},
          {"nSubAct", 0},
          {"fSEndCtr", 0.0f},
          {"fCD", 1.0f},
          {"fDistant", 0.0f},
          {"fRadius", 5.0f},
          {"fAngle", 0.0f},
          {"fWidth", 0.0f},
          {"fHeight", 0.0f},
          {"nECount", 5},
          {"bTimeScale", true},
          {"isLockTurn", false},
      } {}

SkillAction::SkillAction(int id) : _baseData(id) {
    // Replaces the name set by the base, which the error in PushThis reports.
    szName = "SkillAction";
}

void SkillAction::ExportActionJson() const {
    Log::Warning("begin export action to json");
    ExportBesideApp("ActionFile", "Test.json", "{}");
}

} // namespace Vesk
