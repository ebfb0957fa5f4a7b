/*
 * Wraps the blocking loads in closures that LoadRequest runs later. They own copies of the path
 * and name, whose views may be gone by then; the type_info is held by reference, as it lasts as
 * long as the program.
 */
#include "platform/assets/requests/LoadRequest.h"

#include "platform/assets/AssetBundle.h"
#include "platform/assets/Assets.h"

namespace Vesk {

std::shared_ptr<AssetRequest> RequestAsset(std::string_view path, const std::type_info& type) {
    return AssetRequest::Start(
        [path = std::string(path), &type] { return Assets::Load(path, type); });
}

std::shared_ptr<AssetRequest> RequestAsset(std::shared_ptr<AssetBundle> bundle,
                                           std::string_view path, const std::type_info& type) {
    return AssetRequest::Start([bundle = std::move(bundle), path = std::string(path), &type] {
        return bundle->Load(path, type);
    });
}

std::shared_ptr<BundleRequest> RequestBundle(std::string bytes, std::string_view name) {
    // Moving the bytes out is fine because Result runs a load only once.
    return BundleRequest::Start([bytes = std::move(bytes), name = std::string(name)]() mutable {
        return AssetBundle::FromBytes(std::move(bytes), name);
    });
}

} // namespace Vesk
