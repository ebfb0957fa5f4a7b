/*
 * Builds an app's manifest from defaults and then lets app.json replace them key by key. Without
 * that file the defaults stand, but unknown keys and values that do not fit make the reading fail.
 */
#include "platform/app/AppManifest.h"

#include "platform/base/DataNode.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Regex.h"

namespace Vesk {
namespace {

// Without the key, the text keeps the default it came with.
void ReadText(const DataNode& record, std::string_view key, std::string& text,
              std::string_view pattern, std::string_view expected) {
    if (const std::optional<DataNode> node = record.Find(key)) {
        text = node->AsText();
        if (!Regex(pattern).IsMatch(text)) {
            node->Fail(fmt::format("expected {}", expected));
        }
    }
}

// In megabytes: from what the smallest game needs to far more than any device has.
void ReadMegabytes(const DataNode& record, std::string_view key, std::size_t& bytes) {
    constexpr std::int64_t kFewest = 16;
    constexpr std::int64_t kMost = std::int64_t{1} << 20;
    constexpr int kMegabyte = 20;
    if (const std::optional<DataNode> node = record.Find(key)) {
        // The limits apply before the shift: 16 gives 16,777,216 bytes, and the most, 2^20
        // megabytes, gives 2^40, which needs a 64-bit size.
        bytes = static_cast<std::size_t>(node->AsInteger(kFewest, kMost)) << kMegabyte;
    }
}

} // namespace

AppManifest AppManifest::Read(const std::filesystem::path& app) {
    if (!Files::IsFolder(app)) {
        throw Error("{}: no such app folder", app.string());
    }
    // Made canonical first, so that a path such as "." still yields the folder's real name.
    AppManifest manifest{std::filesystem::canonical(app).filename()};
    const std::filesystem::path file = app / "app.json";
    // The error code keeps this check from throwing; a failed check counts as no file.
    if (std::error_code error; !std::filesystem::exists(file, error)) {
        return manifest;
    }
    if (!Files::IsFile(file)) {
        throw Error("{}: not a file", file.string());
    }
    const DataNode record = DataNode::Parse(Files::Read(file), file.string());
    record.AllowOnly({"name", "version", "firstLevel", "scriptMemory"});
    // The name also names the default persistent folder.
    ReadText(record, "name", manifest.name, R"(^[^./\x00][^/\x00]*\z)", "a name fit for a folder");
    // Three numbers of one to nine digits: "1.12.0" fits, "1.0" does not.
    ReadText(record, "version", manifest.version, R"(^[0-9]{1,9}(\.[0-9]{1,9}){2}\z)",
             R"("a.b.c")");
    // The pattern asks for a character, so an empty name is refused.
    ReadText(record, "firstLevel", manifest.firstLevel, ".", "a level's name");
    ReadMegabytes(record, "scriptMemory", manifest.scriptMemory);
    return manifest;
}

} // namespace Vesk
