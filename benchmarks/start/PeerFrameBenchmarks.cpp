#include "platform/assets/AppPaths.h"
#include "platform/base/Error.h"
#include "platform/base/Text.h"
#include "support/Comparison.h"
#include "support/TestApp.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

// The peer runtime's own program and the same work as a Vesk app, each drawing 2,000 moving sprites
// under 200 labels in a window of a private X server, in turn.
namespace Vesk::Benchmarks {
namespace {

using Command = std::vector<std::string>;

constexpr int kTurns = 5;
constexpr const char* kTimeLimit = "120"; // seconds for one program's run
constexpr const char* kScreen = "1280x720x24";

// The environment's folder, else the build's; none by default.
std::filesystem::path PeersFolder() {
    const char* folder = std::getenv("VESK_PEERS");
    return folder && *folder ? folder : VESK_PEERS;
}

bool IsInstalled(std::string_view program) {
    const char* path = std::getenv("PATH");
    for (const std::string& folder : Text::Split(path ? path : "", ':')) {
        if (!folder.empty() &&
            access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

void RequirePeers() {
    // Each program, and the Debian package that it comes in.
    constexpr std::pair<const char*, const char*> kNeeded[] = {{"love", "love"}, {"Xvfb", "xvfb"}};
    for (const auto& [program, package] : kNeeded) {
        if (!IsInstalled(program)) {
            throw Skipped(fmt::format("no {}: install the package {}", program, package));
        }
    }
    const std::filesystem::path peers = PeersFolder();
    if (peers.empty() || !std::filesystem::exists(peers / "love-sprites")) {
        throw Skipped("no peers: set VESK_PEERS to their folder");
    }
}

std::vector<char*> Arguments(Command& command) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    return arguments;
}

// Starts the program with its standard output into the file descriptor, and the rest of its
// standard streams on nothing.
pid_t Spawn(Command command, int output, const std::vector<std::string>& settings) {
    std::vector<std::string> environment(settings);
    for (char** setting = environ; *setting; ++setting) {
        environment.emplace_back(*setting);
    }
    std::vector<char*> arguments = Arguments(command);
    std::vector<char*> variables = Arguments(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw Error("cannot start {}: {}", command[0], std::strerror(error));
    }
    return child;
}

std::string ReadAll(int input) {
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(input, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, count);
    }
    return text;
}

// Gives what the program printed, once it has ended well.
std::string Output(Command command, const std::vector<std::string>& settings) {
    command.insert(command.begin(), {"timeout", kTimeLimit});
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw Error("cannot make a pipe");
    }
    const pid_t child = Spawn(command, pipeEnds[1], settings);
    close(pipeEnds[1]);
    std::string text = ReadAll(pipeEnds[0]);
    close(pipeEnds[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw Error("{} failed", command[2]);
    }
    return text;
}

// A virtual screen that exists for as long as this lives.
class XServer {
public:
    XServer() {
        int pipeEnds[2];
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
            throw Error("cannot make a pipe");
        }
        // It writes its display's number there once it takes connections.
        fcntl(pipeEnds[1], F_SETFD, 0);
        const Command command{"Xvfb",      "-displayfd", std::to_string(pipeEnds[1]),
                              "-nolisten", "tcp",        "-screen",
                              "0",         kScreen};
        const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
        _process = Spawn(command, nothing, {});
        close(nothing);
        close(pipeEnds[1]);
        const std::string number(Text::Trim(ReadAll(pipeEnds[0])));
        close(pipeEnds[0]);
        if (number.empty()) {
            throw Error("Xvfb did not start");
        }
        display = ":" + number;
    }
    XServer(XServer&&) = delete;

    ~XServer() {
        kill(_process, SIGTERM);
        waitpid(_process, nullptr, 0);
    }

    std::string display;

private:
    pid_t _process = 0;
};

// Both print "... mean N ms ..." at the end.
double MeanFrame(std::string_view output) {
    const std::size_t at = output.rfind(" mean ");
    double milliseconds = 0;
    if (at == std::string_view::npos ||
        std::from_chars(output.data() + at + 6, output.data() + output.size(), milliseconds).ec !=
            std::errc()) {
        throw Error("no mean frame in \"{}\"", output);
    }
    return milliseconds;
}

double PeerFrame(const XServer& screen) {
    return MeanFrame(Output({"love", (PeersFolder() / "love-sprites").string()},
                            {"DISPLAY=" + screen.display, "MODE=full"}));
}

double VeskFrame(const XServer& screen) {
    const Testing::TestApp files;
    return MeanFrame(
        Output({VESK_PROGRAM, (PeersFolder() / "vesk-sprites").string(), "--size=1280x720",
                "--frames=560", "--data=" + AppPaths::Persistent().string()},
               {"DISPLAY=" + screen.display}));
}

// The median of the turns' ratios, since the other programs on the machine weigh on each turn.
double FrameAgainstPeer() {
    RequirePeers();
    const XServer screen;
    std::vector<double> ratios;
    for (int turn = 0; turn < (Comparison::IsTrial() ? 1 : kTurns); ++turn) {
        const double peer = PeerFrame(screen);
        ratios.push_back(VeskFrame(screen) / peer);
    }
    std::ranges::sort(ratios);
    return ratios[ratios.size() / 2];
}

VESK_LIMIT("a frame of 2,000 sprites under 200 labels in a window / the LÖVE peer",
           FrameAgainstPeer, 0.8);

} // namespace
} // namespace Vesk::Benchmarks
