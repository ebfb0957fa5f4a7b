#include "resources/pools/PrefabFactory.h"

#include "host/binding/LuaObject.h"
#include "platform/scene/Declare.h"
#include "resources/ResManager.h"

namespace Vesk {

VESK_COMPONENT(PoolInfoBehavior, Component);

void PrefabFactory::Dispose(SceneObject& go) {
    if (auto* bound = go.Get<LuaObject>()) {
        bound->Contain([&] { ResManager::DestroyLuaObject(*bound); });
    } else {
        ResManager::DestroyGameObject(go);
    }
}

SceneObject* PrefabFactory::CopyWithName(const TemplateRef& source) {
    if (!source) {
        return nullptr;
    }
    SceneObject& copy = source->Instantiate();
    copy.SetName(source->Name());
    return &copy;
}

SceneObject& PrefabFactory::CloneObject(const SceneObject& go) {
    return go.Instantiate(Math::kZero, Math::kIdentity);
}

void PrefabFactory::SetResObject(const TemplateRef& source) {
    if (source) {
        _object = source;
    }
}

Ref<SceneObject> PrefabFactory::CreateObject(bool isActive) {
    const Ref<SceneObject> instance = Instantiate(isActive);
    if (instance) {
        instance->SetName(_object->Name());
    }
    return instance;
}

Ref<SceneObject> PrefabFactory::Instantiate(bool isActive) {
    if (_path.empty()) {
        return nullptr;
    }
    if (!_object) {
        _object = ResManager::LoadResource<Template>(_path);
    }
    if (!_object) {
        return nullptr;
    }
    SceneObject& instance = _object->Instantiate();
    instance.GetOrAdd<PoolInfoBehavior>().PoolName = _strPoolName;
    if (!isActive) {
        DisActiveObject(&instance);
    }
    return &instance;
}

void PrefabFactory::ActiveObject(const Ref<SceneObject>& go) {
    go->SetActive(true);
}

void PrefabFactory::DisActiveObject(const Ref<SceneObject>& go) {
    go->SetActive(false);
}

} // namespace Vesk
