#pragma once

#include "platform/base/Asset.h"
#include "platform/base/DataNode.h"

namespace Vesk {

class FileSource;

// What an importer works from. Valid only during its call.
class ImportContext {
public:
    // Reads the file, and throws when it cannot.
    ImportContext(const FileSource& source, std::string_view file, std::string_view name,
                  AssetResolver& resolver);

    // The file's name without folder and suffix, which the asset is given unless it has one.
    const std::string& Name() const { return _name; }

    // Where the file is, for messages.
    const std::string& FileName() const { return _fileName; }

    const std::string& Bytes() const { return _bytes; }
    std::string TakeBytes() { return std::move(_bytes); }

    // The bytes parsed as JSON.
    DataNode Data() const { return DataNode::Parse(_bytes, _fileName); }

    // A file named relative to this one. Throws when it is missing or outside the bundle or root.
    std::string ReadSibling(std::string_view relativePath) const;

    // Finds assets beside this one first, then in the loaded bundles and the built-in resources.
    // It gives none for a missing asset and throws for a damaged one.
    AssetResolver& Resolver() const { return _resolver; }

    // The asset whose path the node holds. Fails at the node when there is none of that type.
    template <typename T>
    std::shared_ptr<T> Require(const DataNode& path) const {
        auto asset = std::dynamic_pointer_cast<T>(_resolver.Resolve(path.AsText(), typeid(T)));
        if (!asset) {
            FailMissing(path);
        }
        return asset;
    }

private:
    [[noreturn]] static void FailMissing(const DataNode& path);

    const FileSource& _source;
    AssetResolver& _resolver;
    std::string _file;
    std::string _name;
    std::string _fileName;
    std::string _bytes;
};

} // namespace Vesk
