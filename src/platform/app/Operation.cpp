#include "platform/app/Operation.h"

#include "platform/base/Error.h"
#include "platform/base/Text.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/declaration/ComponentClass.h"

namespace Vesk {

std::optional<Operation> Operation::Parse(std::string_view text) {
    const std::size_t equals = text.find('=');
    const std::vector<std::string> names = Text::Split(text.substr(0, equals), ':');
    if (names.size() != 2 || names[0].empty() || names[1].empty()) {
        return std::nullopt;
    }
    Operation operation{names[0], names[1], {}};
    if (equals != std::string_view::npos) {
        const std::string value(text.substr(equals + 1));
        const std::optional<int> number = Text::ParseInt(value);
        operation.argument = number ? Message(*number) : Message(value);
    }
    return operation;
}

void Operation::Run() const {
    const SceneObject* target = SceneGraph::Find(object);
    if (target == nullptr) {
        throw Error(R"(the level has no active object "{}")", object);
    }
    for (Component* component : target->GetAll<Component>()) {
        if (const NamedMethod* found = component->Class().Declared().FindMethod(method)) {
            found->call(component, argument);
            return;
        }
    }
    throw Error(R"(no component of "{}" has a method "{}")", object, method);
}

} // namespace Vesk
