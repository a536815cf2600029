/*
 * Runs one TCP connection at a time on a thread of its own, driven by an asio event loop. Connect
 * makes a Worker whose steps follow one another as callbacks: resolve, connect, then a chain of
 * reads beside a queue of writes. The lock guards just the pointer to the worker. Close takes the
 * worker away and destroys it, which ends the loop and joins the thread.
 */
#include "platform/net/tcp_connection.h"

#include <deque>
#include <thread>
#include <utility>

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

namespace ostrela {
namespace {

using asio::ip::tcp;

constexpr std::chrono::milliseconds kTimeForLastWrites{100};

}  // namespace

// One connection and its thread. Only that thread touches the state; the public operations post their work to it.
class TcpConnection::Worker {
public:
    Worker(const std::string& host, int port, size_t readSize, Handlers handlers)
        : _handlers(std::move(handlers)), _readBuffer(readSize) {
        // Queued before the thread starts, so the loop finds work at once. The thread starts last,
        // when the members it uses exist.
        _resolver.async_resolve(host, std::to_string(port), std::bind_front(&Worker::OnResolved, this));
        _thread = std::thread([this] { _context.run(); });
    }

    // Giving up the guard lets the loop return once its remaining callbacks have run, and the join
    // keeps the members alive until then. This must not run on the worker's own thread, which
    // cannot join itself.
    ~Worker() {
        asio::post(_context, [this] { BeginClosing(); });
        _keepRunning.reset();
        _thread.join();
    }

    void Write(std::vector<uint8_t> bytes, Outcome written) {
        asio::post(_context, [this, write = PendingWrite{std::move(bytes), std::move(written)}]() mutable {
            _writes.push_back(std::move(write));
            // Only a write that finds the queue empty starts the sending; later ones are picked up
            // when the one before completes, so two never overlap on the socket. During
            // connecting, OnConnected makes the start.
            if (!_isConnecting && _writes.size() == 1) WriteFirst();
        });
    }

private:
    struct PendingWrite {
        std::vector<uint8_t> bytes;
        Outcome written;
    };

    void OnResolved(asio::error_code error, const tcp::resolver::results_type& endpoints) {
        // Connecting after CloseNow would open the closed socket again.
        if (error || _isClosing) return OnConnected(false);
        asio::async_connect(_socket, endpoints,
                            [this](asio::error_code failure, const auto&) { OnConnected(!failure); });
    }

    // Reports the connection before the first read, so `connected` precedes `received`. On failure
    // the socket is closed, and writes already queued are still started so that each reports its
    // failure.
    void OnConnected(bool isConnected) {
        _isConnecting = false;
        asio::error_code ignored;
        if (!isConnected) _socket.close(ignored);
        if (isConnected) _socket.set_option(tcp::no_delay(true), ignored);
        _handlers.connected(isConnected);
        if (isConnected) Read();
        if (!_writes.empty()) WriteFirst();
    }

    void Read() {
        _socket.async_read_some(asio::buffer(_readBuffer), [this](asio::error_code error, size_t count) {
            if (_isClosing) return;
            if (error) return _handlers.ended(error == asio::error::eof);
            // The span points into the buffer that the next read overwrites, so a handler must
            // copy what it wants to keep.
            _handlers.received(std::span(_readBuffer).first(count));
            Read();
        });
    }

    // The bytes stay at the front of the queue until the write completes, and appending to a deque
    // does not move them. After a failure the next write is still tried, so each gets its outcome.
    void WriteFirst() {
        asio::async_write(_socket, asio::buffer(_writes.front().bytes), [this](asio::error_code error, size_t) {
            _writes.front().written(!error);
            _writes.pop_front();
            if (!_writes.empty()) return WriteFirst();
            // The last write out ends the closing early, without waiting for the timer.
            if (_isClosing) CloseNow();
        });
    }

    void BeginClosing() {
        _isClosing = true;
        // While connecting, nothing can be sent yet, so waiting would gain nothing; OnConnected
        // then fails the queued writes.
        if (_writes.empty() || _isConnecting) return CloseNow();
        _closingTimer.expires_after(kTimeForLastWrites);
        _closingTimer.async_wait([this](asio::error_code) { CloseNow(); });
    }

    // Pending operations complete with an error, which lets the loop run dry. Cancelling the timer
    // makes its callback call this once more, which is harmless.
    void CloseNow() {
        asio::error_code ignored;
        _closingTimer.cancel();
        _resolver.cancel();
        _socket.close(ignored);
    }

    Handlers _handlers;
    std::vector<uint8_t> _readBuffer;
    std::deque<PendingWrite> _writes;
    bool _isConnecting = true;
    bool _isClosing = false;

    // Declared before the objects built on it, so that it is destroyed after them.
    asio::io_context _context;
    asio::executor_work_guard<asio::io_context::executor_type> _keepRunning{_context.get_executor()};
    tcp::resolver _resolver{_context};
    tcp::socket _socket{_context};
    asio::steady_timer _closingTimer{_context};
    std::thread _thread;
};

TcpConnection::TcpConnection() = default;

TcpConnection::~TcpConnection() {
    Close();
}

void TcpConnection::Connect(const std::string& host, int port, size_t readSize, Handlers handlers) {
    // Stays outside the lock, because Close takes the same mutex, which is not recursive.
    Close();
    const std::scoped_lock lock(_workerLock);
    _worker = std::make_unique<Worker>(host, port, readSize, std::move(handlers));
}

void TcpConnection::Write(std::vector<uint8_t> bytes, Outcome written) {
    std::unique_lock lock(_workerLock);
    // The lock is held while the work is posted, so Close cannot destroy the worker in the middle
    // of it.
    if (_worker) return _worker->Write(std::move(bytes), std::move(written));
    // Released first, so that the outcome may itself call Write without a deadlock.
    lock.unlock();
    written(false);
}

void TcpConnection::Close() {
    std::unique_lock lock(_workerLock);
    // Destroyed when the function returns, which is where the waiting happens. A Write made
    // meanwhile finds no worker and reports false.
    const std::unique_ptr<Worker> worker = std::move(_worker);
    // The worker's last handlers may still call Write while it is waited for.
    lock.unlock();
}

}  // namespace ostrela
