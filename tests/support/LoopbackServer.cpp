/*
 * Runs two small servers on the loopback interface for network tests. LoopbackServer listens in
 * its constructor and answers requests one after another on its own thread, from a map of
 * ready-made responses that does not change. UnsignedTlsServer makes a self-signed certificate in
 * a temporary folder and runs openssl as a child process, which Stop ends. Both set no_proxy, so
 * that clients which honour it connect directly.
 */
#include "support/LoopbackServer.h"

#include "platform/base/Error.h"
#include "support/TestApp.h"

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace Vesk::Testing {
namespace {

std::string Response(std::string_view head, std::string_view body) {
    // The head is the status and may carry further header lines, as Redirect does with its
    // Location.
    return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", head,
                       body.size(), body);
}

// Up to the text, or to the end of the connection.
std::string ReceiveUntil(int connection, std::string_view end) {
    std::string received;
    char letter = 0;
    // Reading byte by byte stops exactly at the end text and takes nothing that follows it.
    while (!received.ends_with(end) && recv(connection, &letter, 1, 0) == 1) {
        received += letter;
    }
    return received;
}

sockaddr_in LoopbackAddress(int port = 0) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(port)),
            .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// A port of 127.0.0.1 that nothing listens on just now.
int FreePort() {
    // Binding to port 0 lets the kernel choose, and getsockname tells which port it was. The probe
    // is closed again, so the port is free but not reserved.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = LoopbackAddress();
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    const bool isBound = bind(probe, generic, size) == 0 && getsockname(probe, generic, &size) == 0;
    close(probe);
    if (!isBound) {
        throw Error("cannot find a free port on the loopback interface");
    }
    return ntohs(address.sin_port);
}

bool Accepts(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = LoopbackAddress(port);
    const bool isOpen = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return isOpen;
}

} // namespace

std::string LoopbackServer::Ok(std::string_view body) {
    return Response("200 OK", body);
}

std::string LoopbackServer::Redirect(std::string_view url) {
    return Response(fmt::format("302 Found\r\nLocation: {}", url), "");
}

LoopbackServer::LoopbackServer(Responses responses)
    : _responses(std::move(responses)), _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", true);
    sockaddr_in address = LoopbackAddress();
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
        getsockname(_socket, generic, &size) != 0) {
        throw Error("cannot listen on the loopback interface");
    }
    _port = ntohs(address.sin_port);
    // The thread starts last, when the socket already listens. A client may connect as soon as the
    // constructor returns, since the kernel queues it until accept.
    _thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // The shutdown wakes the thread from a blocked accept, which then fails and ends its loop. The
    // socket is closed only after the join, so the thread never uses a closed descriptor.
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void LoopbackServer::Serve() const {
    std::vector<int> connections;
    for (int connection; (connection = accept(_socket, nullptr, nullptr)) >= 0;) {
        // Connections stay open until the server ends, so a client whose response is empty is left
        // waiting and does not see a close.
        connections.push_back(connection);
        Answer(connection);
    }
    std::ranges::for_each(connections, close);
}

void LoopbackServer::Answer(int connection) const {
    std::string method;
    std::string path;
    // From "GET /a.png HTTP/1.1" this takes "GET" and "/a.png"; a query would stay part of the
    // path.
    std::istringstream(ReceiveUntil(connection, "\r\n\r\n")) >> method >> path;
    const auto found = _responses.find(path);
    const std::string response =
        found == _responses.end() ? Response("404 Not Found", "") : found->second;
    if (!response.empty()) {
        // MSG_NOSIGNAL turns a client that has gone away into an error instead of a SIGPIPE that
        // would end the process.
        send(connection, response.data(), response.size(), MSG_NOSIGNAL);
        shutdown(connection, SHUT_WR);
    }
}

UnsignedTlsServer::UnsignedTlsServer()
    : _folder(MakeTemporaryFolder("vesk-tls-")), _port(FreePort()) {
    setenv("no_proxy", "127.0.0.1", true);
    try {
        Certify();
        Start();
    } catch (...) {
        // The destructor does not run when a constructor throws, so the child and the folder are
        // cleared away here.
        Stop();
        throw;
    }
}

UnsignedTlsServer::~UnsignedTlsServer() {
    Stop();
}

void UnsignedTlsServer::Certify() const {
    // With -nodes the key has no passphrase, so the server can start without asking for one.
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
        "-subj /CN=127.0.0.1 -keyout {0}/key.pem -out {0}/cert.pem >/dev/null 2>&1",
        _folder.string());
    if (std::system(command.c_str()) != 0) {
        throw Error("cannot make a certificate");
    }
}

void UnsignedTlsServer::Start() {
    constexpr auto kPatience = std::chrono::seconds(10);
    const std::string accept = fmt::format("127.0.0.1:{}", _port);
    const std::string certificate = _folder / "cert.pem";
    const std::string key = _folder / "key.pem";
    _process = fork();
    if (_process == 0) {
        execlp("openssl", "openssl", "s_server", "-quiet", "-www", "-accept", accept.c_str(),
               "-cert", certificate.c_str(), "-key", key.c_str(), nullptr);
        // Reached only if openssl cannot be run. _exit skips the exit handlers and buffers copied
        // from the parent, which then waits until its deadline and throws.
        _exit(EXIT_FAILURE);
    }
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!Accepts(_port)) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw Error("the TLS server did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void UnsignedTlsServer::Stop() {
    // The check keeps kill from getting -1, which would signal every process it may reach. waitpid
    // leaves no zombie behind.
    if (_process > 0) {
        kill(_process, SIGTERM);
        waitpid(_process, nullptr, 0);
        _process = -1;
    }
    std::filesystem::remove_all(_folder);
}

std::string UnsignedTlsServer::Url() const {
    return fmt::format("https://127.0.0.1:{}/", _port);
}

} // namespace Vesk::Testing
