/*
 * Runs sync jobs one at a time on a thread that the first Start makes and that sleeps between
 * jobs. Start puts the job in _job, Serve runs it with the mutex released, and _job stays filled
 * until the run is over, which is what makes a second Start Busy. A failure stays in _error until
 * Wait or TakeError takes it; a later success does not clear it.
 */
#include "platform/assets/services/preferences/Syncer.h"

#include "platform/base/Error.h"

#include <system_error>

namespace Vesk::Preferences {

Syncer::Outcome Syncer::Start(const Files::SyncJob& job) {
    const std::scoped_lock lock(_mutex);
    if (_job) {
        return Outcome::Busy;
    }
    if (!_thread.joinable()) {
        try {
            _thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
        } catch (const std::system_error&) {
            return Outcome::NoThread;
        }
    }
    _job = job;
    _asked.notify_one();
    return Outcome::Started;
}

std::optional<std::string> Syncer::Wait() {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return !_job; });
    return std::exchange(_error, std::nullopt);
}

std::optional<std::string> Syncer::TakeError() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_error, std::nullopt);
}

void Syncer::Serve(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // Once a stop is asked for, this still gives true while a job is held, so an accepted job runs
    // before the thread ends.
    while (_asked.wait(lock, stop, [this] { return _job.has_value(); })) {
        const Files::SyncJob job = *_job;
        lock.unlock();
        std::optional<std::string> error;
        try {
            job.Run();
        } catch (const Error& failure) {
            error = failure.what();
        }
        lock.lock();
        if (error) {
            _error = std::move(error);
        }
        // Emptied after the error is stored, so that a woken Wait finds it.
        _job.reset();
        _done.notify_all();
    }
}

} // namespace Vesk::Preferences
