#pragma once

#include "host/lua/LuaRef.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Vesk {

// Reads bundles that lie back to back in the numbered package files of one folder, by way of their
// index; docs/assets/resources.md has the format. For use from the main thread.
class PackedBundles {
public:
    enum class Code { Done = 0, NoPackage = -1300, ReadFailed = -1301, UnknownName = -13003 };

    struct PackedFileInfo {
        std::string name;
        std::uint16_t nPackageIndex = 0;
        std::uint32_t nOffsetHead = 0;
        std::uint32_t nBytes = 0;
    };

    using Index = std::map<std::string, PackedFileInfo, std::less<>>;
    using PfnLoadPackedDataComplete = std::function<void(
        Code code, std::string data, int bundleId, const std::string& path, LuaRef luaCallback)>;

    // Reads the folder's index and opens its packages. None, and an error line, for a bad index.
    static std::unique_ptr<PackedBundles> LoadPackageResList(const std::filesystem::path& folder);

    // Makes a bundle of what was read. Scripts rely on this: unlike the load of a loose file, a
    // failed read calls their function too.
    static void LoadPackedCompleteCallback(Code code, std::string data, int bundleId,
                                           const std::string& path, LuaRef luaCallback);

    const Index& Files() const { return _mapPackedFiles; }

    std::optional<std::string> LoadPackedFileBytes(std::string_view path);
    // Reads on a worker, oldest first, and completes at the start of a later frame. For a name that
    // is not in the index it completes at once, and gives false.
    bool AsyncLoadPackedFileBytes(std::string_view path, PfnLoadPackedDataComplete finishCallback,
                                  int bundleId, LuaRef luaCallback);

private:
    struct Package {
        std::mutex mutex;
        std::ifstream stream;
    };

    // Only the main thread may let go of one, since it holds a Lua reference.
    struct PackedLoadRequest {
        PackedFileInfo resInfo;
        PfnLoadPackedDataComplete finishCallback;
        int bundleName = 0;
        LuaRef luaCallback;
        Code nCode = Code::Done;
        std::string data;
    };

    PackedBundles(std::filesystem::path folder, Index files, std::size_t packageCount);

    std::filesystem::path GetResPackagePath(std::size_t index) const;
    // Opens the package at first use. Hold its lock.
    std::ifstream* TryGetFileStream(std::size_t index);
    void ThreadWorker_Loading(const std::stop_token& stop);
    Code Serve(PackedLoadRequest& request);
    static void NotifyLoadResult(Code code, std::shared_ptr<PackedLoadRequest> request);

    std::filesystem::path _folder;
    Index _mapPackedFiles;
    std::vector<Package> _packedBundles;
    std::mutex _requestMutex;
    std::condition_variable_any _requestArrived;
    std::deque<std::shared_ptr<PackedLoadRequest>> _loadRequests;
    std::jthread _fileLoadThread; // last, so that it ends before the rest goes
};

} // namespace Vesk
