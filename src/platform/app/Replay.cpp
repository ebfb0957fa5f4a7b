/*
 * Reads a file of timed events into actions and runs them when their frame comes. Each entry's
 * members are looked up in a table of readers, which check the values at once and return a closure
 * that does the work later. A mistake in the file therefore shows at loading, while objects and
 * the application are looked up only at playing time. The actions wait in a map ordered by frame,
 * and playing takes them from its front.
 */
#include "platform/app/Replay.h"

#include "platform/app/Application.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneGraph.h"

namespace Vesk {
namespace {

using Action = std::function<void()>;

// The events move into the closure and are posted together, in the order given, when it runs.
Action Posting(std::vector<InputEvent> events) {
    return [events = std::move(events)] {
        for (const InputEvent& event : events) {
            Input::Post(event);
        }
    };
}

Vector2 ReadPoint(const DataNode& node) {
    const std::vector<DataNode> items = node.Items();
    if (items.size() != 2) {
        node.Fail("expected [x, y]");
    }
    return {items[0].AsFloat(), items[1].AsFloat()};
}

// A key is given by code or by name. Code 0 is refused, as the range starts at 1.
Key ReadKey(const DataNode& node) {
    if (node.IsNumber()) {
        return static_cast<Key>(node.AsInteger(1, kKeyCodeLimit - 1));
    }
    const std::optional<Key> key = KeyFromName(node.AsText());
    if (!key) {
        node.Fail(fmt::format(R"(unknown key "{}")", node.AsText()));
    }
    return *key;
}

// The state is a template argument so that both forms have the plain signature that the table of
// readers needs.
template <bool Pressed>
Action ReadKeyChange(const DataNode& node) {
    return Posting({KeyEvent{ReadKey(node), Pressed}});
}

template <bool Pressed>
Action ReadButton(const DataNode& node) {
    const auto button = static_cast<int>(node.AsInteger(0, Input::kButtonCount - 1));
    return Posting({ButtonEvent{button, Pressed}});
}

template <bool Pressed>
Action ReadTouch(const DataNode& node) {
    node.AllowOnly({"finger", "at"});
    const auto finger = static_cast<int>(node["finger"].AsInteger(0, INT32_MAX));
    return Posting({TouchEvent{finger, ReadPoint(node["at"]), Pressed}});
}

Action ReadMove(const DataNode& node) {
    return Posting({MoveEvent{ReadPoint(node)}});
}

// Moves first, so that the press and release of button 0 happen at the point.
Action ReadClick(const DataNode& node) {
    return Posting({MoveEvent{ReadPoint(node)}, ButtonEvent{0, true}, ButtonEvent{0, false}});
}

Action ReadWheel(const DataNode& node) {
    return Posting({WheelEvent{node.AsFloat()}});
}

Action ReadText(const DataNode& node) {
    return Posting({TextEvent{node.AsText()}});
}

// The receiver is looked up when the action runs, since it may not exist yet when the file is
// read. Finding none, or one that does not take the message, gives a warning and the replay goes
// on.
Action ReadMessage(const DataNode& node) {
    node.AllowOnly({"to", "name", "text"});
    const std::optional<DataNode> text = node.Find("text");
    const Message argument = text ? Message(text->AsText()) : Message();
    return [to = node["to"].AsText(), name = node["name"].AsText(), argument] {
        SceneObject* receiver = SceneGraph::Find(to);
        if (receiver == nullptr || !receiver->Send(name, argument)) {
            Log::Warning(R"(no object "{}" takes the message "{}")", to, name);
        }
    };
}

Action ReadFocus(const DataNode& node) {
    return [focused = node.AsBool()] { Application::Current().SetFocused(focused); };
}

Action ReadPause(const DataNode& node) {
    return [paused = node.AsBool()] { Application::Current().SetPaused(paused); };
}

// False is refused, for it would be an event that does nothing.
Action ReadQuit(const DataNode& node) {
    if (!node.AsBool()) {
        node.Fail("expected true");
    }
    return [] { Application::Current().RequestQuit(); };
}

constexpr std::pair<std::string_view, Action (*)(const DataNode&)> kReaders[] = {
    {"move", ReadMove},
    {"press", ReadButton<true>},
    {"release", ReadButton<false>},
    {"click", ReadClick},
    {"wheel", ReadWheel},
    {"touch", ReadTouch<true>},
    {"lift", ReadTouch<false>},
    {"keyDown", ReadKeyChange<true>},
    {"keyUp", ReadKeyChange<false>},
    {"text", ReadText},
    {"message", ReadMessage},
    {"focus", ReadFocus},
    {"pause", ReadPause},
    {"quit", ReadQuit},
};

// The names passed over are gathered on the way, so an unknown kind is reported with the whole
// list of known ones.
Action ReadAction(std::string_view kind, const DataNode& node) {
    std::vector<std::string_view> known;
    for (const auto& [name, read] : kReaders) {
        if (name == kind) {
            return read(node);
        }
        known.push_back(name);
    }
    node.FailUnknown("event", kind, known);
}

} // namespace

Replay::Replay(const std::filesystem::path& file) {
    for (const DataNode& entry : DataNode::Parse(Files::Read(file), file.string()).Items()) {
        const std::int64_t frame = entry["frame"].AsInteger(1, INT32_MAX);
        for (const auto& [kind, node] : entry.Members()) {
            // An entry may hold several events beside its frame number; each becomes an action of
            // its own.
            if (kind != "frame") {
                // Equal keys keep the order of insertion, so events of the same frame play in the
                // order they were read, even from separate entries.
                _pending.emplace(frame, ReadAction(kind, node));
            }
        }
    }
}

// Also plays what earlier frames left over: with actions at 2, 5 and 5, a call with 4 runs the
// first and a call with 5 runs the other two.
void Replay::PlayUpTo(std::int64_t frame) {
    while (!_pending.empty() && _pending.begin()->first <= frame) {
        // Taken out of the map before it runs, so an action that throws is not played again.
        _pending.extract(_pending.begin()).mapped()();
    }
}

} // namespace Vesk
