#pragma once

#include "platform/assets/AssetStore.h"
#include "platform/base/Log.h"
#include "platform/base/ScriptMemory.h"

namespace Vesk {

class AssetBundle;

// Every place that assets come from, and the order in which a file's references search them.
// Assets and AssetBundle are its public faces.
class AssetCatalog final : public AssetResolver {
public:
    static AssetCatalog& Instance();

    // Runs a load. Its failure, however deep in the references, is one line and no asset.
    template <typename Load>
    static auto Logged(Load load) -> decltype(load()) {
        try {
            return load();
        } catch (const ScriptMemoryRefused&) {
            // The script that asked hears Lua's own message.
            throw;
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
            return nullptr;
        }
    }

    // Searches the bundles, then the built-in resources.
    std::shared_ptr<Asset> Resolve(std::string_view path, const std::type_info& type) override;

    std::shared_ptr<Asset> FindBuiltIn(std::string_view path, const std::type_info& type);
    std::shared_ptr<Asset> FindInBundles(std::string_view path, const std::type_info& type);

    std::vector<std::unique_ptr<AssetStore>> roots;    // the first is searched first
    std::vector<std::shared_ptr<AssetBundle>> bundles; // in the order of loading

    // Back to the root that every app gets, with nothing loaded from it.
    void ResetRoots();

private:
    AssetCatalog();
};

} // namespace Vesk
