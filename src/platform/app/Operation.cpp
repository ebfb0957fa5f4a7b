/*
 * Parses a command of the form OBJECT:METHOD[=VALUE] and runs it on the loaded scene. Parse only
 * splits the text; whether the object and method exist, and whether the value suits the parameter,
 * comes out in Run, which throws if not.
 */
#include "platform/app/Operation.h"

#include "platform/base/Text.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/declaration/ComponentClass.h"

namespace Vesk {
namespace {

// What the method is given for the text: nothing when there is none, so that it takes its default.
Message ArgumentFor(const Operation& operation, MethodParameter parameter) {
    if (!operation.value) {
        return {};
    }
    const std::string& text = *operation.value;
    // Builds the error without throwing it, so each case can name what the method takes.
    const auto refuse = [&](std::string_view takes) {
        return Operation::WrongValue(R"({}:{} takes {}, not "{}")", operation.object,
                                     operation.method, takes, text);
    };
    switch (parameter) {
    case MethodParameter::None:
        throw refuse("no value");
    case MethodParameter::Boolean:
        if (text != "true" && text != "false") {
            throw refuse("true or false");
        }
        return text == "true";
    case MethodParameter::Integer:
        if (const std::optional<int> number = Text::ParseInt(text)) {
            return *number;
        }
        throw refuse("a whole number");
    case MethodParameter::Number:
        if (const std::optional<float> number = Text::ParseFloat(text)) {
            return *number;
        }
        throw refuse("a number");
    case MethodParameter::Text:
        return text;
    case MethodParameter::Any:
        // Whole numbers go in as numbers and the rest as text: "12" becomes 12, "door" stays
        // "door".
        if (const std::optional<int> number = Text::ParseInt(text)) {
            return *number;
        }
        return text;
    // Such a method can still be run without a value, since that returns above.
    case MethodParameter::Other:
        break;
    }
    throw refuse("a value that the command line cannot give");
}

} // namespace

std::optional<Operation> Operation::Parse(std::string_view text) {
    // Only the first sign splits, so "Door:Say=a=b" has the value "a=b". Colons in the value do no
    // harm either, as only the part before the sign is split into names.
    const std::size_t equals = text.find('=');
    const std::vector<std::string> names = Text::Split(text.substr(0, equals), ':');
    if (names.size() != 2 || names[0].empty() || names[1].empty()) {
        return std::nullopt;
    }
    Operation operation{names[0], names[1], {}};
    // "Door:Say=" gives an empty value, which is not the same as none.
    if (equals != std::string_view::npos) {
        operation.value = std::string(text.substr(equals + 1));
    }
    return operation;
}

void Operation::Run() const {
    const SceneObject* target = SceneGraph::Find(object);
    if (target == nullptr) {
        throw Error(R"(the level has no active object "{}")", object);
    }
    // The first component that declares the method gets the call, and the others are not tried,
    // even if the value is refused.
    for (Component* component : target->GetAll<Component>()) {
        if (const NamedMethod* found = component->Class().Declared().FindMethod(method)) {
            found->call(component, ArgumentFor(*this, found->parameter));
            return;
        }
    }
    throw Error(R"(no component of "{}" has a method "{}")", object, method);
}

} // namespace Vesk
