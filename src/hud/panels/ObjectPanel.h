#pragma once

#include "host/binding/LuaBase.h"
#include "platform/base/Ref.h"

#include <string_view>

namespace Vesk {

class Collider;
class SceneObject;

// Scripts ask for these by number. Any other gives a plain ObjectPanel.
enum class enumHeadPanelType : int { Entity = 1, Actor, Monster, Player };

// The base of the panels that float over an entity, which owns and drives them. It shows nothing.
class ObjectPanel : public LuaBase {
public:
    explicit ObjectPanel(SceneObject& refObject);

    // What every part of every head panel and every floating number hangs under. It is made on
    // first use; none while there is no interface.
    static SceneObject* panelRoot();

    // Once a frame, in this order, when the scene and its cameras have moved.
    virtual void FrameRefresh() {}
    virtual void FrameTick() {}

    virtual void Talk(std::string_view /*text*/, float /*seconds*/) {}
    // Destroys its parts, and ends it.
    virtual void DestroyPanel();

    bool Visible() const { return _bVisible; }
    virtual void SetVisible(bool visible) { _bVisible = visible; }
    // Takes back the parts that scripts have moved elsewhere.
    virtual void ShowInDefaultState() {}

protected:
    // Of the followed object's collider, ignoring tiny changes; 1 when it never had one.
    float GetRefObjHight();
    // Both do nothing for none.
    static void HangUnderRoot(SceneObject* part);
    static void DestroyPart(SceneObject* part);

    Ref<SceneObject> m_refObject;
    bool _bVisible = true;

private:
    inline static Ref<SceneObject> _objroot;

    // The followed object's first collider, kept so that every frame need not search its
    // components: they are only ever added after it.
    const Collider* FindCollider();

    float m_height = 1;
    Ref<Collider> _collider;
};

} // namespace Vesk
