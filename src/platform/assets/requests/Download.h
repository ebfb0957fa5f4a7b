#pragma once

#include <chrono>
#include <stop_token>
#include <string>

namespace Vesk {

struct DownloadLimits {
    std::size_t size = 256 << 20;
    std::chrono::milliseconds time = std::chrono::minutes(10);
};

// The body at an http or https address. Blocks, and throws on any failure or error status.
std::string Download(const std::string& url, const DownloadLimits& limits,
                     const std::stop_token& stop);

// The entries of the module that does the work, which keeps the network and TLS libraries off the
// start-up path. The first download loads it and starts the libraries, once.
extern "C" bool VeskStartDownloads();
extern "C" void VeskDownload(const char* url, const DownloadLimits& limits,
                             const std::stop_token& stop, std::string& body);

} // namespace Vesk
