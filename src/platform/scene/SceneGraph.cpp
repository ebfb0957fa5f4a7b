/*
 * Searches the active objects, delivers announcements to their components and carries out the
 * frame steps through the Scheduler and the Timeline. Hooks may add, move or destroy objects while
 * a loop runs, so the loops that call them go over a snapshot or read the list anew. Destroyed
 * objects keep their memory until EndFrame frees it, so a snapshot can still be read after a hook
 * has destroyed something in it.
 */
#include "platform/scene/SceneGraph.h"

#include "platform/scene/Template.h"
#include "platform/scene/internal/Scheduler.h"
#include "platform/scene/internal/Timeline.h"

namespace Vesk {
namespace {

// Depth first, root by root.
template <typename Matches>
SceneObject* FindActive(const Matches& matches) {
    for (SceneObject& root : SceneGraph::Roots()) {
        SceneObject::TreeWalk walk(root, Search::IncludeInactive);
        while (SceneObject* each = walk.Next()) {
            if (!each->IsActiveInTree()) {
                // Nothing below an inactive object is active in the tree, so the whole branch is
                // left out.
                walk.SkipChildren();
            } else if (matches(*each)) {
                return each;
            }
        }
    }
    return nullptr;
}

// Compares names from the last one backwards while it climbs the parents. For "/a/b" the object
// must be named b; the path is cut to "/a", the parent must be named a, and the slash at 0 then
// asks that this parent be a root. Without a slash, npos + 1 wraps to 0, so the whole path is the
// name.
bool PathEndsWith(const SceneObject* object, std::string_view path) {
    for (;;) {
        const std::size_t slash = path.rfind('/');
        if (object == nullptr || object->Name() != path.substr(slash + 1)) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        if (slash == 0) {
            return object->Parent() == nullptr;
        }
        object = object->Parent();
        path = path.substr(0, slash);
    }
}

} // namespace

// Every component of the active objects, on the shared snapshot, which has room for them all: the
// quit is announced too when memory has run out.
template <typename Deliver>
void SceneGraph::Announce(const Deliver& deliver) {
    SceneObject::Snapshot audience;
    for (SceneObject& root : Roots()) {
        root.ForEachInTree([&](const SceneObject& each) { audience.Append(each); },
                           Search::ActiveOnly);
    }
    for (std::size_t i = 0; i < audience.Size(); ++i) {
        Component& component = audience.At(i);
        // A hook that ran earlier in this loop may have destroyed it.
        if (component.IsAlive()) {
            component.Contain([&] { deliver(component); });
        }
    }
}

SceneObject* SceneGraph::Find(std::string_view nameOrPath) {
    return FindActive([&](SceneObject& each) { return PathEndsWith(&each, nameOrPath); });
}

SceneObject* SceneGraph::FindWithTag(std::string_view tag) {
    return FindActive([&](SceneObject& each) { return each.Tag() == tag; });
}

std::vector<SceneObject*> SceneGraph::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    FindActive([&](SceneObject& each) {
        if (each.Tag() == tag) {
            found.push_back(&each);
        }
        // Never a match, so the walk goes on through all the active objects.
        return false;
    });
    return found;
}

void SceneGraph::RunPhase(Hook phase) {
    Scheduler::Get().Run(phase);
}

void SceneGraph::RunRoutines() {
    Scheduler::Get().RunStarts();
    Timeline::Get().RunRoutines(false);
    Timeline::Get().RunCalls();
}

void SceneGraph::EndFrame() {
    Timeline::Get().RunRoutines(true);
    Timeline::Get().RunDestructions();
    // Comes last, so that what the two steps before it retire is freed in the same frame.
    Object::FreeRetired();
}

void SceneGraph::AnnounceFocus(bool focused) {
    Announce([&](Component& component) { component.OnFocus(focused); });
}

void SceneGraph::AnnouncePause(bool paused) {
    Announce([&](Component& component) { component.OnPause(paused); });
}

bool SceneGraph::AskToQuit() {
    bool agreed = true;
    // The &= does not stop at a refusal: the components after it are still asked.
    Announce([&](Component& component) { agreed &= component.OnQuitRequest(); });
    return agreed;
}

void SceneGraph::ReplaceLevel(Template& level) {
    for (SceneObject* root : Roots().Snapshot()) {
        // A hook may have put this root under another object since the snapshot, and then it
        // shares that object's fate.
        if (root->Parent() == nullptr && !root->IsKeptAcrossLevels()) {
            root->DestroyNow();
        }
    }
    // The whole level is in place before the first hook runs, so that hooks can find any of it.
    SceneObject::Snapshot arrived;
    for (SceneObject* object : level.Root().Children().Snapshot()) {
        object->Unlink();
        object->Link(nullptr);
        // Needs the link made first: an object without a parent counts as active only when it is
        // in a list of siblings.
        object->MarkActivation(arrived);
    }
    SceneObject::Reconcile(arrived);
}

void SceneGraph::Clear() {
    // Destruction hooks may make new objects.
    while (Roots().Count() > 0) {
        // The count is read anew each round, as destroying one root can add or remove others.
        Roots()[Roots().Count() - 1].DestroyNow();
    }
    EndFrame();
}

} // namespace Vesk
