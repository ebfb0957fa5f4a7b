#pragma once

#include "platform/assets/ImportContext.h"

#include <functional>
#include <span>
#include <typeindex>
#include <vector>

namespace Vesk {

// Turns the files of one suffix into assets. See Importer for how to add one.
class AssetImporter {
public:
    using Function = std::function<std::shared_ptr<Asset>(ImportContext&)>;

    // In order of preference among files of one name: templates, models, then the rest.
    static std::span<const AssetImporter* const> All();

    // The importer with the longest suffix that fits, or none.
    static const AssetImporter* ForFile(std::string_view fileName);

    AssetImporter(AssetImporter&&) = delete;

    std::string_view Suffix() const { return _suffix; }
    bool Yields(const std::type_info& type) const;

    // Throws an Error that names the file.
    std::shared_ptr<Asset> Import(const FileSource& source, std::string_view file,
                                  AssetResolver& resolver) const;

protected:
    AssetImporter(std::string_view suffix, std::vector<std::type_index> types, Function import);

private:
    std::string_view _suffix;
    std::vector<std::type_index> _types;
    Function _import;
};

// Registers an importer, at namespace scope in the source file of its asset:
//
//     const Importer<Texture> kPngImporter(".png", ImportTexture);
//
// The function takes an ImportContext&, returns a std::shared_ptr<T>, and throws on a bad file.
// List after T the base classes by which the asset may be asked for.
template <typename T, typename... Bases>
class Importer final : public AssetImporter {
public:
    Importer(std::string_view suffix, Function import)
        : AssetImporter(suffix, {typeid(T), typeid(Bases)..., typeid(Asset)}, std::move(import)) {}
};

} // namespace Vesk
