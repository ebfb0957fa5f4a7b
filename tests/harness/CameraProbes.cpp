#include "harness/TestTable.h"

#include "camera/display/DisplayManager.h"

// Lets scripts read the display presets anew, and write them out.
namespace Vesk::Testing {
namespace {

const TestTable::Extension kProbes([](LuaBinding<TestTable>& bind) {
    bind.Method("ImportPresets", [] { Require(DisplayManager::Instance()).ImportAllSettings(); });
    bind.Method("ExportPresets",
                [] { return Require(DisplayManager::Instance()).ExportAllSettings(); });
});

} // namespace
} // namespace Vesk::Testing
