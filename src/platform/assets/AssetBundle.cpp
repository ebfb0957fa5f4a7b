/*
 * Opens zip archives as bundles of assets and keeps the loaded ones in the catalog's list. Each
 * bundle pairs an archive with a store that makes assets from it, and lookups go through that
 * store. Unloading takes the bundle off the list and gives up both, after which lookups in the
 * bundle itself find nothing.
 */
#include "platform/assets/AssetBundle.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/files/ZipArchive.h"
#include "platform/base/Error.h"

namespace Vesk {

std::shared_ptr<AssetBundle> AssetBundle::FromBytes(std::string bytes, std::string_view name) {
    return AssetCatalog::Logged(
        [&] { return Add(std::make_shared<ZipArchive>(std::move(bytes), name), name); });
}

std::shared_ptr<AssetBundle> AssetBundle::FromFile(const std::filesystem::path& file) {
    return AssetCatalog::Logged(
        [&] { return Add(std::make_shared<ZipArchive>(file), file.string()); });
}

// Compares the content, not the name, so the same archive under another file name is refused too.
// The new bundle joins the list only after the check.
std::shared_ptr<AssetBundle> AssetBundle::Add(std::shared_ptr<const ZipArchive> archive,
                                              std::string_view name) {
    auto& bundles = AssetCatalog::Instance().bundles;
    for (const auto& bundle : bundles) {
        if (bundle->_archive->HasSameContent(*archive)) {
            throw Error("{}: a bundle with the same content is loaded already", name);
        }
    }
    return bundles.emplace_back(new AssetBundle(std::move(archive)));
}

// The store is given the member, since the parameter has been moved from by then.
AssetBundle::AssetBundle(std::shared_ptr<const ZipArchive> archive)
    : _archive(std::move(archive)), _store(std::make_unique<AssetStore>(_archive)) {}

AssetBundle::~AssetBundle() = default;

std::shared_ptr<Asset> AssetBundle::Load(std::string_view path, const std::type_info& type) {
    return AssetCatalog::Logged([&] { return Find(path, type); });
}

// A file that yields no asset is left out, so the result can be shorter than the archive's list of
// names.
std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAll() {
    std::vector<std::shared_ptr<Asset>> assets;
    if (!IsLoaded()) {
        return assets;
    }
    for (const std::string& file : _archive->FileNames()) {
        if (auto asset = AssetCatalog::Logged([&] { return _store->LoadFile(file, *this); })) {
            assets.push_back(std::move(asset));
        }
    }
    return assets;
}

void AssetBundle::Unload(bool discardAssets) {
    if (!IsLoaded()) {
        return;
    }
    // The list may hold the last reference, so this one keeps the bundle alive until the function
    // ends.
    const std::shared_ptr<AssetBundle> self = shared_from_this();
    std::erase(AssetCatalog::Instance().bundles, self);
    // Moved to a local, so the bundle has already let go of its store and archive when the assets
    // are discarded. Without `discardAssets`, the store goes away at the end with no call to
    // DiscardAll.
    const std::unique_ptr<AssetStore> store = std::move(_store);
    _archive.reset();
    if (discardAssets) {
        store->DiscardAll();
    }
}

bool AssetBundle::ReleaseUnused() {
    return IsLoaded() && _store->ReleaseUnused();
}

std::shared_ptr<Asset> AssetBundle::Find(std::string_view path, const std::type_info& type) {
    return IsLoaded() ? _store->Find(path, type, *this) : nullptr;
}

// The bundle's own assets come first; the catalog is asked only for what is not found here, or for
// everything once the bundle is unloaded.
std::shared_ptr<Asset> AssetBundle::Resolve(std::string_view path, const std::type_info& type) {
    std::shared_ptr<Asset> asset = Find(path, type);
    return asset ? asset : AssetCatalog::Instance().Resolve(path, type);
}

} // namespace Vesk
