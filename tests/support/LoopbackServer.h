#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <thread>

namespace Vesk::Testing {

// An HTTP server on a free port of 127.0.0.1. It answers 404 for a path that it was not given.
class LoopbackServer {
public:
    // Whole responses by path, such as {"/a.png", Ok(bytes)}. An empty one is never answered.
    using Responses = std::map<std::string, std::string>;

    static std::string Ok(std::string_view body);
    static std::string Redirect(std::string_view url);

    explicit LoopbackServer(Responses responses);
    ~LoopbackServer();

    std::string Url(std::string_view path) const;

private:
    void Serve() const;
    void Answer(int connection) const;

    Responses _responses;
    int _socket;
    int _port = 0;
    std::thread _thread;
};

// An HTTPS server on 127.0.0.1 whose certificate no authority has signed. It is the system's own
// TLS tool, started for the lifetime of this object with a certificate made for it.
class UnsignedTlsServer {
public:
    UnsignedTlsServer();
    UnsignedTlsServer(UnsignedTlsServer&&) = delete;
    ~UnsignedTlsServer();

    std::string Url() const;

private:
    void Certify() const;
    void Start();
    void Stop();

    std::filesystem::path _folder;
    int _port = 0;
    int _process = -1;
};

} // namespace Vesk::Testing
