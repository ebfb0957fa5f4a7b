/*
 * Loads an index that maps names to byte ranges in numbered package files, and hands out those
 * bytes either at once or through a worker thread. LoadPackageResList checks the index before an
 * object exists, and the map does not change afterwards, so lookups take no lock. Asynchronous
 * requests pass through a queue under _requestMutex to the worker, which reads them and posts the
 * result to WorkQueue. Both ways of reading share one stream per package, guarded by that
 * package's own mutex. LoadPackedCompleteCallback is the step that turns finished bytes into a
 * bundle in BundleManager.
 */
#include "resources/bundles/PackedBundles.h"

#include "host/BundleNames.h"
#include "host/Game.h"
#include "platform/assets/requests/WorkQueue.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "resources/bundles/BundleManager.h"

namespace Vesk {
namespace {

using PackedFileInfo = PackedBundles::PackedFileInfo;

constexpr std::uint32_t kSignature = 0xCEFA3C4D;
constexpr std::size_t kReservedHeaderBytes = 4;
// The largest count accepted, since only a greater one is refused. It bounds how many streams the
// constructor may open.
constexpr std::uint16_t kMaxPackages = 2000;

// Little-endian fields. Throws at the end of the bytes.
class IndexReader {
public:
    explicit IndexReader(std::string bytes) : _bytes(std::move(bytes)) {}

    // The offset is not checked here. The next Take throws if it lies past the end.
    void Seek(std::size_t offset) { _offset = offset; }

    // The view points into the reader's own bytes, so it must not outlive the reader.
    std::string_view Take(std::size_t count) {
        // Comparing with the bytes that remain avoids a sum that could wrap. With 10 bytes, offset
        // 8 and count 3, only 2 remain, so it throws and leaves the offset where it was.
        if (_offset > _bytes.size() || count > _bytes.size() - _offset) {
            throw Error("the index ends before byte {}", _offset + count);
        }
        _offset += count;
        return std::string_view(_bytes).substr(_offset - count, count);
    }

