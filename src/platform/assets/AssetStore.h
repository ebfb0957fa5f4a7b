#pragma once

#include "platform/assets/files/FileSource.h"
#include "platform/base/Asset.h"

#include <map>
#include <span>
#include <typeindex>
#include <vector>

namespace Vesk {

class AssetImporter;

// The assets of one folder or bundle: imports each file at first need and keeps the result.
class AssetStore {
public:
    explicit AssetStore(std::shared_ptr<const FileSource> source) : _source(std::move(source)) {}

    const FileSource& Source() const { return *_source; }

    // None when no file gives such an asset. Throws when the path is unsafe or the file damaged.
    // The resolver finds what the file refers to.
    std::shared_ptr<Asset> Find(std::string_view path, const std::type_info& type,
                                AssetResolver& resolver);

    // The asset of a file named with its suffix, or none when nothing imports such files.
    std::shared_ptr<Asset> LoadFile(std::string_view file, AssetResolver& resolver);

    // The path that Find knows a loaded asset by, if it is from here.
    std::optional<std::string> PathOf(const Asset& asset) const;

    // Forgets the assets that nothing else holds, and tells whether there were any.
    bool ReleaseUnused();

    // Empties every asset that was handed out.
    void DiscardAll();

private:
    struct File {
        std::string name;
        const AssetImporter* importer = nullptr;
        std::shared_ptr<Asset> asset;
    };

    std::span<File> FilesOf(std::string_view path);
    std::shared_ptr<Asset> FindWhole(std::string_view path, const std::type_info& type,
                                     AssetResolver& resolver);
    std::shared_ptr<Asset> FindPart(std::string_view path, const std::type_info& type,
                                    AssetResolver& resolver);
    const std::shared_ptr<Asset>& Import(File& file, AssetResolver& resolver);
    bool IsBeingImported(const File& file) const;

    std::shared_ptr<const FileSource> _source;
    std::map<std::string, std::vector<File>, std::less<>> _files; // by path without suffix
    // A part may outlive its model, and must still be what the next load gives.
    std::map<std::pair<std::string, std::type_index>, std::weak_ptr<Asset>> _parts;
    std::vector<const File*> _importing;
};

} // namespace Vesk
