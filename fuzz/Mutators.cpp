/*
 * Parses an input as JSON, makes a random change in the tree and writes the tree out again. Mutate
 * parses, sometimes declines and turns JSON errors into no result; its callers choose between
 * ChangeValue, which knows nothing of templates, and ChangeObject, which adds children and edits
 * components. Values for plain component fields are drawn until the template reader accepts one,
 * while reference fields get an object to point at. All choices come from one generator started
 * with the caller's seed.
 */
#include "Mutators.h"

#include "platform/assets/Assets.h"
#include "platform/base/DataNode.h"
#include "platform/base/Error.h"
#include "platform/base/Text.h"
#include "platform/scene/Template.h"
#include "platform/scene/declaration/ComponentClass.h"

#include <nlohmann/json.hpp>

#include <random>

namespace Vesk::Fuzzing {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kShareLeftToBytes = 10; // one in so many
constexpr int kTriesPerField = 12;
constexpr int kMaxDepth = 50;
constexpr std::string_view kAnyObject = "SceneObject";

const Json kIntegers = Json::parse(R"([0, 1, 2, 3, 4, 5, 8, -1, -7, 31, 32, 100, 255, 5000, 65536,
    1000000, 2147483647, -2147483648, 4294967295, 9223372036854775807])");
const Json kFractions = Json::parse("[0.5, -0.5, 0.01, 1e-9, 1e-40, 1e10, -1e10, 3e38, -3e38]");
const Json kObjectPaths = Json::parse(R"([".", "..", "/", "A", "../A", "/A", "A/A"])");
const Json kOtherValues = Json::parse(R"([true, false, null, {}, [], "", "A", "OnClick", "#ff0000",
    "UI/Base/Font/DefaultFont", "UI/Base/Atlas/UITongYongX", "asset:Model/DefaultAudio"])");

// Returning false makes the parser drop the value. The root has depth 0, so containers nest at
// most 50 levels, which bounds the recursion of CollectValues and CollectObjects.
bool IsShallow(int depth, Json::parse_event_t, const Json&) {
    return depth < kMaxDepth;
}

// Lists parents before their children, starting with the root, so the list is never empty: [1,
// {"a": 2}] gives four entries. The pointers lead into the tree and hold only until it is changed.
void CollectValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.is_structured()) {
        for (Json& item : value) {
            CollectValues(item, values);
        }
    }
}

void CollectObjects(Json& record, std::vector<Json*>& objects) {
    if (!record.is_object()) {
        return;
    }
    if (!record.contains("objects")) {
        objects.push_back(&record);
    }
    for (const char* key : {"objects", "children"}) {
        if (record.contains(key)) {
            for (Json& child : record[key]) {
                CollectObjects(child, objects);
            }
        }
    }
}

// Whether the field reads the value, in an object that has only that component.
bool Accepts(std::string_view className, std::string_view field, const Json& value) {
    const Json object = {{"components", {{className, {{field, value}}}}}};
    try {
        Template::Read(DataNode::Parse(object.dump(), ""), "", Assets::Resolver());
        return true;
    } catch (const Error&) {
        return false;
    }
}

// The class that the field refers to; none when it is no reference.
std::optional<std::string> ReferredClass(const Field& field) {
    // Once the namespace is gone, "Ref<Camera>" has 11 characters, and 11 - 4 - 1 = 6 of them from
    // position 4 give "Camera".
    constexpr std::string_view kPrefix = "Ref<";
    if (field.type->type == typeid(TemplateRef)) {
        return std::string(kAnyObject);
    }
    const std::string name = Text::Replace(TypeName(field.type->type), "Vesk::", "");
    if (!name.starts_with(kPrefix)) {
        return std::nullopt;
    }
    return name.substr(kPrefix.size(), name.size() - kPrefix.size() - 1);
}

// Holds the document by reference, so it must not outlive it. The draws form one sequence: an
// extra draw changes the outcome of those after it.
class Mutation {
public:
    Mutation(Json& document, unsigned seed) : _document(document), _random(seed) {}

    bool OneIn(unsigned count) { return _random() % count == 0; }

    void ChangeValue() {
        std::vector<Json*> values;
        CollectValues(_document, values);
        Json& value = *Pick(values);
        if (value.is_number()) {
            value = Number();
        } else if (value.is_boolean()) {
            value = !value.get<bool>();
        } else if (value.is_structured() && !value.empty() && OneIn(2)) {
            value.erase(std::next(value.begin(), _random() % value.size()));
        } else if (value.is_array() && !value.empty()) {
            value.push_back(Json(Pick(value)));
        } else {
            // The copy is finished before the assignment, so a parent may be put into its own
            // child: in ["A", 3], replacing "A" by the root gives [["A", 3], 3].
            value = OneIn(2) ? AnyValue() : Json(*Pick(values));
        }
    }

