/*
 * Changes layers or static flags over whole scene trees, collects objects by name, hashes text,
 * and copies a file's bytes to another path. The functions share no state and work on their
 * arguments alone.
 */
#include "host/tables/Util.h"

#include "host/LibCore.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/math/Scalar.h"
#include "platform/scene/SceneObject.h"

namespace Vesk {

// An effect on an actor keeps its layer, and so does all below it.
void Util::SetObjectLayer(SceneObject& object, int layer) {
    // Inactive objects are walked too, so one that is switched on later already has the layer.
    SceneObject::TreeWalk walk(object, Search::IncludeInactive);
    while (SceneObject* each = walk.Next()) {
        if (each->Layer() == HLayerMask::ActorEffect) {
            walk.SkipChildren();
        } else {
            each->SetLayer(layer);
        }
    }
}

void Util::SetToStaticRecursion(SceneObject& object, bool isStatic) {
    object.ForEachInTree([&](SceneObject& each) { each.SetStatic(isStatic); });
}

void Util::BuildBoneMap(const SceneObject& parent, BoneMap& map) {
    for (SceneObject& child : parent.Children()) {
        // Names are unique over the whole map, not per level. The walk goes depth first, so an
        // object deep under the first child takes a name before the parent's second child can.
        if (map.try_emplace(child.Name(), &child).second) {
            BuildBoneMap(child, map);
        }
    }
}

std::optional<std::string_view> Util::GetBoneName(std::string_view name) {
    // "Arm_L_Hand" gives "Hand", and a name ending in "_" gives an empty view rather than none.
    // The view points into the caller's text.
    const std::size_t mark = name.rfind('_');
    return mark == std::string_view::npos ? std::nullopt : std::optional(name.substr(mark + 1));
}

std::string Util::ParentObjectNames(const SceneObject& object) {
    std::string names = object.Name();
    for (const SceneObject* parent = object.Parent(); parent != nullptr;
         parent = parent->Parent()) {
        names += "-->";
        names += parent->Name();
    }
    return names;
}

int Util::GetStringHash(std::string_view text) {
    std::uint32_t hash = 0;
    for (const char16_t unit : Text::ToUtf16(text)) {
        // Unsigned, so a long text wraps without undefined behaviour. "ab" gives 31 * 97 + 98 =
        // 3105.
        hash = 31 * hash + unit;
    }
    return static_cast<int>(hash);
}

void Util::CopyAppRes2SDCard(std::string_view source, std::string_view destination) {
    const std::optional<std::string> bytes = LibCore::LocalFileBytes(source);
    if (!bytes) {
        Log::Info("CopyAppRes2SDCard failed not found res at path {}", source);
        return;
    }
    try {
        Files::Write(destination, *bytes);
    } catch (const Error& error) {
        // The caller is not told: a failed write, like a missing source, ends in the log.
        Log::Warning("CopyAppRes2SDCard failed dst post can't access {}", error.what());
    }
}

float Util::ClampAngle(float angle) {
    // Wraps rather than clamps: 370 becomes 10.
    return Math::Mod(angle, 360.0f);
}

} // namespace Vesk
