/*
 * Carries one message to the server and brings its answer back to a handler. SendRequest turns the
 * request into an encoded form and starts AsyncProtocol, which waits for the transfer, passes the
 * result of PreProcessResponse to the handler and then closes the node. The request is kept as a
 * member in the meantime, because it makes the answer object. Failed and late transfers take the
 * same path as good ones, so the handler hears of them too.
 */
#include "server/web/web_protocol_manager.h"

#include "platform/base/fault.h"
#include "platform/base/text.h"
#include "platform/net/http.h"
#include "platform/net/json.h"
#include "platform/scene/time.h"
#include "server/server_log.h"
#include "server/web/cookie.h"
#include "server/web/encoder.h"

namespace ostrela {
namespace {

using WebProtocol::Request;
using WebProtocol::Response;
using WebProtocol::Table;

// "AddTimeattackRankV2" is "addtimeattackrank".
std::string ApiName(const Request& request) {
    std::string name = ToLower(TypeName(typeid(request)));
    // In "addtimeattackrankv2" the last character that is no digit is the "v" at index 17, and 18
    // is less than the size of 19, so the name is cut there. A name without digits at its end is
    // kept whole, even if it ends in "v".
    const size_t lastLetter = name.find_last_not_of("0123456789");
    if (lastLetter + 1 < name.size() && name[lastLetter] == 'v') name.erase(lastLetter);
    return name;
}

// Whoever knows a player's identifiers can take his place.
Table WithoutSecrets(Table table) {
    for (const char* secret : {"uuid", "extern_id"}) {
        // The table is a copy, so the one that is sent keeps its real values. Without the check,
        // operator[] would add an entry that the message does not carry.
        if (table.contains(secret)) table[secret] = "(hidden)";
    }
    return table;
}

std::unique_ptr<Response> Failed(std::unique_ptr<Response> answer, std::string message) {
    answer->code = Response::kLocalFailure;
    answer->message = std::move(message);
    return answer;
}

}  // namespace

WebProtocolManager& WebProtocolManager::Instance() {
    return Node::Create("WebProtocolManager").Add<WebProtocolManager>();
}

bool WebProtocolManager::SendRequest(std::unique_ptr<Request> request, ResponseDelegate handler) {
    // Without an address nothing is stored and the node is not closed, so this transport can still
    // be used once it has one. The request that was passed in is gone, though.
    return !_hostname.empty() && SendRequest(_hostname, std::move(request), std::move(handler));
}

bool WebProtocolManager::SendRequest(const std::string& address, std::unique_ptr<Request> request,
                                     ResponseDelegate handler) {
    _hostname = address;
    _responseDelegate = std::move(handler);
    _request = std::move(request);
    const Request& message = *_request;
    const std::string className = FullClassName(typeid(message));

    std::optional<Table> table = message.GetRequestData();
    if (!table) {
        Log(fmt::format("[[SendRequest]] ERROR ( {} ) require datas are null or empty", className));
        Close();
        return false;
    }
    // A message that keeps the default table is left with just the two entries added next.
    table->erase("");
    (*table)["api"] = ApiName(message);
    (*table)["api_version"] = message.api_version;
    Log(fmt::format("[[SendRequest]] ( {} ) send! : {}", className, Encoder::JsonEncode(WithoutSecrets(*table))));

    const std::string json = Encoder::JsonEncode(*table);
    const HttpRequest::Pairs form = {{"request", _isEncrypt ? Encoder::AES_encrypt(json) : json}};
    Start(AsyncProtocol({address, form, Cookie::GetSharedInstance().GetCookie()}));
    return true;
}

Sequence WebProtocolManager::WaitFor(const HttpTransfer& www, float& elapsed) {
    // The limit is checked before each frame is added, so the sum can run past it: from 9.99 s a
    // frame of 0.02 s ends the wait at 10.01 s.
    while (!www.isDone() && elapsed < _timeout) {
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

Sequence WebProtocolManager::AsyncProtocol(HttpRequest post) {
    const HttpTransfer www(post);
    float elapsed = 0;
    co_await WaitFor(www, elapsed);

    if (!www.error().empty()) {
        Log(fmt::format("[[AsyncRequest]] ERROR {}", www.error()));
    } else if (elapsed >= _timeout) {
        Log(fmt::format("[[AsyncRequest]] TIMEOUT {}", elapsed));
    } else {
        Log(fmt::format("[[AsyncRequest]] {} Request success! duration : {} ( {} )", post.url, elapsed,
                        www.text().size()));
    }
    // The answer lives only until this statement ends, so a handler must copy whatever it wants to
    // keep. Close comes last because it destroys the node that this component belongs to.
    _responseDelegate(*PreProcessResponse(www));
    Close();
}

std::unique_ptr<Response> WebProtocolManager::PreProcessResponse(const HttpTransfer& www) const {
    // Made before anything can fail, because the handler set up by Send casts to this class even
    // when the exchange went wrong.
    std::unique_ptr<Response> made = _request->GetResponseInstance();
    if (!www.hasSucceeded()) return Failed(std::move(made), www.isDone() ? www.error() : "request time out");

    Response& answer = *made;
    const std::string text = _isEncrypt ? Encoder::AES_decrypt(www.text()) : www.text();
    Log(fmt::format("[[ProcessResponse]] ( {} ) received! : {}", FullClassName(typeid(answer)), Excerpt(text)));
    const Json envelope = Json::Parse(text);
    const std::optional<int> code = envelope["code"].TryInt();
    const Json& data = envelope["data"];
    // An answer with an error code needs "data" as well, since its text is what gets logged as the
    // error message below.
    if (!code || !data.isPresent()) return Failed(std::move(made), "invalid response data");

    answer.code = *code;
    if (answer.code != 0) {
        Log(fmt::format("[[ProcessResponse]] protocol error message : {}", Excerpt(data.text())));
        return made;
    }
    answer.ProcessWWW(www);
    answer.ProcessResponse(data);
    return made;
}

void WebProtocolManager::Log(std::string_view text) const {
    if (_isLog) LogWithTime(text);
}

}  // namespace ostrela
