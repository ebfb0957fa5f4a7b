/*
 * Queues the callers' bytes and lets one worker thread put them into the file, so that Write does
 * not wait for the disk. Open starts the worker and Close stops and joins it; between the two only
 * the worker touches the stream.
 */
#include "tools/files/FileWriteThread.h"

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

#include <cerrno>
#include <utility>

namespace Vesk {

void FileWriteThread::Open(const std::filesystem::path& path, bool createNew) {
    Close();
    // Opening with `in` as well as `out` keeps the old bytes but needs an existing file, while
    // `trunc` creates a missing one.
    const bool keepContent = !createNew && Files::IsFile(path);
    m_file.open(path,
                std::ios::binary | std::ios::out | (keepContent ? std::ios::in : std::ios::trunc));
    if (!m_file.is_open()) {
        throw Error("cannot open {}: {}", path.string(), std::generic_category().message(errno));
    }
    _path = path;
    m_logsQueue.clear();
    m_bRun = true;
    m_thread = std::thread(&FileWriteThread::Work, this);
}

void FileWriteThread::Write(std::string_view text) {
    const std::lock_guard lock(_mutex);
    m_logsQueue.emplace_back(text);
    _wake.notify_one();
}

void FileWriteThread::Write(std::span<const std::uint8_t> bytes) {
    Write(std::string(bytes.begin(), bytes.end()));
}

void FileWriteThread::Close() {
    if (!m_thread.joinable()) {
        return;
    }
    {
        // Without the lock the flag could change between the worker's test and its sleep, and the
        // wake-up would be lost.
        const std::lock_guard lock(_mutex);
        m_bRun = false;
    }
    _wake.notify_one();
    m_thread.join();
    m_file.close();
    // The stream's failure state persists, so this also catches a write that failed earlier in
    // Work.
    if (m_file.fail()) {
        Log::Error("cannot write all of {}", _path.string());
    }
}

void FileWriteThread::Work() {
    for (auto writes = WaitForWrites(); !writes.empty(); writes = WaitForWrites()) {
        for (const std::string& bytes : writes) {
            m_file << bytes;
        }
        m_file.flush();
    }
}

// Empty only when the file is being closed and nothing is left.
std::vector<std::string> FileWriteThread::WaitForWrites() {
    std::unique_lock lock(_mutex);
    _wake.wait(lock, [this] { return !m_bRun || !m_logsQueue.empty(); });
    // Bytes still queued at Close are handed out first; the next call finds nothing and returns at
    // once, which ends Work.
    return std::exchange(m_logsQueue, {});
}

} // namespace Vesk
