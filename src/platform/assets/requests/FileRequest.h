#pragma once

#include "platform/assets/requests/AsyncRequest.h"

#include <cstdint>
#include <filesystem>

namespace Vesk {

// Reads the start of a file on a worker.
class FileRequest final : public AsyncRequest {
public:
    // A length of 0 means the whole file. Throws at once for a file that does not open, and for a
    // length that is negative or above the limit of Files::Read.
    static std::shared_ptr<FileRequest> Read(const std::filesystem::path& file,
                                             std::int64_t length = 0);

    // As many bytes as were asked for, and zeros for those that could not be read.
    std::string TakeBytes() { return std::move(_bytes); }

private:
    std::string _bytes;
};

} // namespace Vesk
