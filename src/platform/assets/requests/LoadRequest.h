#pragma once

#include "platform/assets/requests/AsyncRequest.h"
#include "platform/assets/requests/WorkQueue.h"
#include "platform/base/Asset.h"

namespace Vesk {

class AssetBundle;

// A load put off until the next frame. It runs on the main thread, where the devices are.
template <typename T>
class LoadRequest final : public AsyncRequest {
public:
    using Load = std::function<std::shared_ptr<T>()>;

    static std::shared_ptr<LoadRequest> Start(Load load) {
        auto request = std::make_shared<LoadRequest>();
        request->_load = std::move(load);
        WorkQueue::Post([weak = std::weak_ptr(request)] {
            if (const auto wanted = weak.lock()) {
                wanted->Finish();
                wanted->Result();
            }
        });
        return request;
    }

    // What the blocking load would give. Asking early loads at once, yet whoever waits for the
    // request still goes on in the next frame.
    const std::shared_ptr<T>& Result() {
        if (_load) {
            _result = std::exchange(_load, nullptr)();
        }
        return _result;
    }

private:
    Load _load;
    std::shared_ptr<T> _result;
};

using AssetRequest = LoadRequest<Asset>;
using BundleRequest = LoadRequest<AssetBundle>;

// The asynchronous forms of Assets::Load, AssetBundle::Load and AssetBundle::FromBytes.
std::shared_ptr<AssetRequest> RequestAsset(std::string_view path,
                                           const std::type_info& type = typeid(Asset));
std::shared_ptr<AssetRequest> RequestAsset(std::shared_ptr<AssetBundle> bundle,
                                           std::string_view path,
                                           const std::type_info& type = typeid(Asset));
std::shared_ptr<BundleRequest> RequestBundle(std::string bytes, std::string_view name);

} // namespace Vesk