    void ChangeObject() {
        std::vector<Json*> objects;
        CollectObjects(_document, objects);
        if (objects.empty()) {
            return;
        }
        Json& object = *Pick(objects);
        if (OneIn(16)) {
            object["children"].push_back({{"name", "A"}});
        } else if (OneIn(16)) {
            object[OneIn(2) ? "position" : "scale"] = Numbers(3);
        } else {
            ChangeComponent(object);
        }
    }

private:
    // The list must not be empty, for a remainder by zero is undefined. The item comes back by
    // value; from a list of pointers that is still a pointer into the document.
    template <typename List>
    typename List::value_type Pick(const List& list) {
        return list[_random() % list.size()];
    }

    Json Number() { return OneIn(3) ? Pick(kFractions) : Pick(kIntegers); }

    Json Numbers(std::size_t count) {
        Json list = Json::array();
        while (list.size() < count) {
            list.push_back(Number());
        }
        return list;
    }

    // Two of the six cases are plain numbers. The pair calls this twice more, but only one time in
    // six, so a value takes 1.5 calls on average and the nesting dies out.
    Json AnyValue() {
        switch (_random() % 6) {
        case 0:
            return Numbers(2 + _random() % 3);
        case 1:
            return Json::array({AnyValue(), AnyValue()});
        case 2:
            return Pick(kObjectPaths);
        case 3:
            return Pick(kOtherValues);
        default:
            return Number();
        }
    }

    void ChangeComponent(Json& object) {
        static const std::vector<std::string_view> kClasses = ComponentClass::CreatableNames();
        const Json present = object.value("components", Json::object());
        const bool isNew = present.empty() || OneIn(2);
        const std::string name = isNew
                                     ? std::string(Pick(kClasses))
                                     : std::next(present.begin(), _random() % present.size()).key();
        const ComponentClass* type = ComponentClass::Find(name);
        if (type == nullptr) {
            return;
        }
        // A copy, because Refer may add components to this same object and ordered_json keeps
        // members in a vector, where an insertion can move them. A class drawn as new may be
        // present already; its other fields are then kept.
        Json record = present.contains(name) ? present[name] : Json::object();
        // A component does little until its references are set.
        for (const Field& field : type->Declared().AllFields()) {
            const std::optional<std::string> target = ReferredClass(field);
            // A new component gets about half of its plain fields and tries all its references; an
            // existing one has about a quarter of its fields redrawn.
            if (OneIn(isNew ? 2 : 4) || (isNew && target)) {
                if (const auto value =
                        target ? Refer(object, *target) : ValueFor(name, field.name)) {
                    record[std::string(field.name)] = *value;
                }
            }
        }
        // Written last, so it replaces the empty component that Refer may add when a field refers
        // to this very class.
        object["components"][name] = record;
    }

    std::optional<Json> ValueFor(std::string_view className, std::string_view field) {
        // A field that takes any number but nothing else fails a try two times in three, so all
        // twelve fail in under one percent of cases; the field is then left alone.
        for (int i = 0; i < kTriesPerField; ++i) {
            if (const Json value = AnyValue(); Accepts(className, field, value)) {
                return value;
            }
        }
        return std::nullopt;
    }

    // The path of the object or of a new child, which is given a component of the class.
    std::optional<Json> Refer(Json& object, const std::string& className) {
        const ComponentClass* type = ComponentClass::Find(className);
        if (className != kAnyObject && (type == nullptr || !type->CanCreate())) {
            return std::nullopt;
        }
        const bool isOwn = OneIn(4);
        const std::string path = isOwn ? "." : fmt::format("Part{}", _random() % 1000);
        if (!isOwn) {
            object["children"].push_back({{"name", path}});
        }
        if (type != nullptr) {
            (isOwn ? object : object["children"].back())["components"].emplace(className,
                                                                               Json::object());
        }
        return path;
    }

    Json& _document;
    std::mt19937 _random;
};

template <typename Change>
std::optional<std::string> Mutate(std::string_view input, unsigned seed, Change change) {
    try {
        Json document = Json::parse(input, IsShallow, true, true);
        Mutation mutation(document, seed);
        // Rolled after parsing, so input that is no JSON gives none whatever the seed.
        if (mutation.OneIn(kShareLeftToBytes)) {
            return std::nullopt;
        }
        change(mutation);
        return document.dump();
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> MutateJson(std::string_view input, unsigned seed) {
    return Mutate(input, seed, [](Mutation& mutation) { mutation.ChangeValue(); });
}

std::optional<std::string> MutateTemplate(std::string_view input, unsigned seed) {
    return Mutate(input, seed, [](Mutation& mutation) {
        if (mutation.OneIn(4)) {
            mutation.ChangeValue();
        } else {
            mutation.ChangeObject();
        }
    });
}

} // namespace Vesk::Fuzzing
