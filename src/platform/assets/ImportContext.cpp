/*
 * Reads an importer's file on construction, and the files beside it on request. Both go through
 * ReadRequired, which turns a missing file into an error that names it.
 */
#include "platform/assets/ImportContext.h"

#include "platform/assets/files/FileSource.h"
#include "platform/base/Error.h"

namespace Vesk {
namespace {

std::string ReadRequired(const FileSource& source, std::string_view file) {
    std::optional<std::string> bytes = source.Read(file);
    if (!bytes) {
        throw Error("{} is missing", source.Describe(file));
    }
    return std::move(*bytes);
}

} // namespace

ImportContext::ImportContext(const FileSource& source, std::string_view file, std::string_view name,
                             AssetResolver& resolver)
    : _source(source),
      _resolver(resolver),
      _file(file),
      _name(name),
      _fileName(source.Describe(file)),
      _bytes(ReadRequired(source, file)) {}

std::string ImportContext::ReadSibling(std::string_view relativePath) const {
    const std::filesystem::path folder = std::filesystem::path(_file).parent_path();
    // Normalized before the check, which refuses any "..". From "models/hero.gltf", "../tex/a.png"
    // becomes "tex/a.png" and passes, while "../../a.png" becomes "../a.png" and is refused.
    const std::string sibling = (folder / relativePath).lexically_normal().string();
    if (!FileSource::IsSafeName(sibling)) {
        throw Error("\"{}\" leads outside the app's files", relativePath);
    }
    return ReadRequired(_source, sibling);
}

void ImportContext::FailMissing(const DataNode& path) {
    path.Fail(fmt::format("no asset \"{}\" of the kind needed here", path.AsText()));
}

} // namespace Vesk
