#pragma once

#include "platform/scene/Routine.h"

#include <memory>
#include <string>

namespace Vesk {

// Work that ends at the start of a later frame. A routine waits with `co_await request->Done()`.
class AsyncRequest {
public:
    AsyncRequest() = default;
    AsyncRequest(AsyncRequest&&) = delete;
    virtual ~AsyncRequest() = default;

    bool IsDone() const { return _isDone; }
    bool HasFailed() const { return !_failure.empty(); }
    // Why it failed. Nothing has been logged: that is up to the caller.
    const std::string& Failure() const { return _failure; }

    // The waiting routine must hold the request meanwhile.
    WaitUntil Done() const {
        return WaitUntil([this] { return _isDone; });
    }

protected:
    void Finish(std::string failure = {}) {
        _isDone = true;
        _failure = std::move(failure);
    }

private:
    bool _isDone = false;
    std::string _failure;
};

} // namespace Vesk
