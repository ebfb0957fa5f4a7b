/*
 * Makes the parking object on construction and again in Get once it has been destroyed, so callers
 * should ask Get each time and not keep the reference.
 */
#include "resources/pools/PoolManager.h"

#include "platform/scene/SceneObject.h"

namespace Vesk {
namespace {

constexpr Vector3 kParkingPlace{-100, -100, -100};

} // namespace

CacheRoot::CacheRoot(std::string_view name) : _name(name) {
    Get();
}

SceneObject& CacheRoot::Get() {
    if (!_object) {
        _object = &SceneObject::Create(_name);
        _object->SetPosition(kParkingPlace);
        _object->KeepAcrossLevels();
    }
    return *_object;
}

} // namespace Vesk
