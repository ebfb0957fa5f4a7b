/*
 * Compares starting an empty app with starting a bare SDL and GL program, in time and in peak
 * memory. A Prepare function writes what its program needs and returns the command, and RunToEnd
 * runs that command as a child and waits for it. The temporary files must outlive the run, so the
 * callers hold them.
 */
#include "platform/assets/AppPaths.h"
#include "support/Comparison.h"
#include "support/StartScript.h"
#include "support/TestApp.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Whole processes, from their start to their exit after one frame.
namespace Vesk::Benchmarks {
namespace {

using Command = std::vector<std::string>;

// Gives the most memory that the process held, in megabytes.
double RunToEnd(Command command) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    // execv finds the end of the arguments by this null.
    arguments.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        execv(arguments[0], arguments.data());
        // Reached only when execv fails. It leaves without running the exit handlers or flushing
        // the buffers copied from the parent, and its status makes the parent throw.
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, where getrusage would mix in earlier ones. A
    // nonzero status covers both a failing exit and a death by signal.
    if (child < 0 || wait4(child, &status, 0, &usage) != child || status != 0) {
        throw Error("{} failed", command[0]);
    }
    // Linux gives this in kilobytes: 51,200 becomes 50.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

Command BareProgram(const Testing::TestApp&) {
    return {VESK_BARE_PROGRAM};
}

Command EmptyApp(const Testing::TestApp& files) {
    WriteStartScript(files);
    return {VESK_PROGRAM, AppPaths::Package(), "--data=" + AppPaths::Persistent().string(),
            "--headless", "--strict",          "--frames=1"};
}

template <auto Prepare>
void Starts(benchmark::State& state) {
    const Testing::TestApp files;
    const Command command = Prepare(files);
    for (auto _ : state) {
        RunToEnd(command);
    }
}

template <auto Prepare>
double Megabytes() {
    const Testing::TestApp files;
    return RunToEnd(Prepare(files));
}

// Wall time, because the work happens in another process and this thread only waits.
VESK_COMPARISON("start to first frame / a bare SDL and GL program", Starts<EmptyApp>,
                Starts<BareProgram>, 1.4, Timing::Wall);
VESK_COMPARISON("megabytes at the start / a bare SDL and GL program", Megabytes<EmptyApp>,
                Megabytes<BareProgram>, 1.3);

} // namespace
} // namespace Vesk::Benchmarks
