/*
 * Fills the script table with scene helpers, device facts and memory figures. Small adapters turn
 * script objects into scene objects and native results into ones a script can take, and the rest
 * is bound directly. The memory functions share one counter of requested collections, and they
 * read the heap of the running Lua state, which must exist when they are called.
 */
#include "host/tables/Util.h"

#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "host/binding/LuaObject.h"
#include "host/lua/LuaContex.h"
#include "platform/assets/Assets.h"
#include "platform/assets/services/SystemInfo.h"
#include "platform/base/Md5.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneGraph.h"

namespace Vesk {
namespace {

// OpenGL ES has no way to ask, and a phone's graphics share the system's memory.
std::int64_t GraphicsMemoryMegabytes() {
    return SystemInfo::SystemMemoryMegabytes();
}

int Lua_GetSystemInfo(ILuaState& lua) {
    lua.NewTable();
    lua.Put("operatingSystem", SystemInfo::OperatingSystem());
    lua.Put("processorType", SystemInfo::ProcessorType());
    lua.Put("systemMemorySize", SystemInfo::SystemMemoryMegabytes());
    lua.Put("graphicsMemorySize", GraphicsMemoryMegabytes());
    // The number of results: the one table.
    return 1;
}

std::string Lua_GetSystemInfoString() {
    return fmt::format("operatingSystem：{}\nprocessorType：{}\nsystemMemorySize：{}MB\n"
                       "graphicsMemorySize：{}MB",
                       SystemInfo::OperatingSystem(), SystemInfo::ProcessorType(),
                       SystemInfo::SystemMemoryMegabytes(), GraphicsMemoryMegabytes());
}

// Taken by value, so the reference lives in the coroutine's own frame during the wait. A C++
// reference to the caller's temporary would dangle by the time the frame ends.
Routine CallAtEndOfFrame(LuaRef function) {
    co_await EndOfFrame();
    LuaCall::Function(function).Run();
}

void Lua_AsyncCall(ILuaState& lua) {
    Game::Host().StartRoutine(CallAtEndOfFrame(LuaRef(lua, kFirstArgument)));
}

std::optional<std::string_view> Lua_GetBoneName(std::string_view name) {
    const auto bone = Util::GetBoneName(name);
    // "Hand_" has an empty last part, which Util::GetBoneName returns as an empty view. Scripts
    // get no value for it, the same as for a name without "_".
    return bone && !bone->empty() ? bone : std::nullopt;
}

std::optional<std::vector<LuaObject*>> Lua_FindObjectsOfType(std::string_view typeName) {
    // An unknown type gives no list at all, while a scene without cameras gives an empty one, so a
    // script can tell the two apart.
    if (typeName != "Camera") {
        Game::LogWithTraceback(
            Log::Level::Warning,
            fmt::format("Util:FindObjectsOfType failed unknow component type {}", typeName));
        return std::nullopt;
    }
    std::vector<LuaObject*> proxies;
    for (const Camera* camera : SceneGraph::FindAll<Camera>()) {
        // An owner that has a script object already keeps it, so repeated searches do not pile up
        // components.
        if (camera->Owner().Get<LuaObject>() == nullptr) {
            // By name, since that class lies above the host.
            camera->Owner().Add(Require(ComponentClass::Find("LuaCamera")));
        }
        // The list goes by camera, so an owner with two cameras would be in it twice.
        proxies.push_back(&LuaObject::MakeVisible(camera->Owner()));
    }
    return proxies;
}

// Lua's heap is the one collected heap there is.
std::int64_t ScriptHeapBytes() {
    // The Lua figure is in units of 1024 bytes. The 64-bit factor widens the product before it is
    // formed, so a heap of 2 GB or more does not overflow an int.
    return std::int64_t{1024} * Require(Game::Lua()).GetUsedMemory();
}

std::uint32_t Figure(std::uint64_t bytes) {
    // Stops at the largest 32-bit value instead of wrapping: 5 GB would otherwise be reported as 1
    // GB.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes, UINT32_MAX));
}

// Counts the collections requested through this table, not the steps Lua's collector takes by
// itself.
int collectionCount = 0;

void Lua_GCCollect() {
    ++collectionCount;
    Require(Game::Lua()).GarbagCollect();
}

std::int64_t Lua_GCGetTotalMemory(bool force) {
    if (force) {
        // Collecting first makes the figure show what survived. Going through Lua_GCCollect also
        // adds the forced run to the count. Unlike the bound figures below, this result is not
        // capped to 32 bits.
        Lua_GCCollect();
    }
    return ScriptHeapBytes();
}

void BindMemoryFigures(LuaBinding<Util>& bind) {
    // Heap size and used size are one figure here, so their difference says nothing about free
    // space.
    const auto scriptHeap = [] { return Figure(ScriptHeapBytes()); };
    const auto allocated = [] { return Figure(SystemInfo::AllocatedMemory()); };
    bind.Method("GetMonoHeapSize", scriptHeap);
    bind.Method("GetMonoUsedSize", scriptHeap);
    bind.Method("GetRuntimeMemorySize", allocated);
    bind.Method("GetTotalAllocatedMemory", allocated);
    bind.Method("GetTotalReservedMemory", [] { return Figure(SystemInfo::ReservedMemory()); });
    bind.Method("GetTotalUnusedReservedMemory", [] {
        const std::uint64_t used = SystemInfo::AllocatedMemory();
        // The two figures are read one after the other, and the reserved one may be the smaller.
        // With 100 reserved and 120 used, max gives 120 - 120 = 0, where the plain unsigned
        // difference would wrap to a huge number.
        return Figure(std::max(SystemInfo::ReservedMemory(), used) - used);
    });
    bind.Method("GetUsedHeapSize", allocated);
    bind.Method("GCCollect", Lua_GCCollect);
    bind.Method("GCCollectionCount", [] { return collectionCount; });
    bind.Method("GCGetTotalMemory", Lua_GCGetTotalMemory);
    bind.Ignored("GCRegisterForFullGCNotification");
}

} // namespace

VESK_LUA_MODULE(Util);

void Util::Bind(LuaBinding<Util>& bind) {
    bind.LuaName("Util");
    bind.Method("GetSystemInfo", Lua_GetSystemInfo);
    bind.Method("GetSystemInfoString", Lua_GetSystemInfoString);
    bind.Method("MD5String", Md5Hex);
    bind.Method("CopyAppRes2SDCard", CopyAppRes2SDCard);
    bind.Method("AsyncCall", Lua_AsyncCall);
    bind.Method("GetBoneName", Lua_GetBoneName);
    bind.Method("GetObjectScale",
                [](LuaObject& object) { return Xyz(object.Owner().LocalScale()); });
    bind.Method("SetObjectScale",
                [](LuaObject& object, Xyz scale) { object.Owner().SetLocalScale(scale); });
    bind.Method("SetObjectLayer",
                [](LuaObject& object, int layer) { SetObjectLayer(object.Owner(), layer); });
    bind.Method("FindObjectsOfType", Lua_FindObjectsOfType);
    bind.Method("ResUnloadUnusedAssets", Assets::UnloadUnused);
    bind.Ignored("BeginSample");
    bind.Ignored("EndSample");
    BindMemoryFigures(bind);
}

} // namespace Vesk
