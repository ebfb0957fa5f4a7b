/*
 * Forwards the public calls to the one AssetCatalog, so they share its roots and bundles. Load
 * turns a failure into a log line and no asset, while ReadFile and the resolver let exceptions
 * through to the caller.
 */
#include "platform/assets/Assets.h"

#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/files/FolderSource.h"

namespace Vesk::Assets {

std::shared_ptr<Asset> Load(std::string_view path, const std::type_info& type) {
    return AssetCatalog::Logged([&] { return AssetCatalog::Instance().FindBuiltIn(path, type); });
}

std::optional<std::string> ReadFile(std::string_view name) {
    for (const auto& root : AssetCatalog::Instance().roots) {
        if (auto bytes = root->Source().Read(name)) {
            return bytes;
        }
    }
    return std::nullopt;
}

AssetResolver& Resolver() {
    return AssetCatalog::Instance();
}

void AddRoot(const std::filesystem::path& folder) {
    auto& roots = AssetCatalog::Instance().roots;
    // Stores that exist already keep their loaded assets, but a path may from now on be answered
    // by the new folder instead.
    roots.insert(roots.begin(),
                 std::make_unique<AssetStore>(std::make_shared<FolderSource>(folder)));
}

void UnloadUnused() {
    const AssetCatalog& catalog = AssetCatalog::Instance();
    // Freeing a template may leave its materials unused, and those their textures.
    for (bool released = true; released;) {
        // The loop ends after a full pass that frees nothing.
        released = false;
        for (const auto& bundle : catalog.bundles) {
            released |= bundle->ReleaseUnused();
        }
        for (const auto& root : catalog.roots) {
            released |= root->ReleaseUnused();
        }
    }
}

void Shutdown() {
    AssetCatalog& catalog = AssetCatalog::Instance();
    catalog.ResetRoots();
    // Unload must take the bundle off this list, or the loop would not end.
    while (!catalog.bundles.empty()) {
        catalog.bundles.back()->Unload(false);
    }
}

} // namespace Vesk::Assets
