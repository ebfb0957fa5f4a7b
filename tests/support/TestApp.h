#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Vesk::Testing {

// A new, empty folder in the system's temporary one, named from the prefix and six random letters.
std::filesystem::path MakeTemporaryFolder(std::string_view prefix);

// An empty app package and persistent folder, current for as long as this lives.
class TestApp {
public:
    TestApp();
    TestApp(TestApp&&) = delete;
    ~TestApp();

    // Writes a file of the package, such as "BuiltIn/Hero.json", and returns its path.
    std::filesystem::path Write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path _folder;
};

// The bytes of a zip file that holds these files, uncompressed. Names that are no UTF-8 are left
// out.
std::string MakeZip(const std::map<std::string, std::string>& files);

} // namespace Vesk::Testing
