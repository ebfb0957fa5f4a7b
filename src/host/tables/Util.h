#pragma once

#include "host/binding/LuaModule.h"
#include "platform/base/Ref.h"
#include "platform/math/Vector.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk {

class SceneObject;

using BoneMap = std::map<std::string, Ref<SceneObject>, std::less<>>;

// The "Util" table, and the scene helpers that every subsystem shares.
class Util {
public:
    static void Bind(LuaBinding<Util>& bind);
    static void RefLua() { _table.Build<Util>(); }
    static void UnrefLua() { _table.Release(); }

    // The height of the ground layer there, if it has ground between 3000 and -6999.
    static std::optional<float> QueryHeight(float x, float z);
    // The ground point under the pointer.
    static std::optional<Vector3> HeightFromMouse();
    static bool IsMouseOnUI();
    // From the object to the pointer as the screen shows them, with up on the screen as +z.
    static Vector3 GetDirectToMouse(const SceneObject& object);

    // For the whole subtree, but what is on the ActorEffect layer stays there with its own subtree.
    static void SetObjectLayer(SceneObject& object, int layer);
    static void SetToStaticRecursion(SceneObject& object, bool isStatic);
    // Adds the objects below the parent. Of two with one name the first wins, and the subtree of
    // the second is left out.
    static void BuildBoneMap(const SceneObject& parent, BoneMap& map);
    // What follows the last "_".
    static std::optional<std::string_view> GetBoneName(std::string_view name);
    // "Hand-->Arm-->Body", for messages.
    static std::string ParentObjectNames(const SceneObject& object);

    // The 32-bit id that a text stands for.
    static int GetStringHash(std::string_view text);

    static void CopyAppRes2SDCard(std::string_view source, std::string_view destination);

    // Rougher than pi / 180, and the game's numbers are tuned to it.
    static constexpr float DEG2RAD(float degrees) { return degrees * 0.01745f; }
    // Into [0, 360).
    static float ClampAngle(float angle);

private:
    inline static LuaModule _table;
};

} // namespace Vesk