    // Bytes 0x34 0x12 read as 16 bits give 0x34 | 0x12 << 8, which is 0x1234. The sum is kept in
    // 32 bits, so wider types would not work.
    template <typename Unsigned>
    Unsigned Number() {
        std::uint32_t value = 0;
        int shift = 0;
        for (const unsigned char byte : Take(sizeof(Unsigned))) {
            value |= std::uint32_t{byte} << shift;
            shift += 8;
        }
        return static_cast<Unsigned>(value);
    }

private:
    std::string _bytes;
    std::size_t _offset = 0;
};

// The part of the header needed later. entryTable is the offset of the first entry, counted from
// the start of the index.
struct Header {
    std::uint16_t packageCount;
    std::uint32_t entryCount;
    std::uint32_t entryTable;
};

// The fields take 4 + 4 + 4 + 2 + 4 + 4 = 22 bytes. All are read before any is judged, so a
// shorter file throws instead of reporting a wrong format.
std::optional<Header> ReadHeader(IndexReader& reader) {
    const auto signature = reader.Number<std::uint32_t>();
    reader.Take(kReservedHeaderBytes);
    const auto identity = reader.Number<std::uint32_t>();
    // Braces guarantee evaluation from left to right, which these reads depend on. Arguments in
    // parentheses could be read in another order.
    const Header header{reader.Number<std::uint16_t>(), reader.Number<std::uint32_t>(),
                        reader.Number<std::uint32_t>()};
    if (signature != kSignature) {
        Log::Error("LoadPackageResList failed wrong package data format!");
    } else if (header.packageCount > kMaxPackages) {
        Log::Error("error LoadPackageResList failed wrong package count!");
    } else if (identity != BundleNames::BundleMagicCode) {
        Log::Error(
            "error LoadPackageResList failed package magic code not match the inner code owned ");
    } else {
        return header;
    }
    return std::nullopt;
}

// Nothing is set aside for the claimed count, so a false one only runs into the end of the file.
std::optional<PackedBundles::Index> ReadEntries(IndexReader& reader, const Header& header) {
    PackedBundles::Index files;
    reader.Seek(header.entryTable);
    for (std::uint32_t i = 0; i < header.entryCount; ++i) {
        // An entry is a 16-bit name length, the name, the package, the offset and the size. A name
        // of 2 bytes makes 2 + 2 + 2 + 4 + 4 = 14 bytes. The braces again fix the order of the
        // reads.
        const PackedFileInfo entry{std::string(reader.Take(reader.Number<std::uint16_t>())),
                                   reader.Number<std::uint16_t>(), reader.Number<std::uint32_t>(),
                                   reader.Number<std::uint32_t>()};
        // Later code uses this number to index _packedBundles without a check, so it has to be
        // proved in range here.
        if (entry.nPackageIndex >= header.packageCount) {
            Log::Error("error LoadPackageResList load package failed package {} index over the max "
                       "count {}",
                       entry.nPackageIndex, header.packageCount);
            return std::nullopt;
        }
        // The throw reaches LoadPackageResList, so one repeated name rejects the whole index.
        if (!files.try_emplace(entry.name, entry).second) {
            throw Error("{} is listed twice", entry.name);
        }
    }
    return files;
}

// None when the package ends too early. Throws when it cannot be read.
std::optional<std::string> ReadResource(std::ifstream& package, const PackedFileInfo& resource) {
    package.clear();
    // A failed seek makes tellg give -1, which is below any end and so counts as a package that is
    // too short.
    const std::streamoff size = package.seekg(0, std::ios::end).tellg();
    // Added in the wider type, since 32 bits could wrap: 0xFFFFFFF0 + 0x20 would become 0x10 and
    // pass.
    if (std::streamoff{resource.nOffsetHead} + resource.nBytes > size) {
        return std::nullopt;
    }
    // Tested before the string is allocated, so a huge claimed size costs no memory.
    if (resource.nBytes > Files::kDefaultSizeLimit) {
        throw Error("{} claims {} bytes", resource.name, resource.nBytes);
    }
    std::string bytes(resource.nBytes, '\0');
    if (!package.seekg(resource.nOffsetHead).read(bytes.data(), resource.nBytes)) {
        throw Error("cannot read {}", resource.name);
    }
    return bytes;
}

} // namespace

std::unique_ptr<PackedBundles>
PackedBundles::LoadPackageResList(const std::filesystem::path& folder) {
    try {
        IndexReader reader(Files::Read(folder / BundleNames::PackedResName));
        const std::optional<Header> header = ReadHeader(reader);
        std::optional<Index> files = header ? ReadEntries(reader, *header) : std::nullopt;
        if (files) {
            // The constructor is private, so std::make_unique could not call it.
            return std::unique_ptr<PackedBundles>(
                new PackedBundles(folder, std::move(*files), header->packageCount));
        }
    } catch (const std::exception& error) {
        Log::Error("call LoadPackageResList failed ! {}", error.what());
    }
    return nullptr;
}

// The vector gets its final size here, because a Package holds a mutex and cannot be moved. A
// package that does not open is only logged, and requests for it try again later.
PackedBundles::PackedBundles(std::filesystem::path folder, Index files, std::size_t packageCount)
    : _folder(std::move(folder)), _mapPackedFiles(std::move(files)), _packedBundles(packageCount) {
    for (std::size_t index = 0; index < packageCount; ++index) {
        if (TryGetFileStream(index) == nullptr) {
            Log::Error("$load packed bundle failed index:{}", index);
        }
    }
    // Started after the loop above, which uses the streams without their locks.
    _fileLoadThread = std::jthread([this](std::stop_token stop) { ThreadWorker_Loading(stop); });
}

// On success AsyncCreateBundle takes over the Lua function and decides when to run it. Otherwise
// the function runs here, without arguments.
void PackedBundles::LoadPackedCompleteCallback(Code code, std::string data, int bundleId,
                                               const std::string& path, LuaRef luaCallback) {
    if (code == Code::Done) {
        Game::Host().StartRoutine(BundleManager::AsyncCreateBundle(bundleId, std::move(data), path,
                                                                   std::move(luaCallback)));
        return;
    }
    LuaCall::Function(luaCallback).Run();
    Log::Info("$LoadPackedCompleteCallback load bundle {} failed code:{}", path,
              static_cast<int>(code));
}

// Blocks the caller while it reads. An unknown name, a package that does not open and a failed
// read all give none.
std::optional<std::string> PackedBundles::LoadPackedFileBytes(std::string_view path) {
    const auto found = _mapPackedFiles.find(path);
    if (found == _mapPackedFiles.end()) {
        return std::nullopt;
    }
    const PackedFileInfo& resource = found->second;
    // May wait for the worker to finish a read from the same package. Other packages do not hold
    // it up.
    const std::lock_guard lock(_packedBundles[resource.nPackageIndex].mutex);
    std::ifstream* package = TryGetFileStream(resource.nPackageIndex);
    if (package == nullptr) {
        return std::nullopt;
    }
    try {
        if (std::optional<std::string> bytes = ReadResource(*package, resource)) {
            return bytes;
        }
        Log::Error("LoadPackedFileBytes failed the package ends before {} does", path);
    } catch (const std::exception& error) {
        Log::Error("LoadPackedFileBytes failed {}", error.what());
    }
    return std::nullopt;
}

bool PackedBundles::AsyncLoadPackedFileBytes(std::string_view path,
                                             PfnLoadPackedDataComplete finishCallback, int bundleId,
                                             LuaRef luaCallback) {
    const auto found = _mapPackedFiles.find(path);
    if (found == _mapPackedFiles.end()) {
        // The callback runs inside this call, before false is returned, and gets empty data.
        finishCallback(Code::UnknownName, {}, bundleId, std::string(path), std::move(luaCallback));
        return false;
    }
    auto request = std::make_shared<PackedLoadRequest>();
    request->resInfo = found->second;
    request->finishCallback = std::move(finishCallback);
    request->bundleName = bundleId;
    request->luaCallback = std::move(luaCallback);
    const std::lock_guard lock(_requestMutex);
    _loadRequests.push_back(std::move(request));
    _requestArrived.notify_one();
    return true;
}

std::filesystem::path PackedBundles::GetResPackagePath(std::size_t index) const {
    return _folder / fmt::format("{}{}", BundleNames::PackedResName, index);
}

// An opened stream stays open for later reads. A package that was not there is looked for again on
// each call.
std::ifstream* PackedBundles::TryGetFileStream(std::size_t index) {
    std::ifstream& stream = _packedBundles[index].stream;
    if (!stream.is_open() && Files::IsFile(GetResPackagePath(index))) {
        stream.open(GetResPackagePath(index), std::ios::binary);
    }
    return stream.is_open() ? &stream : nullptr;
}

void PackedBundles::ThreadWorker_Loading(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(_requestMutex);
        _requestArrived.wait(lock, stop, [this] { return !_loadRequests.empty(); });
        // A stop wins over waiting requests, which then stay in the queue unserved.
        if (stop.stop_requested()) {
            return;
        }
        std::shared_ptr<PackedLoadRequest> request = std::move(_loadRequests.front());
        _loadRequests.pop_front();
        // Released before the read, so that new requests can be queued while the file is busy.
        lock.unlock();
        const Code code = Serve(*request);
        // Moved, so the worker keeps no reference that could turn out to be the last.
        NotifyLoadResult(code, std::move(request));
    }
}

