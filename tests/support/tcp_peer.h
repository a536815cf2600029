#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ostrela {

// The server's end of a real connection on a loopback port, worked step by step by a test. Until it listens it refuses
// connections, and until it accepts one it leaves it hanging.
class TcpPeer {
public:
    static constexpr const char* kHost = "127.0.0.1";

    TcpPeer();
    ~TcpPeer();
    TcpPeer(const TcpPeer&) = delete;
    TcpPeer& operator=(const TcpPeer&) = delete;

    int port() const { return _port; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/api.php"; }

    void Listen();
    void Accept();
    void Send(const std::vector<uint8_t>& bytes);
    // Fewer than asked for when the connection ends first.
    std::vector<uint8_t> Receive(size_t count);
    void HangUp();

private:
    int _listener;
    int _connection = -1;
    int _port = 0;
};

// Whether the condition comes to hold within some seconds of real time.
bool Eventually(const std::function<bool()>& holds);

}  // namespace ostrela
