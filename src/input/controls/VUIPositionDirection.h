#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Template.h"
#include "ui/framework/VUIWidget.h"

#include <vector>

namespace Vesk {

// Arrows on the border of a rectangle, each pointing from a centre actor to a place or to another
// actor. The world's +z is up on the screen.
class VUIPositionDirection : public VUIWidget {
public:
    static void Describe(Fields<VUIPositionDirection>& fields);
    static void Bind(LuaBinding<VUIPositionDirection>& bind);

protected:
    void OnFrame() override;

private:
    struct Target {
        int index = 0;
        Ref<SceneObject> transform;
        // Where on the ground that object was last seen.
        Vector2 position{0, 0};
        Ref<SceneObject> arrow;
    };

    void Lua_AddPosition(double id, float x, float z);
    void Lua_RemovePosition(double id);

    void AddTarget(int id, SceneObject& object);
    void PointArrow(Target& target, Vector2 centre);
    float DistanceToBorder(Vector2 direction) const;

    TemplateRef arrow;
    int limitWidth = 100;
    int limitHeight = 100;
    // A target that is no farther from the centre shows no arrow.
    int minDistance = 20;
    Ref<SceneObject> centreObj;
    std::vector<Target> targetList;
};

} // namespace Vesk