// Puts the bytes into the request and returns the outcome. A package that is too short and a read
// that throws both become ReadFailed.
PackedBundles::Code PackedBundles::Serve(PackedLoadRequest& request) {
    const PackedFileInfo& resource = request.resInfo;
    const std::lock_guard lock(_packedBundles[resource.nPackageIndex].mutex);
    std::ifstream* package = TryGetFileStream(resource.nPackageIndex);
    if (package == nullptr) {
        return Code::NoPackage;
    }
    try {
        if (std::optional<std::string> bytes = ReadResource(*package, resource)) {
            request.data = std::move(*bytes);
            return Code::Done;
        }
        Log::Error("read bundle data wrong {}", resource.name);
    } catch (const std::exception& error) {
        Log::Info("~~~error~ThreadWorker_Loading~~~{}  {}", resource.name, error.what());
    }
    return Code::ReadFailed;
}

void PackedBundles::NotifyLoadResult(Code code, std::shared_ptr<PackedLoadRequest> request) {
    request->nCode = code;
    // The closure owns the request. Its captured pointer is const but the request is not, so the
    // data can still be moved out.
    WorkQueue::Post([done = std::move(request)] {
        done->finishCallback(done->nCode, std::move(done->data), done->bundleName,
                             done->resInfo.name, std::move(done->luaCallback));
    });
}

} // namespace Vesk
