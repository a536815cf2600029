#include "server/web/account_messages.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/net/device_id.h"
#include "platform/net/http.h"
#include "platform/net/json.h"
#include "platform/window/device.h"
#include "server/web/cookie.h"

namespace ostrela::WebProtocol {
namespace {

Table WithDevice(Table table) {
    table["uuid"] = DeviceUniqueIdentifier();
    table["os"] = Device().operatingSystem;
    table["device_model"] = Device().model;
    table["device_name"] = Device().name;
    return table;
}

}  // namespace

void ToClient::Authorized::ProcessWWW(const HttpTransfer& www) {
    Cookie& cookie = Cookie::GetSharedInstance();
    cookie.ClearCookie();
    const std::vector<std::string> headers = www.Headers(_cookieWWWResponseHeaderKey);
    if (headers.empty()) return Log::Error("don't recevied cookie");

    for (const std::string& header : headers) {
        // Parts are not trimmed, so one that follows "; " is never taken.
        for (std::string_view rest = header; !rest.empty();) {
            const size_t end = std::min(rest.find(';'), rest.size());
            const std::string part(rest.substr(0, end));
            if (ToLower(part).starts_with(_cookieIdentifier)) return cookie.SetCookie(part);
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
}

void ToClient::Authorized::ProcessResponse(const Json& data) {
    share_key = data["share_key"].text();
}

std::optional<Table> ToServer::Authorized::GetRequestData() const {
    return WithDevice({});
}

std::optional<Table> ToServer::AuthorizedV2::GetRequestData() const {
    return WithDevice({{"extern_id", extern_id}});
}

std::optional<Table> ToServer::AuthorizedV3::GetRequestData() const {
    return WithDevice({{"extern_id", extern_id}, {"nickname", nickname}});
}

}  // namespace ostrela::WebProtocol
