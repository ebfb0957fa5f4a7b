/*
 * Keeps idle effect objects for reuse and tells listeners when the effect quality changes. A take
 * finds or makes the pool for the path's file name, and the pool's factory copies its source when
 * nothing is idle. Taken objects are named after the pool's key, which is how RestorFxObject finds
 * the way back. Idle ones are parked under RootEffect.
 */
#include "resources/pools/FxEffectPoolMgre.h"

#include "platform/scene/SceneObject.h"
#include "resources/ResManager.h"

namespace Vesk {

std::string_view FxEffectPoolMgre::KeyOf(std::string_view path) {
    // For "fx/hit/Spark" the last slash is at 6, so the key starts at 7: "Spark". With no slash,
    // rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}

void FxEffectFactory::AddOriObject(const TemplateRef& obj) {
    if (!ResObject()) {
        SetResObject(obj);
    }
}

Ref<SceneObject> FxEffectFactory::CreateObject(bool isActive) {
    TemplateRef source = ResObject();
    if (!source && !Path().empty()) {
        source = ResManager::LoadResource<Template>(Path());
    }
    SceneObject* effect = CopyWithName(source);
    if (effect == nullptr) {
        return nullptr;
    }
    // Even an active effect starts under the cache root; TakeFxObjec detaches it afterwards.
    effect->SetParent(&FxEffectPoolMgre::Instance().RootEffect());
    if (!isActive) {
        DisActiveObject(effect);
    }
    return effect;
}

void FxEffectFactory::ActiveObject(const Ref<SceneObject>& go) {
    // Detached first, so that whatever runs on activation finds the effect outside the cache root.
    go->SetParent(nullptr);
    go->SetActive(true);
}

void FxEffectPool::AddOriObjec(const TemplateRef& obj) {
    // The cast holds because the constructor of FxEffectPool accepts no other kind of factory.
    static_cast<FxEffectFactory&>(Factory()).AddOriObject(obj);
    if (IdleNum() + ActiveNum() <= 0) {
        AddObjec();
    }
}

SceneObject* FxEffectPoolMgre::TakeFxObjec(std::string_view strResPath, const TemplateRef& prefab) {
    if (!IsUsingPool) {
        return ResManager::Instantiate(strResPath);
    }
    const std::string_view key = KeyOf(strResPath);
    FxEffectPool* pool = GetPool(key);
    if (pool == nullptr) {
        pool = &AddPool(strResPath, false);
        // This already makes one idle effect, which the Take below hands out. If that failed, Take
        // gives the empty entry, so one call does not try the load twice.
        pool->AddOriObjec(prefab);
    }
    SceneObject* go = pool->Take().Get();
    if (go != nullptr) {
        go->SetName(key);
        go->SetParent(nullptr);
        go->SetLocalPosition(Math::kZero);
        go->SetLocalScale(Math::kOne);
    }
    return go;
}

void FxEffectPoolMgre::RestorFxObject(SceneObject& go) {
    RestorFxObject(go, go.Name());
}

// The name is used as the key just as it is, without KeyOf, so a full path would find no pool.
void FxEffectPoolMgre::RestorFxObject(SceneObject& go, std::string_view strPoolName) {
    // Moving runs the effect's hooks, so the pool is looked up again afterwards. An effect that is
    // being destroyed with its parent cannot move.
    const bool parked = IsUsingPool && GetPool(strPoolName) != nullptr &&
                        go.SetParent(&RootEffect(), Keep::LocalPose);
    FxEffectPool* pool = parked ? GetPool(strPoolName) : nullptr;
    if (pool == nullptr) {
        ResManager::DestroyGameObject(go);
        return;
    }
    go.ResetLocalPose();
    pool->Restor(&go);
}

void FxEffectPoolMgre::AddFxObject(const TemplateRef& go, std::string_view strPath) {
    const std::string_view path = strPath.empty() ? go->Name() : strPath;
    // An existing pool is left alone: it is not offered this source, even if it has none.
    if (IsUsingPool && GetPool(KeyOf(path)) == nullptr) {
        AddPool(path, false).AddOriObjec(go);
    }
}

FxEffectPool& FxEffectPoolMgre::AddPool(std::string_view strResPath, bool isCreateOne) {
    const std::string_view key = KeyOf(strResPath);
    if (FxEffectPool* existing = GetPool(key)) {
        return *existing;
    }
    FxEffectPool& pool =
        FilePool(key, std::make_unique<FxEffectFactory>(strResPath), maxCacheNum, existTime);
    if (isCreateOne) {
        pool.AddObjec();
    }
    return pool;
}

void FxEffectPoolMgre::AddLevelListener(Component& listener) {
    onLevelChange.emplace_back(&listener);
}

void FxEffectPoolMgre::RemoveLevelListener(const Component& listener) {
    // Clears out destroyed listeners along the way, and every entry of a listener that was added
    // more than once.
    std::erase_if(onLevelChange, [&](const auto& each) { return !each || each == &listener; });
}

void FxEffectPoolMgre::ChangeParticleLevel(enumEffectLevel level) {
    iEffectLevel = level;
    // Runs over a copy, because a listener may add or remove others when called. One that joins
    // meanwhile is not called, but iEffectLevel already holds the new level.
    for (const Ref<Component>& each : std::vector(onLevelChange)) {
        if (auto* listener = Cast<EffectLevelListener>(each.Get())) {
            each->Contain([&] { listener->EffectLevelChange(level); });
        }
    }
}

} // namespace Vesk
