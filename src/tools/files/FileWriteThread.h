#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace Vesk {

// Writes a file on a thread of its own. Any thread may call Write, but not during Open or Close.
class FileWriteThread {
public:
    ~FileWriteThread() { Close(); }

    // Unless it is made anew, a file is overwritten from its first byte and keeps the rest.
    // Throws when it cannot be opened.
    void Open(const std::filesystem::path& path, bool createNew);
    void Write(std::string_view text);
    void Write(std::span<const std::uint8_t> bytes);
    // Writes all that is queued first, and logs an error if any of it was lost.
    void Close();

private:
    void Work();
    std::vector<std::string> WaitForWrites();

    std::filesystem::path _path;
    std::fstream m_file;
    std::thread m_thread;

    std::mutex _mutex; // guards the queue and the run flag
    std::condition_variable _wake;
    std::vector<std::string> m_logsQueue;
    bool m_bRun = false;
};

} // namespace Vesk
