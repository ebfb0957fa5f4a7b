#include "platform/assets/requests/Download.h"

#include "platform/assets/requests/WorkQueue.h"
#include "platform/base/Error.h"
#include "platform/base/Modules.h"

#include <cstdlib>

namespace Vesk {
namespace {

using Entry = decltype(VeskDownload);

Entry* LoadWebLoader() {
    auto* const entry = Modules::Find<Entry>("libvesk_web_loader.so", "VeskDownload");
    // The TLS library cleans up at exit, and the workers that used it must have ended by then.
    if (std::atexit(WorkQueue::Shutdown) != 0) {
        throw Error("the workers cannot be stopped at exit");
    }
    return entry;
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
