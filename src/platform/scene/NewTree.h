#pragma once

#include "platform/base/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Vesk {

// A tree made for a call that may yet fail. Unless it is kept, it goes again at once, so that the
// failed call leaves nothing half-made behind.
class NewTree {
public:
    explicit NewTree(SceneObject& root) : _root(&root) {}
    NewTree(const NewTree&) = delete;
    NewTree& operator=(const NewTree&) = delete;
    ~NewTree() {
        if (!_kept && _root) {
            _root->DestroyNow();
        }
    }

    void Keep() { _kept = true; }

private:
    Ref<SceneObject> _root;
    bool _kept = false;
};

} // namespace Vesk
