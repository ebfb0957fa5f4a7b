/*
 * Builds what a test needs on disk or in memory: temporary folders, an app package with its data
 * folder, and zip archives. TestApp makes its folders before it points AppPaths at them, and its
 * destructor deletes the whole tree.
 */
#include "support/TestApp.h"

#include "platform/assets/AppPaths.h"
#include "platform/base/Error.h"

#include <zip.h>

#include <fstream>

namespace Vesk::Testing {

std::filesystem::path MakeTemporaryFolder(std::string_view prefix) {
    std::string folder = std::filesystem::temp_directory_path() / fmt::format("{}XXXXXX", prefix);
    // mkdtemp replaces the six X in place, so folder holds the real name afterwards.
    if (!mkdtemp(folder.data())) {
        throw Error("cannot make {}", folder);
    }
    return folder;
}

TestApp::TestApp() : _folder(MakeTemporaryFolder("vesk-app-")) {
    std::filesystem::create_directory(_folder / "app");
    std::filesystem::create_directory(_folder / "data");
    AppPaths::Set(_folder / "app", _folder / "data");
}

TestApp::~TestApp() {
    std::filesystem::remove_all(_folder);
}

std::filesystem::path TestApp::Write(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path path = _folder / "app" / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string MakeZip(const std::map<std::string, std::string>& files) {
    zip_source_t* output = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    // zip_close gives up the archive's hold on the source; this second one keeps the buffer alive
    // to be read below, until zip_source_free.
    zip_source_keep(output);
    zip_t* archive = zip_open_from_source(output, ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : files) {
        zip_source_t* content = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), content, ZIP_FL_ENC_UTF_8);
        // The archive owns the content only once it has been added, so after a refusal it is freed
        // here.
        if (index < 0) {
            zip_source_free(content);
            continue;
        }
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    // This fills the buffer, reading the entries' bytes from the map as it goes, so the size can
    // be asked for only afterwards.
    zip_close(archive);

    zip_stat_t facts;
    zip_source_stat(output, &facts);
    std::string bytes(facts.size, '\0');
    zip_source_open(output);
    zip_source_read(output, bytes.data(), bytes.size());
    zip_source_close(output);
    zip_source_free(output);
    return bytes;
}

} // namespace Vesk::Testing
