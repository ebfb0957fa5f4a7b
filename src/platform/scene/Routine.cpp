/*
 * Lets nested coroutines report their waits straight to whoever drives the outermost one: each
 * co_await of a routine hands the same RoutineWait pointer down, and a wait overwrites that record
 * whole.
 */
#include "platform/scene/Routine.h"

#include "platform/base/Clock.h"

namespace Vesk {

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    // Set before control moves into this routine, because its final suspend resumes the caller.
    _frame.promise().caller = caller;
    _frame.promise().wait = caller.promise().wait;
    return _frame;
}

void Routine::await_resume() const {
    if (_frame.promise().failure) {
        std::rethrow_exception(_frame.promise().failure);
    }
}

void Routine::ReportWaitsTo(RoutineWait& wait) const {
    _frame.promise().wait = &wait;
    wait = {.next = _frame};
}

void WaitSeconds::await_suspend(Routine::Frame frame) const {
    *frame.promise().wait = {.next = frame,
                             .notBeforeFrame = Clock::Frame() + 1,
                             .notBeforeTime = Clock::PreciseTime() + _seconds};
}

void EndOfFrame::await_suspend(Routine::Frame frame) const {
    *frame.promise().wait = {.next = frame, .atEndOfFrame = true};
}

// The pointer stays good during the wait: a WaitUntil made in the co_await expression lives in the
// suspended frame.
void WaitUntil::await_suspend(Routine::Frame frame) const {
    *frame.promise().wait = {.next = frame, .condition = &_condition};
}

} // namespace Vesk
