/*
 * Keeps callbacks sorted by serial and calls them in that order. One struct serves two kinds of
 * entry, a component with an action and an object with a method name and argument, and Call tells
 * them apart by the target's type. Insert hands out rising serials, by which Raise keeps its
 * place. The codec fills a list from data through the same Insert, so duplicates are dropped there
 * too.
 */
#include "platform/widgets/events/EventList.h"

#include "platform/scene/declaration/FieldCodecs.h"

#include <algorithm>

namespace Vesk {

namespace {

Message ReadArgument(const DataNode& node) {
    if (node.IsBool()) {
        return node.AsBool();
    }
    if (node.IsNumber()) {
        return node.AsFloat();
    }
    return node.AsText();
}

} // namespace

bool EventList::Entry::Duplicates(const Entry& other) const {
    // The repeat mode is not compared, so adding a Once entry that otherwise equals an Always
    // entry in the list has no effect.
    const bool isClosure = key == MethodKey{} && method.empty();
    return !isClosure && target == other.target && key == other.key && method == other.method &&
           argument == other.argument;
}

void EventList::Entry::Call(const Message& value) const {
    if (auto* component = Cast<Component>(target.Get())) {
        component->Contain(action);
    } else if (auto* object = Cast<SceneObject>(target.Get())) {
        object->Send(method, std::holds_alternative<std::monostate>(argument) ? value : argument);
    }
}

void EventList::Add(Component& owner, std::function<void()> action, Repeat repeat) {
    Insert({.target = &owner, .action = std::move(action), .repeat = repeat});
}

void EventList::AddMessage(SceneObject& target, std::string method, Message argument,
                           Repeat repeat) {
    Insert({.target = &target,
            .method = std::move(method),
            .argument = std::move(argument),
            .repeat = repeat});
}

void EventList::Insert(Entry entry) {
    std::erase_if(_entries, [](const auto& each) { return !each->target; });
    if (std::ranges::none_of(_entries, [&](const auto& each) { return entry.Duplicates(*each); })) {
        // Serials start at 1, so that Raise can begin at 0 with nothing done. Appending the
        // highest one keeps the list sorted for its binary search.
        entry.serial = ++_lastSerial;
        _entries.push_back(std::make_shared<Entry>(std::move(entry)));
    }
}

void EventList::Erase(const Object& target, const MethodKey& key) {
    std::erase_if(_entries,
                  [&](const auto& each) { return each->target == &target && each->key == key; });
}

bool EventList::HasLiveEntry() const {
    return std::ranges::any_of(_entries, [](const auto& each) { return !!each->target; });
}

void EventList::Raise(const Message& value) {
    if (_running) {
        return;
    }
    const ScopedValue running(_running, true);

    // Walking by serial keeps the place whatever a handler does to the list.
    const std::uint64_t last = _lastSerial;
    for (std::uint64_t done = 0;;) {
        // With entries 1, 2 and 3, suppose that 2 removes 3 and adds 4: the search past 2 finds 4,
        // which is above the last serial of 3, and the run ends.
        const auto next = std::ranges::upper_bound(_entries, done, {}, &Entry::serial);
        if (next == _entries.end() || (*next)->serial > last) {
            return;
        }
        // Shares ownership, so the entry survives its call even when it is erased below or by its
        // own handler.
        const std::shared_ptr<const Entry> entry = *next;
        done = entry->serial;
        if (entry->repeat == Repeat::Once) {
            _entries.erase(next);
        }
        entry->Call(value);
    }
}

void FieldCodec<EventList>::Read(const DataNode& node, EventList& list,
                                 const ReadContext& context) {
    list.Clear();
    for (const DataNode& item : node.Items()) {
        item.AllowOnly({"target", "method", "argument", "oneShot"});
        const auto argument = item.Find("argument");
        const auto oneShot = item.Find("oneShot");
        list.AddMessage(ReadObjectPath(item["target"], context), item["method"].AsText(),
                        argument ? ReadArgument(*argument) : Message{},
                        oneShot && oneShot->AsBool() ? EventList::Repeat::Once
                                                     : EventList::Repeat::Always);
    }
}

void FieldCodec<EventList>::Copy(const EventList& from, EventList& to, const CloneMap& clones) {
    // The serial counter is not reset by this, so new entries still rank after those of a run in
    // progress.
    to.Clear();
    for (const auto& entry : from._entries) {
        // Entries that code has aimed at a component fail this cast and stay behind.
        if (auto* target = Cast<SceneObject>(clones.Relink(entry->target.Get()))) {
            to.AddMessage(*target, entry->method, entry->argument, entry->repeat);
        }
    }
}

} // namespace Vesk
