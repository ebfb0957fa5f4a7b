#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <map>
#include <string>
#include <vector>

namespace Vesk {

class AnimationClip;
class AudioClip;
class EntityResRef;

// A model's own sounds, clips and effects, which its actors play by name. They all share the one
// on the template.
class EntityRes final : public Component {
public:
    static void Describe(Fields<EntityRes>& fields);

    // Gives the template's, if it has one, with its tables built; the instance loses its own.
    static EntityResRef Share(const SceneObject& source, const SceneObject& instance);

    bool HasSounds() const { return !soundClips.empty(); }
    // None for a name that the model lacks. A sound goes by "Audio/" and its name.
    std::shared_ptr<AudioClip> FindSound(std::string_view name) const;
    std::shared_ptr<AnimationClip> FindAnimClip(std::string_view name) const;
    TemplateRef FindEffect(std::string_view name) const;

private:
    template <typename T>
    using NameTable = std::map<std::string, T, std::less<>>;

    void BuildTables();

    std::vector<std::shared_ptr<AudioClip>> soundClips;
    NameTable<std::shared_ptr<AudioClip>> mapSoundClips;
    std::vector<std::shared_ptr<AnimationClip>> animClips;
    NameTable<std::shared_ptr<AnimationClip>> mapAnimClips;
    std::vector<TemplateRef> effectTemplates;
    NameTable<TemplateRef> mapEffectTemplates;
    bool _areTablesBuilt = false;
};

// A template's EntityRes. It keeps the template from being unloaded as unused.
class EntityResRef : public Ref<EntityRes> {
public:
    EntityResRef(EntityRes* resources = nullptr)
        : Ref(resources), _keptLoaded(resources != nullptr ? &resources->Owner() : nullptr) {}

private:
    TemplateRef _keptLoaded;
};

} // namespace Vesk
