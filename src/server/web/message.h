#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/web/table.h"

namespace ostrela {
class HttpTransfer;
class Json;
}  // namespace ostrela

namespace ostrela::WebProtocol {

// What came of a request. Unless the code is 0, the fields of a derived answer keep their defaults.
class Response {
public:
    // The code of a failed or late transfer and of an unreadable answer; any other but 0 is the server's own.
    static constexpr int kLocalFailure = -1;

    virtual ~Response() = default;

    // Both run only for code 0, in this order: the first sees the headers, the second the envelope's "data".
    virtual void ProcessWWW(const HttpTransfer&) {}
    virtual void ProcessResponse(const Json&) {}

    int code = 0;
    // Why it failed here.
    std::string message;
};

// A message to the game server. Its name on the wire is its class's, in lower case and without a version suffix.
class Request {
public:
    explicit Request(int version = 1) : api_version(version) {}
    virtual ~Request() = default;

    // A message without a table is not sent. The entry under the empty key is a placeholder and stays off the wire.
    virtual std::optional<Table> GetRequestData() const { return Table{{"", ""}}; }
    virtual std::unique_ptr<Response> GetResponseInstance() const = 0;

    int api_version;
};

// A request together with the class of its answer and its version.
template <class Answer, int Version = 1>
class RequestFor : public Request {
public:
    using AnswerType = Answer;

    RequestFor() : Request(Version) {}
    std::unique_ptr<Response> GetResponseInstance() const final { return std::make_unique<Answer>(); }
};

}  // namespace ostrela::WebProtocol
