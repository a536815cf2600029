#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

struct curl_slist;

namespace ostrela {

class HttpClient;

struct HttpRequest {
    using Pairs = std::map<std::string, std::string>;

    std::string url;
    // With a form the request is a POST, without one a GET.
    std::optional<Pairs> form;
    Pairs headers;
};

// One exchange over http or https; any other kind of address fails, also behind a redirect. It starts when it is made,
// ends no sooner than in the next frame, has no time limit of its own, and is abandoned when it is destroyed.
class HttpTransfer {
public:
    explicit HttpTransfer(const HttpRequest& request);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool isDone() const { return _isDone; }
    bool hasSucceeded() const { return _isDone && _error.empty(); }
    // Empty unless it has failed. A status of 400 or more and an oversized answer are failures.
    const std::string& error() const { return _error; }
    const std::string& text() const { return _text; }
    // The values of the answer's headers of that name, in whatever case it is written.
    std::vector<std::string> Headers(const std::string& name) const;

private:
    friend class HttpClient;

    static size_t Receive(char* bytes, size_t, size_t count, void* transfer);
    void SetAddress(const std::string& url);
    void SetContent(const HttpRequest& request);

    HttpClient& _client;
    void* _handle;
    curl_slist* _requestHeaders = nullptr;
    // On this machine, and not yet waited for.
    bool _isDueAtOnce = false;
    bool _isDone = false;
    std::string _error;
    std::string _text;
};

// Moves every transfer along, on the main thread and without blocking it.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Poll();
    // For whoever runs frames faster than real time, to call before each. While a transfer is in flight it lets the
    // frame's real time pass, so that nothing times out early. A new transfer to this machine is given far longer, so
    // that its answer arrives in the same frame of every run.
    void KeepPace(float frameSeconds);

private:
    friend class HttpTransfer;

    void Add(HttpTransfer& transfer);
    void Remove(HttpTransfer& transfer);

    void* _handle;
    std::vector<HttpTransfer*> _inFlight;
};

}  // namespace ostrela
