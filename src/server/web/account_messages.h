#pragma once

// The two messages that need no cookie: the authorisation, which earns one, and the connection test.

#include "server/web/message.h"

namespace ostrela::WebProtocol::ToClient {

struct Test : Response {};

struct Authorized : Response {
    static constexpr const char* _cookieWWWResponseHeaderKey = "SET-COOKIE";
    static constexpr std::string_view _cookieIdentifier = "auth";

    // Replaces the shared cookie.
    void ProcessWWW(const HttpTransfer& www) override;
    void ProcessResponse(const Json& data) override;

    std::string share_key;
};

}  // namespace ostrela::WebProtocol::ToClient

namespace ostrela::WebProtocol::ToServer {

struct Test : RequestFor<ToClient::Test> {};

// Every version says which device is asking.
struct Authorized : RequestFor<ToClient::Authorized> {
    std::optional<Table> GetRequestData() const override;
};

struct AuthorizedV2 : RequestFor<ToClient::Authorized, 2> {
    std::optional<Table> GetRequestData() const override;

    // The player's id in the game services.
    std::string extern_id;
};

struct AuthorizedV3 : RequestFor<ToClient::Authorized, 3> {
    std::optional<Table> GetRequestData() const override;

    std::string extern_id;
    std::string nickname;
};

}  // namespace ostrela::WebProtocol::ToServer
