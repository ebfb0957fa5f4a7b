#pragma once

#include "platform/base/Asset.h"

#include <filesystem>
#include <vector>

namespace Vesk {

class AssetStore;
class ZipArchive;

// A zip file of assets, each decoded when it is first asked for. It stays loaded, and its assets
// serve the references of other files, until Unload. Main thread only.
class AssetBundle final : public std::enable_shared_from_this<AssetBundle>, private AssetResolver {
public:
    // These give none, and one error line, when the content is damaged or loaded already.
    static std::shared_ptr<AssetBundle> FromBytes(std::string bytes, std::string_view name);
    static std::shared_ptr<AssetBundle> FromFile(const std::filesystem::path& file);

    virtual ~AssetBundle();

    bool IsLoaded() const { return _store != nullptr; }

    // As Assets::Load, from this bundle alone.
    std::shared_ptr<Asset> Load(std::string_view path, const std::type_info& type);

    template <typename T = Asset>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path, typeid(T)));
    }

    std::vector<std::shared_ptr<Asset>> LoadAll();

    // Assets that are still in use live on, unless they are discarded too.
    void Unload(bool discardAssets);

    // Forgets the assets that nothing else holds, and tells whether there were any.
    bool ReleaseUnused();

private:
    friend class AssetCatalog;

    explicit AssetBundle(std::shared_ptr<const ZipArchive> archive);

    static std::shared_ptr<AssetBundle> Add(std::shared_ptr<const ZipArchive> archive,
                                            std::string_view name);

    std::shared_ptr<Asset> Find(std::string_view path, const std::type_info& type);
    std::shared_ptr<Asset> Resolve(std::string_view path, const std::type_info& type) override;

    std::shared_ptr<const ZipArchive> _archive;
    std::unique_ptr<AssetStore> _store;
};

} // namespace Vesk
