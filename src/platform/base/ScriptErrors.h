#pragma once

#include <optional>
#include <string>

namespace Vesk {

// The errors of the script language, which are no std::exceptions and must end only at one of the
// language's own protected calls: caught anywhere else, they leave its state broken. They can
// arrive only while host code runs for a script that called it, or that entered the language in a
// protected call of its own, below such a call; there a guard that ends what fails stops them
// through a protected call that the embedder installs. Reaching the language outside every
// protected call ends the program.
class ScriptErrors {
public:
    using Body = void (*)(void* context);
    // Runs the body, and gives the script's message when one of its errors ended it. The body must
    // let no host error out; a refusal of the scripts' budget goes on to the script's call.
    using Runner = std::optional<std::string> (*)(Body body, void* context);

    // Marks host code that a script has called, or that has entered the language, for as long as
    // it lives.
    class CalledScope {
    public:
        CalledScope() { ++calledDepth; }
        CalledScope(const CalledScope&) = delete;
        ~CalledScope() { --calledDepth; }
    };

    // None to remove it.
    static void Install(Runner runner) { installed = runner; }

    // Asked before every hook, so one test: the embedder marks its calls only while installed.
    static bool CanArrive() { return IsCalled(); }
    // Whether host code is under way that a script has called, or that has entered the language:
    // script code that runs now may be running inside a host call.
    static bool IsCalled() { return calledDepth > 0; }

    // Runs the action, which must let no host error out. Gives the script's message when one of
    // its errors ended it; where none can arrive, the action simply runs.
    template <typename Action>
    static std::optional<std::string> Stop(Action& action) {
        if (!CanArrive() || installed == nullptr) {
            action();
            return std::nullopt;
        }
        return installed([](void* context) { (*static_cast<Action*>(context))(); }, &action);
    }

private:
    // The scripts run on the main thread alone.
    inline static int calledDepth = 0;
    inline static Runner installed = nullptr;
};

} // namespace Vesk
