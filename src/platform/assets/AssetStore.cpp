/*
 * Turns a path such as "Hero" or "Hero#Arm" into an asset. The files that share a path are kept
 * together in _files, and each is imported when a request first needs it. An import may come back
 * into Find through its resolver while it is still running, and _importing is the stack of these
 * nested imports. References to a File stay good meanwhile, because map nodes do not move and a
 * stored vector is not resized.
 */
#include "platform/assets/AssetStore.h"

#include "platform/assets/Importer.h"
#include "platform/base/Error.h"

#include <algorithm>

namespace Vesk {
namespace {

constexpr char kPartMark = '#';

// Importers recurse through their references, so a hostile chain of files must end.
constexpr std::size_t kMaxImportDepth = 64;

} // namespace

std::shared_ptr<Asset> AssetStore::Find(std::string_view path, const std::type_info& type,
                                        AssetResolver& resolver) {
    // Without a mark, find gives npos and substr keeps the entire path. "Hero#Arm" gives "Hero",
    // and "#Arm" gives an empty file path and so no asset.
    const std::string_view filePath = path.substr(0, path.find(kPartMark));
    if (filePath.empty()) {
        return nullptr;
    }
    if (!FileSource::IsSafeName(filePath)) {
        throw Error("the asset path \"{}\" leads outside the app's files", path);
    }
    return filePath == path ? FindWhole(path, type, resolver) : FindPart(path, type, resolver);
}

std::shared_ptr<Asset> AssetStore::LoadFile(std::string_view name, AssetResolver& resolver) {
    const AssetImporter* importer = AssetImporter::ForFile(name);
    if (!importer) {
        return nullptr;
    }
    // Hero.json and Hero.glb share the entry "Hero", so the importer tells which of them was
    // named.
    for (File& file : FilesOf(name.substr(0, name.size() - importer->Suffix().size()))) {
        if (file.importer == importer) {
            return Import(file, resolver);
        }
    }
    return nullptr;
}

std::span<AssetStore::File> AssetStore::FilesOf(std::string_view path) {
    if (const auto known = _files.find(path); known != _files.end()) {
        return known->second;
    }
    std::vector<File> files;
    for (const AssetImporter* importer : AssetImporter::All()) {
        std::string name = std::string(path).append(importer->Suffix());
        // The longest suffix owns a file. If ".json" and ".x.json" both had importers, "a.x.json"
        // would be listed under "a" but not under "a.x".
        if (_source->Contains(name) && AssetImporter::ForFile(name) == importer) {
            files.push_back({std::move(name), importer});
        }
    }
    // A miss is not recorded, so a file that appears later can still be found.
    if (files.empty()) {
        return {};
    }
    return _files.emplace(path, std::move(files)).first->second;
}

std::shared_ptr<Asset> AssetStore::FindWhole(std::string_view path, const std::type_info& type,
                                             AssetResolver& resolver) {
    File* chosen = nullptr;
    for (File& file : FilesOf(path)) {
        if (!file.importer->Yields(type)) {
            continue;
        }
        // If the file being imported is the last match, it stays chosen, and Import then reports
        // the cycle.
        chosen = &file;
        // When Hero.json itself names "Hero", it means the next such file: Hero.glb.
        if (_importing.empty() || _importing.back() != &file) {
            break;
        }
    }
    return chosen ? Import(*chosen, resolver) : nullptr;
}

std::shared_ptr<Asset> AssetStore::FindPart(std::string_view path, const std::type_info& type,
                                            AssetResolver& resolver) {
    const std::pair key{std::string(path), std::type_index(type)};
    // An expired entry counts as a miss and is overwritten below.
    if (const auto known = _parts.find(key); known != _parts.end() && !known->second.expired()) {
        return known->second.lock();
    }

    // Hand-written files come last: they tend to refer to the model's parts, not to hold any.
    const std::size_t mark = path.find(kPartMark);
    for (const bool handWritten : {false, true}) {
        for (File& file : FilesOf(path.substr(0, mark))) {
            // A file in mid-import is skipped, not reported as a cycle, so Hero.json can name
            // "Hero#Arm" and get that part from Hero.glb.
            if (file.name.ends_with(".json") != handWritten || IsBeingImported(file)) {
                continue;
            }
            // Import gives no null here: AssetImporter::Import throws when its function returns
            // none.
            if (auto part = Import(file, resolver)->FindPart(path.substr(mark + 1), type)) {
                _parts[key] = part;
                return part;
            }
        }
    }
    return nullptr;
}

const std::shared_ptr<Asset>& AssetStore::Import(File& file, AssetResolver& resolver) {
    if (file.asset) {
        return file.asset;
    }
    if (IsBeingImported(file)) {
        throw Error("{} includes itself", _source->Describe(file.name));
    }
    // With 64 imports running, the 65th is refused.
    if (_importing.size() >= kMaxImportDepth) {
        throw Error("{} is included too deeply", _source->Describe(file.name));
    }

    struct ImportScope {
        std::vector<const File*>& importing;
        ~ImportScope() { importing.pop_back(); }
    };
    _importing.push_back(&file);
    // Made after the push, so that a push that throws is not followed by a pop.
    const ImportScope scope{_importing};
    // When this throws, the scope pops the entry and file.asset stays null, so a later request
    // tries the import again.
    file.asset = file.importer->Import(*_source, file.name, resolver);
    return file.asset;
}

bool AssetStore::IsBeingImported(const File& file) const {
    return std::ranges::find(_importing, &file) != _importing.end();
}

std::optional<std::string> AssetStore::PathOf(const Asset& asset) const {
    for (const auto& [path, files] : _files) {
        for (const File& file : files) {
            if (file.asset.get() == &asset) {
                return path;
            }
            // Equal names are not enough: the part must be the very same object. A part whose
            // model was released is not found.
            if (file.asset && file.asset->FindPart(asset.Name(), typeid(asset)).get() == &asset) {
                return path + kPartMark + asset.Name();
            }
        }
    }
    return std::nullopt;
}

bool AssetStore::ReleaseUnused() {
    bool released = false;
    for (auto& [path, files] : _files) {
        for (File& file : files) {
            // A count of one means that only this store holds the asset. A file not yet imported
            // has a count of zero and is passed over.
            if (file.asset.use_count() == 1) {
                file.asset.reset();
                released = true;
            }
        }
    }
    // Runs after the loop, so that parts which died with their model are swept in the same call.
    std::erase_if(_parts, [](const auto& part) { return part.second.expired(); });
    return released;
}

void AssetStore::DiscardAll() {
    // Parts that outlived their model can be reached only through this map. The lock keeps each
    // one alive during its Discard.
    for (const auto& [key, part] : _parts) {
        if (const std::shared_ptr<Asset> asset = part.lock()) {
            asset->Discard();
        }
    }
    for (const auto& [path, files] : _files) {
        for (const File& file : files) {
            if (file.asset) {
                file.asset->Discard();
            }
        }
    }
}

} // namespace Vesk
