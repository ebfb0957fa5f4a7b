#pragma once

#include <functional>
#include <stop_token>

// Moves slow work off the main thread, and its results back onto it.
namespace Vesk::WorkQueue {

// Runs the work on a worker thread. Long work should end early when the token asks for it.
void Run(std::function<void(std::stop_token)> work);

// Has the main thread run the task at the start of the next frame. Safe on any thread.
void Post(std::function<void()> task);

// Runs the tasks posted so far. The frame loop calls it.
void Deliver();

// Stops the workers and drops whatever has not run.
void Shutdown();

} // namespace Vesk::WorkQueue
