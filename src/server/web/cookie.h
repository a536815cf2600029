#pragma once

#include <map>
#include <string>

#include "platform/scene/component.h"

namespace ostrela {

// The cookie of the last successful authorisation, which goes with every later request. It is never stored or logged.
class Cookie : public Component {
public:
    static Cookie& GetSharedInstance() { return KeptInstance(_instance); }

    // As request headers: none, or the one.
    const std::map<std::string, std::string>& GetCookie() const { return _cookie; }
    void SetCookie(std::string text) { _cookie[_cookieKey] = std::move(text); }
    void ClearCookie() { _cookie.clear(); }
    bool IsSetCookie() const { return _cookie.contains(_cookieKey); }

private:
    static constexpr const char* _cookieKey = "Cookie";
    static inline Ref<Cookie> _instance;

    std::map<std::string, std::string> _cookie;
};

}  // namespace ostrela
