#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "resources/pools/ObjectPool.h"

#include <string>

namespace Vesk {

// Marks a pooled instance with the pool that it goes back to.
class PoolInfoBehavior final : public Component {
public:
    std::string PoolName;
};

// Makes copies of the template of one path, which it loads at first need.
class PrefabFactory : public IObjectFactory<Ref<SceneObject>> {
public:
    explicit PrefabFactory(std::string_view path, std::string_view poolName = {})
        : _path(path), _strPoolName(poolName) {}

    // Destroys the object, after the PreDestroy of its LuaObject if it has one.
    static void Dispose(SceneObject& go);
    // A copy with exactly the source's name; none for none.
    static SceneObject* CopyWithName(const TemplateRef& source);
    // A copy at the origin, with no rotation.
    static SceneObject& CloneObject(const SceneObject& go);

    const std::string& Path() const { return _path; }
    const TemplateRef& ResObject() const { return _object; }
    // Copies this from now on, instead of loading the path. Ignores none.
    void SetResObject(const TemplateRef& source);

    Ref<SceneObject> CreateObject(bool isActive) override;
    void DestroyObject(const Ref<SceneObject>& go) override { Dispose(*go); }
    void ActiveObject(const Ref<SceneObject>& go) override;
    void DisActiveObject(const Ref<SceneObject>& go) override;

protected:
    // A tagged copy that is still named as the scene names copies, or none.
    Ref<SceneObject> Instantiate(bool isActive);

private:
    std::string _path;
    std::string _strPoolName;
    TemplateRef _object;
};

} // namespace Vesk
