/*
 * Fetches one web address into a string through libcurl, blocking the calling thread until the
 * transfer ends. Each call has its own handle and a Transfer on the stack, which both callbacks
 * reach through the context pointer: one gathers the body, the other watches the stop token. A
 * failure of any kind leaves as an Error.
 */
#include "platform/assets/requests/Download.h"

#include "platform/base/Error.h"

#include <curl/curl.h>

namespace Vesk {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;
constexpr long kMaxSilenceSeconds = 30;

struct Transfer {
    std::size_t maxSize;
    std::stop_token stop;
    std::string body;
    bool isTooLarge = false;
};

// Returning fewer bytes than were offered makes libcurl end the transfer. The body never outgrows
// maxSize, so the subtraction cannot wrap: with a limit of 10 and 7 bytes held, 3 more are taken
// and 4 are refused.
std::size_t Receive(char* data, std::size_t, std::size_t size, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    if (size > transfer.maxSize - transfer.body.size()) {
        transfer.isTooLarge = true;
        return 0;
    }
    transfer.body.append(data, size);
    return size;
}

int ShouldAbort(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(context)->stop.stop_requested();
}

void Restrict(CURL* curl, const DownloadLimits& limits) {
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kMaxSilenceSeconds);
    // Less than one byte a second for the whole silence time ends a stalled transfer.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kMaxSilenceSeconds);
}

} // namespace

bool VeskStartDownloads() {
    return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

void VeskDownload(const char* url, const DownloadLimits& limits, const std::stop_token& stop,
                  std::string& body) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(),
                                                                     curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl) {
        throw Error("the network library did not start");
    }

    Transfer transfer{limits.size, stop};
    Restrict(curl, limits);
    curl_easy_setopt(curl, CURLOPT_URL, url);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // Turns a status of 400 or above into a failure, so an error page is not taken for the body.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Without this libcurl never calls ShouldAbort, and a stop request would go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ShouldAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode result = curl_easy_perform(curl);
    // Checked before the result, which would only speak of a failed write.
    if (transfer.isTooLarge) {
        throw Error("larger than {} bytes", limits.size);
    }
    if (result == CURLE_HTTP_RETURNED_ERROR) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        throw Error("the server answered {}", status);
    }
    if (result != CURLE_OK) {
        throw Error("{}", curl_easy_strerror(result));
    }
    // Reached only on success; after an Error the caller's text is as it was.
    body = std::move(transfer.body);
}

} // namespace Vesk
