/*
 * Compares the names that the host registers with Lua against those in the tables of docs/lua, in
 * both directions. Both sides become sets of "Class.name", one from the registered classes and one
 * from the Markdown pages, and a failure prints the names that only one side has.
 */
#include "host/binding/LuaClass.h"
#include "platform/assets/AppPaths.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"

#include <gmock/gmock.h>

#include <set>

namespace Vesk {
namespace {

// As "Class.name".
using Names = std::set<std::string>;

// A module goes by its global name, and any other class by its C++ name.
std::string_view Heading(const LuaClass& luaClass) {
    const std::string_view luaName = luaClass.Members().LuaName();
    return luaName.empty() || luaName.starts_with("__") ? luaClass.Name() : luaName;
}

Names RegisteredNames() {
    Names names;
    for (const LuaClass* luaClass : LuaClass::All()) {
        for (const std::string_view name : luaClass->Members().OwnNames()) {
            // Classes that the tests register for themselves, such as TestBell, need no
            // documentation.
            if (!luaClass->Name().starts_with("Test")) {
                names.insert(fmt::format("{}.{}", Heading(*luaClass), name));
            }
        }
    }
    return names;
}

// The code spans in the first column of the tables that stand directly under "## Class".
void AddDocumentedNames(const std::string& page, Names& names) {
    std::string heading;
    for (const std::string& line : Text::Split(page, '\n')) {
        if (line.starts_with('#')) {
            // A heading of another level clears the class, so tables below it are not read.
            heading = line.starts_with("## ") ? Text::Split(line, ' ')[1] : "";
        } else if (line.starts_with("| `") && !heading.empty()) {
            // Piece 0 is what precedes the first bar, so piece 1 is the first column. Split at the
            // backticks, its odd pieces are the code spans: "`Ring(times)`, `Stop`" gives Ring and
            // Stop.
            const std::vector<std::string> spans = Text::Split(Text::Split(line, '|')[1], '`');
            for (std::size_t i = 1; i < spans.size(); i += 2) {
                names.insert(heading + "." + Text::Split(spans[i], '(').front());
            }
        }
    }
}

std::string Difference(const Names& these, const Names& butThose) {
    std::vector<std::string> rest;
    // Needs both ranges sorted, which std::set ensures.
    std::ranges::set_difference(these, butThose, std::back_inserter(rest));
    return Text::Join(rest, " ");
}

TEST(LuaReference, ListsExactlyWhatIsRegistered) {
    Names documented;
    const auto folder = AppPaths::SharedAssets().parent_path() / "docs/lua";
    for (const auto& page : std::filesystem::directory_iterator(folder)) {
        AddDocumentedNames(Files::Read(page), documented);
    }
    EXPECT_EQ(Difference(RegisteredNames(), documented), "") << "missing from docs/lua";
    EXPECT_EQ(Difference(documented, RegisteredNames()), "") << "documented, but not registered";
}

} // namespace
} // namespace Vesk
