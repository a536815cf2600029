#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace ostrela {

// The client's end of a TCP connection. Every handler runs on the connection's worker thread, and none runs once Close
// has returned. Write may be called from any thread, the handlers' included; the rest belongs to the owner's.
class TcpConnection {
public:
    using Outcome = std::function<void(bool hasSucceeded)>;

    struct Handlers {
        Outcome connected;
        std::function<void(std::span<const uint8_t>)> received;
        // The server has closed the connection, or reading from it has failed.
        std::function<void(bool wasOrderly)> ended;
    };

    TcpConnection();
    ~TcpConnection();

    // Closes the connection before this one. Each read asks for `readSize` bytes.
    void Connect(const std::string& host, int port, size_t readSize, Handlers handlers);
    // Writes go out whole and in order, and wait for a connection that is still being made. Without any connection
    // the outcome is reported at once.
    void Write(std::vector<uint8_t> bytes, Outcome written);
    // Gives unfinished writes a moment, fails those that remain, and waits for the worker.
    void Close();

private:
    class Worker;

    std::mutex _workerLock;
    std::unique_ptr<Worker> _worker;
};

}  // namespace ostrela
