/*
 * Wraps a blocking listening socket and at most one accepted connection. The constructor only
 * binds, so the port is known before Listen, and Accept must come before Send or Receive. Socket
 * failures show up as failed test expectations or as missing bytes, not as exceptions.
 */
#include "support/tcp_peer.h"

#include <chrono>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <unistd.h>

namespace ostrela {
namespace {

constexpr int kPatienceSeconds = 20;

}  // namespace

TcpPeer::TcpPeer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // An accepted connection inherits both options.
    const timeval patience{kPatienceSeconds, 0};
    const int on = 1;
    // On Linux this limits accept as well as recv, so a client that never comes fails the test
    // instead of hanging it.
    setsockopt(_listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(_listener, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    // Port 0 lets the system pick a free one, which getsockname then reads back.
    sockaddr_in address{AF_INET, 0, {inet_addr(kHost)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
    _port = ntohs(address.sin_port);
}

TcpPeer::~TcpPeer() {
    HangUp();
    close(_listener);
}

void TcpPeer::Listen() {
    EXPECT_EQ(listen(_listener, SOMAXCONN), 0);
}

void TcpPeer::Accept() {
    HangUp();
    _connection = accept(_listener, nullptr, nullptr);
    EXPECT_GE(_connection, 0);
}

void TcpPeer::Send(const std::vector<uint8_t>& bytes) {
    // Without MSG_NOSIGNAL, a connection closed by the other end would kill the process with
    // SIGPIPE.
    EXPECT_EQ(send(_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

std::vector<uint8_t> TcpPeer::Receive(size_t count) {
    std::vector<uint8_t> bytes(count);
    // A timeout or error gives -1, which becomes an empty result.
    bytes.resize(std::max<ssize_t>(0, recv(_connection, bytes.data(), count, MSG_WAITALL)));
    return bytes;
}

void TcpPeer::HangUp() {
    if (_connection >= 0) close(std::exchange(_connection, -1));
}

bool Eventually(const std::function<bool()>& holds) {
    using namespace std::chrono;
    for (const auto end = steady_clock::now() + seconds(kPatienceSeconds); steady_clock::now() < end;) {
        if (holds()) return true;
        std::this_thread::sleep_for(milliseconds(1));
    }
    return false;
}

}  // namespace ostrela
