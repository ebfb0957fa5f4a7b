#include "platform/assets/requests/Download.h"

#include "platform/assets/requests/WorkQueue.h"
#include "platform/base/Error.h"
#include "platform/base/Modules.h"

#include <cstdlib>

namespace Vesk {
namespace {

using Entry = decltype(VeskDownload);

constexpr const char* kModule = "libvesk_web_loader.so";

Entry* LoadWebLoader() {
    auto* const start = Modules::Find<decltype(VeskStartDownloads)>(kModule, "VeskStartDownloads");
    auto* const download = Modules::Find<Entry>(kModule, "VeskDownload");
    if (!start()) {
        throw Error("the network library did not start");
    }
    // The TLS library cleans up at exit, and the workers that used it must have ended by then, so
    // they are stopped by a handler registered after its own.
    if (std::atexit(WorkQueue::Shutdown) != 0) {
        throw Error("the workers cannot be stopped at exit");
    }
    return download;
}

} // namespace

std::string Download(const std::string& url, const DownloadLimits& limits,
                     const std::stop_token& stop) {
    static Entry* const download = LoadWebLoader();
    std::string body;
    download(url.c_str(), limits, stop, body);
    return body;
}

} // namespace Vesk
