#pragma once

#include "platform/assets/requests/AsyncRequest.h"
#include "platform/assets/requests/Download.h"

namespace Vesk {

// Fetches an http, https or local address (see Url::LocalFile) on a worker. Letting go of the
// request cancels it.
class WebRequest final : public AsyncRequest {
public:
    static std::shared_ptr<WebRequest> Get(std::string_view url, const DownloadLimits& limits = {});

    ~WebRequest() override;

    // Empty until the request has succeeded.
    const std::string& Bytes() const { return _bytes; }
    std::string TakeBytes() { return std::move(_bytes); }

private:
    std::string _bytes;
    std::stop_source _cancel;
};

} // namespace Vesk
