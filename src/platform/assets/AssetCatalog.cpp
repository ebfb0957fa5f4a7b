/*
 * Finds an asset by asking each bundle or each root in list order and taking the first answer.
 * Resolve tries the bundles before the roots, while the resolver that FindBuiltIn hands down turns
 * this round for the references of built-in files. Nothing is caught here, so a damaged file ends
 * the search with an exception instead of letting the next place answer.
 */
#include "platform/assets/AssetCatalog.h"

#include "platform/assets/AppPaths.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/files/FolderSource.h"

namespace Vesk {
namespace {

// What built-in files refer to is built in too, if it can be.
class BuiltInResolver final : public AssetResolver {
public:
    std::shared_ptr<Asset> Resolve(std::string_view path, const std::type_info& type) override {
        AssetCatalog& catalog = AssetCatalog::Instance();
        std::shared_ptr<Asset> asset = catalog.FindBuiltIn(path, type);
        return asset ? asset : catalog.FindInBundles(path, type);
    }
};

} // namespace

AssetCatalog& AssetCatalog::Instance() {
    // Never destroyed: at exit the devices that assets live on may be gone already.
    static AssetCatalog& catalog = *new AssetCatalog;
    return catalog;
}

AssetCatalog::AssetCatalog() {
    ResetRoots();
}

void AssetCatalog::ResetRoots() {
    // The bundles stay as they are. Assets that are held elsewhere outlive the dropped stores,
    // because ownership is shared.
    roots.clear();
    roots.push_back(
        std::make_unique<AssetStore>(std::make_shared<FolderSource>(AppPaths::SharedAssets())));
}

std::shared_ptr<Asset> AssetCatalog::Resolve(std::string_view path, const std::type_info& type) {
    std::shared_ptr<Asset> asset = FindInBundles(path, type);
    return asset ? asset : FindBuiltIn(path, type);
}

std::shared_ptr<Asset> AssetCatalog::FindBuiltIn(std::string_view path,
                                                 const std::type_info& type) {
    // AssetStore passes the resolver on without keeping it, so it can live on the stack.
    BuiltInResolver resolver;
    for (const auto& root : roots) {
        if (auto asset = root->Find(path, type, resolver)) {
            return asset;
        }
    }
    return nullptr;
}

std::shared_ptr<Asset> AssetCatalog::FindInBundles(std::string_view path,
                                                   const std::type_info& type) {
    for (const auto& bundle : bundles) {
        if (auto asset = bundle->Find(path, type)) {
            return asset;
        }
    }
    return nullptr;
}

} // namespace Vesk
