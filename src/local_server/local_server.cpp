/*
 * Carries encrypted messages over HTTP to GameApi and back. The constructor sets up the routes,
 * binds a port and starts the listener thread; a POST then passes through Answer, which decrypts
 * it, calls Handle and encrypts the envelope. The session travels beside these as a cookie, which
 * Answer sets and SessionOf reads back.
 */
#include "local_server/local_server.h"

#include <httplib.h>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/net/json.h"

namespace ostrela {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kPath = "/api.php";
constexpr std::string_view kCookiePrefix = "auth=";
constexpr size_t kLargestRequest = 64 << 10;

std::string SessionOf(const httplib::Request& request) {
    const std::string cookies = request.get_header_value("Cookie");
    for (const std::string_view cookie : Split(cookies, ';')) {
        if (cookie.starts_with(kCookiePrefix)) return std::string(cookie.substr(kCookiePrefix.size()));
    }
    return {};
}

}  // namespace

LocalServer::LocalServer(std::string databaseFile, TextCipher cipher, const Clock& clock)
    : _cipher(std::move(cipher)), _api(std::move(databaseFile), clock), _http(std::make_unique<httplib::Server>()) {
    // With one worker, GameApi's session map and ledger are used by one thread at a time and need
    // no lock.
    _http->new_task_queue = [] { return new httplib::ThreadPool(1); };
    // A connection that was kept open would hold the one worker, and hold up the end of the game.
    _http->set_keep_alive_max_count(1);
    _http->set_tcp_nodelay(true);
    _http->set_payload_max_length(kLargestRequest);
    // The default options let two games share one port.
    _http->set_socket_options([](socket_t) {});
    _http->Post(kPath, std::bind_front(&LocalServer::Answer, this));
    _http->Get(kPath, [](const auto&, httplib::Response& response) { response.set_content("Ostrela", "text/plain"); });

    const int port = _http->bind_to_any_port(kHost);
    // Without a port the address stays empty and no thread starts, which is why the destructor
    // tests joinable.
    if (port < 0) {
        Log::Warning("The embedded server found no port; there will be no ranking");
        return;
    }
    _address = fmt::format("http://{}:{}{}", kHost, port, kPath);
    _listener = std::thread([this] { _http->listen_after_bind(); });
    // Until it runs it would not hear an order to stop.
    while (!_http->is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    // This makes listen_after_bind return, so that the join can end. A std::thread destroyed while
    // still joinable would terminate the game.
    _http->stop();
    if (_listener.joinable()) _listener.join();
}

void LocalServer::Answer(const httplib::Request& request, httplib::Response& response) {
    // Text that does not decrypt is parsed as an empty string, not turned away here.
    const Json message = Json::Parse(_cipher.Decrypt(request.get_param_value("request")).value_or(""));
    const GameApi::Answer answer = _api.Handle(message, SessionOf(request));
    if (!answer.newSession.empty()) {
        response.set_header("Set-Cookie", fmt::format("{}{}; path=/", kCookiePrefix, answer.newSession));
    }
    response.set_content(_cipher.Encrypt(answer.envelope), "text/plain");
}

}  // namespace ostrela
