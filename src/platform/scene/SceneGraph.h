#pragma once

#include "platform/scene/SceneObject.h"

#include <string_view>
#include <vector>

namespace Vesk {

// The live objects as a whole, and the steps by which the frame loop drives them.
class SceneGraph {
public:
    static const ChildList& Roots() { return SceneObject::Roots(); }

    // These see active objects only. A path is "a/b", or "/a/b" when a must be a root.
    static SceneObject* Find(std::string_view nameOrPath);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

    template <typename T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (SceneObject& root : Roots()) {
            const std::vector<T*> found = root.GetAllInTree<T>();
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    // Runs the pending start hooks, then that hook of every running component.
    static void RunPhase(Hook phase);
    // Resumes the routines that are due, then makes the delayed calls.
    static void RunRoutines();
    // Resumes the end-of-frame routines, destroys what is doomed and gives the memory back.
    static void EndFrame();

    static void AnnounceFocus(bool focused);
    static void AnnouncePause(bool paused);
    // Asks every active component; false when one of them cancels the quit.
    static bool AskToQuit();

    // Destroys the roots that are not kept across levels, then brings the children of the level's
    // root to life as roots. They are moved, so the template is left empty.
    static void ReplaceLevel(Template& level);
    // Destroys every object, kept or not, and gives the memory back. Not for use inside a hook.
    static void Clear();

private:
    template <typename Deliver>
    static void Announce(const Deliver& deliver);
};

} // namespace Vesk
