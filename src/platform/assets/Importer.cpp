/*
 * Keeps the list of importers, which add themselves as they are constructed, and runs one of them
 * on a file. The list is sorted again after each registration, so it is in order of preference at
 * any time. ForFile goes by the longest suffix instead of that order.
 */
#include "platform/assets/Importer.h"

#include "platform/base/Error.h"
#include "platform/base/ScriptMemory.h"

#include <algorithm>

namespace Vesk {
namespace {

std::vector<const AssetImporter*>& Registry() {
    // Local to the function, so that it exists before the first importer registers, whichever
    // source file is initialized first.
    static std::vector<const AssetImporter*> importers;
    return importers;
}

// Importers register in no fixed order, so the suffix alone decides which is preferred.
std::pair<std::ptrdiff_t, std::string_view> Preference(const AssetImporter* importer) {
    static constexpr std::array<std::string_view, 3> kFirst = {".json", ".glb", ".gltf"};
    // ".json" gives 0, ".glb" 1 and ".gltf" 2. Others, such as ".bytes" and ".txt", give 3 and are
    // ordered by their text.
    return {std::ranges::find(kFirst, importer->Suffix()) - kFirst.begin(), importer->Suffix()};
}

} // namespace

AssetImporter::AssetImporter(std::string_view suffix, std::vector<std::type_index> types,
                             Function import)
    : _suffix(suffix), _types(std::move(types)), _import(std::move(import)) {
    Registry().push_back(this);
    std::ranges::sort(Registry(), {}, Preference);
}

std::span<const AssetImporter* const> AssetImporter::All() {
    return Registry();
}

const AssetImporter* AssetImporter::ForFile(std::string_view fileName) {
    const AssetImporter* best = nullptr;
    for (const AssetImporter* importer : Registry()) {
        if (fileName.ends_with(importer->_suffix) &&
            (!best || importer->_suffix.size() > best->_suffix.size())) {
            best = importer;
        }
    }
    return best;
}

bool AssetImporter::Yields(const std::type_info& type) const {
    return std::ranges::find(_types, std::type_index(type)) != _types.end();
}

std::shared_ptr<Asset> AssetImporter::Import(const FileSource& source, std::string_view file,
                                             AssetResolver& resolver) const {
    // Without a folder, rfind gives npos, and adding 1 wraps to 0, which keeps the full name.
    std::string_view name = file.substr(file.rfind('/') + 1);
    name.remove_suffix(_suffix.size());
    ImportContext context(source, file, name, resolver);
    try {
        std::shared_ptr<Asset> asset = _import(context);
        if (!asset) {
            throw Error("holds no asset");
        }
        if (asset->Name().empty()) {
            asset->SetName(name);
        }
        return asset;
    } catch (const ScriptMemoryRefused&) {
        // The script that asked hears Lua's own message.
        throw;
    } catch (const std::exception& error) {
        // An error that starts with this file's name passes unchanged. One from a referenced file
        // gets this name in front, so the message shows the chain of files.
        if (std::string_view(error.what()).starts_with(context.FileName())) {
            throw;
        }
        throw Error("{}: {}", context.FileName(), error.what());
    }
}

} // namespace Vesk
