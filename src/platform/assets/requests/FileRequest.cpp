/*
 * Opens and checks a file on the caller's thread, reads it on a worker, and hands the bytes over
 * through the WorkQueue.
 */
#include "platform/assets/requests/FileRequest.h"

#include "platform/assets/requests/WorkQueue.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"

#include <fstream>

namespace Vesk {

std::shared_ptr<FileRequest> FileRequest::Read(const std::filesystem::path& file,
                                               std::int64_t length) {
    const auto stream = std::make_shared<std::ifstream>(file, std::ios::binary);
    if (!*stream) {
        throw Error("cannot open {}", file.string());
    }
    if (length == 0) {
        length = static_cast<std::int64_t>(std::filesystem::file_size(file));
    }
    if (length < 0 || std::cmp_greater(length, Files::kDefaultSizeLimit)) {
        throw Error("cannot read {} bytes of {}", length, file.string());
    }
    auto request = std::make_shared<FileRequest>();
    WorkQueue::Run([stream, length, weak = std::weak_ptr(request)](std::stop_token) {
        // Zeros fill the buffer beforehand: asking for 10 bytes of a 4-byte file gives those 4 and
        // 6 zeros, and the request still succeeds.
        std::string bytes(static_cast<std::size_t>(length), '\0');
        stream->read(bytes.data(), length);
        stream->close();
        // The worker itself never touches the request, so its fields need no lock. If nobody holds
        // the request any more, the bytes are dropped.
        WorkQueue::Post([weak, bytes = std::move(bytes)]() mutable {
            if (const auto wanted = weak.lock()) {
                wanted->_bytes = std::move(bytes);
                wanted->Finish();
            }
        });
    });
    return request;
}

} // namespace Vesk
