/*
 * Fetches an address on a worker and posts the outcome back to the request. The work holds the
 * request only weakly, so dropping it runs the destructor, which stops the download.
 */
#include "platform/assets/requests/WebRequest.h"

#include "platform/assets/requests/Url.h"
#include "platform/assets/requests/WorkQueue.h"
#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"

namespace Vesk {
namespace {

struct Outcome {
    std::string bytes;
    std::string failure;
};

// Turns exceptions into a failure text, since they arise on a worker and the request is filled in
// later. The time limit and the stop token affect web addresses only.
Outcome Fetch(const std::string& url, const DownloadLimits& limits, const std::stop_token& stop) {
    try {
        if (Url::IsWeb(url)) {
            return {.bytes = Download(url, limits, stop)};
        }
        if (const auto file = Url::LocalFile(url)) {
            return {.bytes = Files::Read(*file, limits.size)};
        }
        throw Error("not an address that can be loaded");
    } catch (const std::exception& error) {
        return {.failure = error.what()};
    }
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string_view url, const DownloadLimits& limits) {
    auto request = std::make_shared<WebRequest>();
    // The copied stop_source shares its state with the request's own, so a stop from the
    // destructor arrives here.
    auto work = [url = std::string(url), limits, cancel = request->_cancel,
                 weak = std::weak_ptr(request)](std::stop_token shutdown) mutable {
        const std::stop_callback forward(shutdown, [&] { cancel.request_stop(); });
        // Fetch runs while the capture is built, on the worker; only its outcome is queued.
        WorkQueue::Post([weak, outcome = Fetch(url, limits, cancel.get_token())]() mutable {
            if (const auto wanted = weak.lock()) {
                wanted->_bytes = std::move(outcome.bytes);
                wanted->Finish(std::move(outcome.failure));
            }
        });
    };

    // A run on the fixed clock must repeat exactly, so its files never race the frames.
    if (Clock::IsFixedStep() && !Url::IsWeb(url)) {
        work({});
    } else {
        WorkQueue::Run(std::move(work));
    }
    return request;
}

WebRequest::~WebRequest() {
    _cancel.request_stop();
}

} // namespace Vesk
