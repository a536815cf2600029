/*
 * Runs HTTP exchanges through libcurl's multi interface on the thread that calls Poll. An
 * HttpTransfer sets up its own handle and joins the engine's HttpClient, which moves the transfers
 * along together, notes how each one ended and then lets it go. The client keeps bare pointers, so
 * a transfer leaves it on destruction, and the client must outlive its transfers.
 */
#include "platform/net/http.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include <curl/curl.h>

#include "platform/base/fault.h"
#include "platform/engine.h"

namespace ostrela {
namespace {

// 4 MiB, or 4,194,304 bytes, of body; headers do not count.
constexpr size_t kLargestAnswer = 4 << 20;
constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";
constexpr std::chrono::seconds kPatienceWithLoopback{3};

// Takes over a string that libcurl allocated: the result is copied out before `owner` frees it.
// Null reads as the empty text.
std::string TakeText(char* text) {
    const std::unique_ptr<char, void (*)(void*)> owner(text, &curl_free);
    return text ? text : "";
}

std::string Escape(const std::string& text) {
    return TakeText(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
}

// Escaping keeps a & or = inside a value from being read as a separator: {"a b": "1&2", "c": "3"}
// becomes a%20b=1%262&c=3.
std::string EncodeForm(const HttpRequest::Pairs& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
    }
    return body;
}

// Empty unless the address is whole, with its scheme.
std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), &curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0);
    }
    return TakeText(host);
}

// The digits-and-dots test keeps out a name that merely begins with "127.", such as
// 127.example.com. libcurl reports an IPv6 host with its brackets.
bool IsLoopback(const std::string& host) {
    const bool isNumeric = host.find_first_not_of("0123456789.") == host.npos;
    return host == "localhost" || host == "[::1]" || (isNumeric && host.starts_with("127."));
}

std::string DescribeFailure(CURL* handle, CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_HTTP_RETURNED_ERROR) return fmt::format("HTTP status {}", status);
    return result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
}

}  // namespace

HttpTransfer::HttpTransfer(const HttpRequest& request) : _client(Engine::Get().http()), _handle(curl_easy_init()) {
    if (!_handle) throw Fault("libcurl cannot start a transfer");
    SetAddress(request.url);
    SetContent(request);
    curl_easy_setopt(_handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &Receive);
    // libcurl keeps this pointer, so the transfer must stay at its address while it runs.
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    // Abandoning a transfer must not stall the frame on a name look-up that hangs.
    curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
    // Comes last because from here on Poll may run the handle, which needs its options by then.
    _client.Add(*this);
}

// The order matters: the handle leaves the client before it is freed, and the header list, which
// libcurl does not copy, goes after the handle that uses it.
HttpTransfer::~HttpTransfer() {
    _client.Remove(*this);
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_requestHeaders);
}

void HttpTransfer::SetAddress(const std::string& url) {
    // Without an address the transfer fails; with half of one libcurl would guess the rest.
    const std::string host = HostOf(url);
    if (!host.empty()) curl_easy_setopt(_handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, kMostRedirects);
    if (IsLoopback(host)) {
        // An empty proxy also overrides one named in the environment.
        curl_easy_setopt(_handle, CURLOPT_PROXY, "");
        _isDueAtOnce = true;
    }
}

void HttpTransfer::SetContent(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        _requestHeaders = curl_slist_append(_requestHeaders, fmt::format("{}: {}", name, value).c_str());
    }
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _requestHeaders);
    // libcurl copies the body here, as the string is gone after this line. Setting it makes the
    // request a POST, even when the form is empty.
    if (request.form) curl_easy_setopt(_handle, CURLOPT_COPYPOSTFIELDS, EncodeForm(*request.form).c_str());
}

// The unnamed size is 1 in libcurl's contract, so `count` is in bytes. Returning less than was
// offered aborts the transfer with CURLE_WRITE_ERROR, which DescribeFailure reports as too large
// an answer.
size_t HttpTransfer::Receive(char* bytes, size_t, size_t count, void* transfer) {
    std::string& text = static_cast<HttpTransfer*>(transfer)->_text;
    if (text.size() + count > kLargestAnswer) return 0;
    text.append(bytes, count);
    return count;
}

std::vector<std::string> HttpTransfer::Headers(const std::string& name) const {
    constexpr int kAfterLastRedirect = -1;
    std::vector<std::string> values;
    curl_header* header = nullptr;
    // The number of values found so far is the index of the next, until libcurl has no header at
    // that index.
    while (curl_easy_header(_handle, name.c_str(), values.size(), CURLH_HEADER, kAfterLastRedirect, &header) ==
           CURLHE_OK) {
        values.emplace_back(header->value);
    }
    return values;
}

HttpClient::HttpClient() : _handle(curl_multi_init()) {
    if (!_handle) throw Fault("libcurl cannot be started");
}

HttpClient::~HttpClient() {
    curl_multi_cleanup(_handle);
}

void HttpClient::Add(HttpTransfer& transfer) {
    curl_multi_add_handle(_handle, transfer._handle);
    _inFlight.push_back(&transfer);
}

// Does nothing the second time, so the destructor may call it for a transfer that Poll has already
// removed.
void HttpClient::Remove(HttpTransfer& transfer) {
    if (std::erase(_inFlight, &transfer)) curl_multi_remove_handle(_handle, transfer._handle);
}

void HttpClient::Poll() {
    if (_inFlight.empty()) return;
    int unused = 0;
    curl_multi_perform(_handle, &unused);
    while (const CURLMsg* report = curl_multi_info_read(_handle, &unused)) {
        // The search finds its transfer because Add and Remove change the list and libcurl's set
        // together. Remove invalidates the report, so the result is read before it.
        HttpTransfer& transfer = **std::ranges::find(_inFlight, report->easy_handle, &HttpTransfer::_handle);
        transfer._isDone = true;
        if (report->data.result != CURLE_OK) transfer._error = DescribeFailure(transfer._handle, report->data.result);
        Remove(transfer);
    }
}

// Returns at once when nothing is in flight. With frames of 0.02 seconds it waits up to 20 ms, or
// up to 3 seconds while a loopback transfer is due; the limit is worked out anew each round, so it
// drops back once that transfer ends.
void HttpClient::KeepPace(float frameSeconds) {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    for (Poll(); !_inFlight.empty(); Poll()) {
        const bool isAnyDue = std::ranges::any_of(_inFlight, &HttpTransfer::_isDueAtOnce);
        const duration<float> patience = isAnyDue ? kPatienceWithLoopback : duration<float>(frameSeconds);
        // Rounded up, since 0.4 ms left would otherwise become 0 and end the wait early.
        const auto left = ceil<milliseconds>(patience - (steady_clock::now() - start));
        if (left.count() <= 0) break;
        curl_multi_poll(_handle, nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
    // The long wait is granted once: a loopback transfer still in flight is treated like the
    // others from the next call on.
    for (HttpTransfer* transfer : _inFlight) transfer->_isDueAtOnce = false;
}

}  // namespace ostrela
