/*
 * Stores what a class declares and uses it to read a record into an object or to copy one object
 * to another. Both work without knowing the types: a field's address function finds the member
 * within `self`, and its FieldType does the typed work. CloneMap travels along with a copy so that
 * references can be turned towards the new tree.
 */
#include "platform/scene/declaration/Declaration.h"

#include "platform/base/DataNode.h"

#include <algorithm>

namespace Vesk {
namespace {

template <typename Entry>
const Entry* FindByName(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found != entries.end() ? &*found : nullptr;
}

template <typename Entry>
void AddOrReplace(std::vector<Entry>& entries, const Entry& entry) {
    // A redeclared entry moves to the end: fields A, B with a new A become B, A, and Copy()
    // follows that order.
    std::erase_if(entries, [&](const Entry& each) { return each.name == entry.name; });
    entries.push_back(entry);
}

} // namespace

void CloneMap::Add(const Object& original, Object& copy) {
    _copies.emplace(&original, &copy);
}

// Null comes back as null, since Add() takes references and so never stores a null key.
Object* CloneMap::Relink(Object* original) const {
    const auto found = _copies.find(original);
    return found != _copies.end() ? found->second : original;
}

void Declaration::Add(const Field& field) {
    AddOrReplace(_fields, field);
}

void Declaration::Add(const NamedMethod& method) {
    AddOrReplace(_methods, method);
}

const Field* Declaration::FindField(std::string_view name) const {
    return FindByName(_fields, name);
}

const NamedMethod* Declaration::FindMethod(std::string_view name) const {
    return FindByName(_methods, name);
}

void Declaration::Read(const DataNode& record, void* self, const ReadContext& context,
                       std::string_view callersKey) const {
    // The record drives the loop, so a field it leaves out keeps the value it already has in
    // `self`.
    for (const auto& [key, value] : record.Members()) {
        if (const Field* field = FindField(key)) {
            field->type->read(value, field->address(self), context);
        } else if (key != callersKey || key.empty()) {
            // An empty key fails even when no caller's key was given, although the two then
            // compare equal.
            std::vector<std::string_view> names(_fields.size());
            std::ranges::transform(_fields, names.begin(), &Field::name);
            value.FailUnknown("field", key, names);
        }
    }
}

void Declaration::Copy(void* from, void* to, const CloneMap& clones) const {
    for (const Field& field : _fields) {
        field.type->copy(field.address(from), field.address(to), clones);
    }
}

} // namespace Vesk
