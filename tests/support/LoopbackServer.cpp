#include "support/LoopbackServer.h"

#include "platform/base/Error.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

namespace Vesk::Testing {
namespace {

std::string Response(std::string_view head, std::string_view body) {
    return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", head,
                       body.size(), body);
}

// Up to the text, or to the end of the connection.
std::string ReceiveUntil(int connection, std::string_view end) {
    std::string received;
    char letter = 0;
    while (!received.ends_with(end) && recv(connection, &letter, 1, 0) == 1) {
        received += letter;
    }
    return received;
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
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
        getsockname(_socket, generic, &size) != 0) {
        throw Error("cannot listen on the loopback interface");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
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
        connections.push_back(connection);
        Answer(connection);
    }
    std::ranges::for_each(connections, close);
}

void LoopbackServer::Answer(int connection) const {
    std::string method;
    std::string path;
    std::istringstream(ReceiveUntil(connection, "\r\n\r\n")) >> method >> path;
    const auto found = _responses.find(path);
    const std::string response =
        found == _responses.end() ? Response("404 Not Found", "") : found->second;
    if (!response.empty()) {
        send(connection, response.data(), response.size(), MSG_NOSIGNAL);
        shutdown(connection, SHUT_WR);
    }
}

} // namespace Vesk::Testing
