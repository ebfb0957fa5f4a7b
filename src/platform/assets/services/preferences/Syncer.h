#pragma once

#include "platform/base/Files.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

namespace Vesk::Preferences {

// Makes what was appended to a file outlast a power cut, on a thread of its own, so that no frame
// waits for the disk. One sync runs at a time; what is appended meanwhile waits for the next.
class Syncer {
public:
    enum class Outcome { Started, Busy, NoThread };

    // NoThread when the system gives no thread for it; the job is then not taken.
    Outcome Start(const Files::SyncJob& job);

    // Waits for the one that runs. Gives what went wrong in those that ended since it was last
    // asked.
    std::optional<std::string> Wait();
    std::optional<std::string> TakeError();

private:
    void Serve(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _asked;
    std::condition_variable _done;
    std::optional<Files::SyncJob> _job;
    std::optional<std::string> _error;
    // Last, so that it stops before what it uses goes.
    std::jthread _thread;
};

} // namespace Vesk::Preferences
