#pragma once

#include "tools/skills/LuaObjectClass.h"
#include "tools/skills/SkillEventObject.h"

#include <memory>
#include <variant>

namespace Vesk {

// The skill editor's record of one action.
class SkillAction : public LuaObjectClass {
public:
    // The action's fields under their keys, each value with its own type.
    struct SkillBaseData {
        using Value =
            std::variant<bool, int, float, std::string, SkillEnum::ActionType, SkillEnum::ASyncType,
                         SkillEnum::ShapeType, SkillEnum::ActorState>;

        explicit SkillBaseData(int actionId);

        std::vector<std::pair<std::string_view, Value>> hashData;
    };

    explicit SkillAction(int id = 0);

    const SkillBaseData& baseData() const { return _baseData; }
    const std::vector<std::unique_ptr<SkillEventObject>>& StartEvents() const { return _startEvts; }

    // Writes an empty record: the fields are not exported. Throws when it cannot.
    void ExportActionJson() const;

private:
    SkillBaseData _baseData;
    std::vector<std::unique_ptr<SkillEventObject>> _startEvts;
};

} // namespace Vesk
