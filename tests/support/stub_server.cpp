/*
 * Runs an HTTP server on a loopback port in a thread of its own, and points the game's server
 * settings at it. Its handler records each request with the "request" parameter decrypted, then
 * looks up the answer by the "api" in that message and falls back to the general answer. One mutex
 * covers the record and both kinds of answer, so a test can change answers while requests come in.
 */
#include "support/stub_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include "app/settings.h"
#include "platform/net/json.h"

namespace ostrela {
namespace {

void Fill(httplib::Response& response, const StubServer::Answer& answer) {
    response.status = answer.status;
    response.headers.insert(answer.headers.begin(), answer.headers.end());
    if (!answer.isCutShort) return response.set_content(answer.body, "text/plain");
    // Announces twice the body's length and sends it once: 10 bytes are promised as 20, then false
    // ends the connection. The answer is captured by copy, since this runs after the handler has
    // returned and released the lock.
    response.set_content_provider(answer.body.size() * 2, "text/plain", [answer](size_t, size_t, auto& sink) {
        sink.write(answer.body.data(), answer.body.size());
        return false;
    });
}

}  // namespace

StubServer::StubServer(LaunchOptions& options)
    : _cipher(options.engine.settings.at("OSTRELA_PAYLOAD_KEY")), _http(std::make_unique<httplib::Server>()) {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(_lock);
        _received.push_back({request.method, request.get_header_value("Content-Type"),
                             request.get_header_value("Cookie"), request.body,
                             _cipher.Decrypt(request.get_param_value("request")).value_or("")});
        const auto byApi = _answersByApi.find(Json::Parse(_received.back().message)["api"].text());
        Fill(response, byApi == _answersByApi.end() ? _answer : byApi->second);
    };
    _http->Get(".*", answer).Post(".*", answer);
    _http->set_keep_alive_max_count(1).set_tcp_nodelay(true).set_socket_options([](socket_t) {});
    _url = fmt::format("http://127.0.0.1:{}/api.php", _http->bind_to_any_port("127.0.0.1"));
    // The port is bound before the thread starts, so the URL is already known here.
    _listener = std::thread([this] { _http->listen_after_bind(); });
    while (!_http->is_running()) std::this_thread::yield();

    options.engine.settings["OSTRELA_SERVER_URL"] = _url;
    options.engine.settings["OSTRELA_TEST_SERVER_URL"] = _url;
    AnswerWithData("{}");
}

StubServer::~StubServer() {
    // Stopping makes the listening call return. Without it the join would never end.
    _http->stop();
    _listener.join();
}

void StubServer::AnswerWith(Answer answer) {
    const std::scoped_lock lock(_lock);
    _answer = std::move(answer);
}

void StubServer::AnswerWithData(std::string_view data, std::multimap<std::string, std::string> headers) {
    // Doubled braces are fmt's escapes, so "{}" as data gives {"code":0,"data":{}}. The data goes
    // in unquoted and must itself be JSON.
    AnswerWith({Encrypt(fmt::format(R"({{"code":0,"data":{}}})", data)), 200, std::move(headers)});
}

// Stays in force for that api even when AnswerWith is called later.
void StubServer::AnswerApiWith(const std::string& api, Answer answer) {
    const std::scoped_lock lock(_lock);
    _answersByApi[api] = std::move(answer);
}

StubServer::Answer StubServer::Refusal(int code) const {
    return {Encrypt(fmt::format(R"({{"code":{},"data":{{}}}})", code))};
}

std::vector<StubServer::Received> StubServer::received() const {
    const std::scoped_lock lock(_lock);
    return _received;
}

}  // namespace ostrela
