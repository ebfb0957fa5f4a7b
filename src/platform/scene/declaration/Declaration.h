#pragma once

#include "platform/base/InlineFunction.h"
#include "platform/scene/Message.h"

#include <span>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Vesk {

class AssetResolver;
class DataNode;
class SceneObject;

// What the references in a file are looked up in. Outside templates and levels there are no
// objects.
struct ReadContext {
    AssetResolver* assets = nullptr;
    SceneObject* owner = nullptr;
    SceneObject* root = nullptr;
};

// From each object of a copied tree to its copy.
class CloneMap {
public:
    void Add(const Object& original, Object& copy);

    // Whatever lies outside the tree stands for itself.
    Object* Relink(Object* original) const;

private:
    std::unordered_map<const Object*, Object*> _copies;
};

// How the values of one C++ type are read from files and copied.
struct FieldType {
    const std::type_info& type;
    void (*read)(const DataNode& node, void* value, const ReadContext& context);
    void (*copy)(const void* from, void* to, const CloneMap& clones);
};

// In these, `self` is the Component of a component class, and the record itself otherwise.
struct Field {
    std::string_view name;
    const FieldType* type;
    InlineFunction<void*(void* self)> address;
};

// The kind of value that a named method takes: `Any` is a whole message, `Other` a vector, a
// colour or an object.
enum class MethodParameter { None, Boolean, Integer, Number, Text, Any, Other };

struct NamedMethod {
    std::string_view name;
    InlineFunction<void(void* self, const Message& argument)> call;
    MethodParameter parameter = MethodParameter::None;
};

// The fields and named methods of a class, those of its bases included.
class Declaration {
public:
    // A name that a base has declared is taken over.
    void Add(const Field& field);
    void Add(const NamedMethod& method);

    std::span<const Field> AllFields() const { return _fields; }
    const Field* FindField(std::string_view name) const;
    const NamedMethod* FindMethod(std::string_view name) const;

    // Sets the fields that the record names. Fails on any other key but the caller's own.
    void Read(const DataNode& record, void* self, const ReadContext& context,
              std::string_view callersKey = {}) const;
    void Copy(void* from, void* to, const CloneMap& clones) const;

private:
    std::vector<Field> _fields;
    std::vector<NamedMethod> _methods;
};

} // namespace Vesk
