/*
 * Keeps one shared component whose coroutine fetches a page over and over and flips the online
 * flag when the outcome changes. The request is built once, before the loop, so the address must
 * be set by then.
 */
#include "server/internet_checker.h"

#include "platform/base/log.h"
#include "platform/base/setting.h"
#include "platform/net/http.h"
#include "server/web/web_protocol_manager.h"

namespace ostrela {
namespace {

constexpr float kPauseWhileOnline = 5;
constexpr float kPauseWhileOffline = 3;

}  // namespace

InternetChecker& InternetChecker::GetSharedInstance(std::optional<std::string> checkURL) {
    if (!_instance) {
        const std::string& probe = Setting("OSTRELA_PROBE_URL");
        KeptInstance(_instance)._checkURL = checkURL.value_or(probe.empty() ? Setting("OSTRELA_SERVER_URL") : probe);
    }
    return *_instance;
}

Sequence InternetChecker::CheckConnection() {
    const HttpRequest request{_checkURL};
    while (true) {
        const HttpTransfer www(request);
        // A page that never answers counts as no connection once the transport's time is up.
        float elapsed = 0;
        co_await WebProtocolManager::WaitFor(www, elapsed);
        // The flag starts as false, so a first success is logged as a change and a first failure
        // is not.
        if (www.hasSucceeded() != _isConnected) {
            _isConnected = !_isConnected;
            Log::Debug("[[CheckConnection]] Connection change > {}", _isConnected ? "True" : "False");
        }
        // The pause starts after the fetch has ended, so fetches do not overlap.
        co_await Seconds(_isConnected ? kPauseWhileOnline : kPauseWhileOffline);
    }
}

}  // namespace ostrela
