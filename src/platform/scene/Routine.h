#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Vesk {

// Names a started routine; 0 names none.
using RoutineId = std::uint64_t;

// What a suspended routine waits for, and where it goes on.
struct RoutineWait {
    std::coroutine_handle<> next;
    std::int64_t notBeforeFrame = 0;
    double notBeforeTime = 0;
    const std::function<bool()>* condition = nullptr;
    bool atEndOfFrame = false;
};

// Work that spans frames. Give it to Component::StartRoutine, or co_await it in another routine.
// Take parameters by value: a routine outlives the call that starts it.
//
//     Routine Lamp::Blink(float pause) {
//         _light->SetEnabled(false);
//         co_await WaitSeconds(pause);
//         _light->SetEnabled(true);
//     }
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept {
            return frame.promise().caller;
        }
    };

    struct promise_type {
        RoutineWait* wait = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    // Throws what ended the routine, if anything did.
    void await_resume() const;

    // For whoever drives the routine: its waits are written there.
    void ReportWaitsTo(RoutineWait& wait) const;
    bool IsDone() const { return _frame.done(); }

private:
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

// Waits that long in game time, and at least until the next frame.
class WaitSeconds : public std::suspend_always {
public:
    explicit WaitSeconds(float seconds) : _seconds(seconds) {}
    void await_suspend(Routine::Frame frame) const;

private:
    float _seconds;
};

inline WaitSeconds NextFrame() {
    return WaitSeconds(0);
}

// Waits until the frame has been drawn.
class EndOfFrame : public std::suspend_always {
public:
    void await_suspend(Routine::Frame frame) const;
};

// Asks once a frame, and does not wait when the condition holds already.
class WaitUntil : public std::suspend_always {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool await_ready() const { return _condition(); }
    void await_suspend(Routine::Frame frame) const;

private:
    std::function<bool()> _condition;
};

} // namespace Vesk
