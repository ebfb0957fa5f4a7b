/*
 * Lets all instances of a model find sounds, clips and effects by name in the one EntityRes on
 * their template. Share removes the instance's copy and builds the template's tables on first use,
 * and the Find methods then read those tables. Building also offers the effects to
 * FxEffectPoolMgre, so they can be taken by name without a load.
 */
#include "resources/pools/EntityRes.h"

#include "platform/animation/clips/AnimationClip.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Declare.h"
#include "resources/pools/FxEffectPoolMgre.h"

namespace Vesk {
namespace {

// Of two entries with one name, the first wins.
template <typename Entries, typename Table>
void FillTable(const Entries& entries, const std::string& prefix, Table& table) {
    for (const auto& entry : entries) {
        // Empty slots in a list are skipped, as they have no name. With the prefix "Audio/", a
        // clip named "hit" is filed as "Audio/hit".
        if (entry) {
            table.try_emplace(prefix + entry->Name(), entry);
        }
    }
}

template <typename Table>
typename Table::mapped_type LookUp(const Table& table, std::string_view name) {
    const auto found = table.find(name);
    return found != table.end() ? found->second : nullptr;
}

} // namespace

VESK_COMPONENT(EntityRes, Component);

// Only the lists are described. The tables and their flag are derived from them by BuildTables.
void EntityRes::Describe(Fields<EntityRes>& fields) {
    fields.Add("soundClips", &EntityRes::soundClips);
    fields.Add("animClips", &EntityRes::animClips);
    fields.Add("effectTemplates", &EntityRes::effectTemplates);
}

EntityResRef EntityRes::Share(const SceneObject& source, const SceneObject& instance) {
    if (auto* own = instance.Get<EntityRes>()) {
        own->Destroy();
    }
    EntityResRef shared = source.Get<EntityRes>();
    if (shared) {
        shared->BuildTables();
    }
    return shared;
}

std::shared_ptr<AudioClip> EntityRes::FindSound(std::string_view name) const {
    return LookUp(mapSoundClips, name);
}

std::shared_ptr<AnimationClip> EntityRes::FindAnimClip(std::string_view name) const {
    return LookUp(mapAnimClips, name);
}

TemplateRef EntityRes::FindEffect(std::string_view name) const {
    // Made afresh, so that an effect inside this very template keeps it loaded too.
    return LookUp(mapEffectTemplates, name).Get();
}

void EntityRes::BuildTables() {
    // The flag is set before the work, so a second call returns at once, even one made while the
    // tables are being filled.
    if (std::exchange(_areTablesBuilt, true)) {
        return;
    }
    FillTable(soundClips, "Audio/", mapSoundClips);
    FillTable(animClips, "", mapAnimClips);
    FillTable(effectTemplates, "", mapEffectTemplates);
    // Walks the table and not the list, so of two effects with one name only the one that lookups
    // find is offered.
    for (const auto& [name, effect] : mapEffectTemplates) {
        FxEffectPoolMgre::Instance().AddFxObject(effect.Get(), name);
    }
}

} // namespace Vesk
