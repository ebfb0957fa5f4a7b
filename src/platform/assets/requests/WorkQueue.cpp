#include "platform/assets/requests/WorkQueue.h"

#include "platform/base/Log.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Vesk::WorkQueue {
namespace {

// Work mostly waits for a disk or a server, so there may be more workers than cores.
constexpr std::size_t kMaxWorkers = 8;

struct Queues {
    std::mutex mutex;
    std::condition_variable_any workArrived;
    std::deque<std::function<void(std::stop_token)>> work;
    std::vector<std::function<void()>> tasks;
    std::size_t idleWorkers = 0;
    std::vector<std::jthread> workers; // last, so that they end before the rest goes
};

Queues& Shared() {
    static Queues queues;
    return queues;
}

template <typename Function, typename... Args>
void CallContained(const Function& function, const Args&... args) {
    try {
        function(args...);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

// Empty when the worker is to end.
std::function<void(std::stop_token)> AwaitWork(Queues& queues, const std::stop_token& stop) {
    std::unique_lock lock(queues.mutex);
    ++queues.idleWorkers;
    queues.workArrived.wait(lock, stop, [&] { return !queues.work.empty(); });
    --queues.idleWorkers;
    if (stop.stop_requested()) {
        return nullptr;
    }
    auto work = std::move(queues.work.front());
    queues.work.pop_front();
    return work;
}

// Asks them all to stop, and joins them as the local list goes: outside the lock, which a waiting
// worker takes to end.
void StopWorkers(Queues& queues) {
    std::vector<std::jthread> workers;
    {
        const std::lock_guard lock(queues.mutex);
        workers.swap(queues.workers);
    }
    for (std::jthread& worker : workers) {
        worker.request_stop();
    }
}

} // namespace

void Run(std::function<void(std::stop_token)> work) {
    Queues& queues = Shared();
    const std::lock_guard lock(queues.mutex);
    queues.work.push_back(std::move(work));
    if (queues.work.size() > queues.idleWorkers && queues.workers.size() < kMaxWorkers) {
        queues.workers.emplace_back([&queues](std::stop_token stop) {
            while (const auto next = AwaitWork(queues, stop)) {
                CallContained(next, stop);
            }
        });
    }
    queues.workArrived.notify_one();
}

void Post(std::function<void()> task) {
    Queues& queues = Shared();
    const std::lock_guard lock(queues.mutex);
    queues.tasks.push_back(std::move(task));
}

void Deliver() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(Shared().mutex);
        due.swap(Shared().tasks);
    }
    for (const auto& task : due) {
        CallContained(task);
    }
}

void Shutdown() {
    Queues& queues = Shared();
    StopWorkers(queues);
    // Other threads may still post. What is dropped goes after the lock.
    std::deque<std::function<void(std::stop_token)>> work;
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(queues.mutex);
        work.swap(queues.work);
        tasks.swap(queues.tasks);
    }
}

} // namespace Vesk::WorkQueue
