/*
 * Sets up a libcurl easy handle for one request, gathers the answer through callbacks and turns
 * the outcome into a WebResponse. While the transfer runs, libcurl calls takeHeader and takeBody
 * with this object as their last argument; both add to received_, so largestAnswer bounds headers
 * and body together. finish comes once, after the transfer has ended, and moves the response out.
 */
#include "platform/net/transfer.h"

#include "platform/core/strings.h"

#include <fmt/format.h>

namespace ib {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 4;

} // namespace

Transfer::Transfer(int transferId, WebRequest request, const std::string& extraAuthority)
    : id(transferId), request_(std::move(request)) {
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, long{request_.token.empty() && request_.json.empty()});
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_TIMEOUT_MS, long(request_.timeout.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    // Plain http to this machine carries secrets, which no proxy may see.
    if (request_.url.starts_with("http:") && isPrivateChannel(request_.url)) set(CURLOPT_PROXY, "");
    // This replaces the system's bundle only; its certificate folder stays trusted.
    if (!extraAuthority.empty()) set(CURLOPT_CAINFO, extraAuthority.c_str());

    set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    // libcurl does not copy the body but points into request_, which outlives the handle. The
    // method set above stands, where a body would otherwise make it POST.
    if (!request_.json.empty()) {
        set(CURLOPT_POSTFIELDS, request_.json.data());
        set(CURLOPT_POSTFIELDSIZE, long(request_.json.size()));
        addHeader("Content-Type: application/json");
    }
    if (!request_.token.empty()) addHeader("Authorization: Bearer " + request_.token);
    set(CURLOPT_HTTPHEADER, headers_.get());

    set(CURLOPT_WRITEFUNCTION, &Transfer::takeBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_HEADERFUNCTION, &Transfer::takeHeader);
    set(CURLOPT_HEADERDATA, this);
}

void Transfer::addHeader(const std::string& line) {
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
}

std::size_t Transfer::takeBody(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    transfer.received_ += count;
    // Returning less than count aborts the transfer with CURLE_WRITE_ERROR, which finish reports
    // as too long. With a limit of 100, 60 bytes of headers and 41 of body are refused.
    if (transfer.received_ > transfer.request_.largestAnswer) return 0;
    transfer.response_.body.append(bytes, count);
    return count;
}

std::size_t Transfer::takeHeader(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    transfer.received_ += count;
    if (transfer.received_ > transfer.request_.largestAnswer) return 0;
    const std::string_view line(bytes, count);
    auto& headers = transfer.response_.headers;
    if (line.starts_with("HTTP/")) {
        headers.clear(); // Those of a redirect.
    } else if (const auto colon = line.find(':'); colon != line.npos) {
        headers[toLower(line.substr(0, colon))] = trim(line.substr(colon + 1));
    }
    return count;
}

WebResponse Transfer::finish(CURLcode result) {
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        response_.status = int(status);
        // Body and headers survive a bad status, so that callers can read the server's reason.
        if (status / 100 != 2) response_.error = fmt::format("HTTP {}", status);
    } else {
        response_ = {.error = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result)};
    }
    // Runs for failures too, so a digest must check ok() itself.
    if (request_.digest) request_.digest(response_);
    return std::move(response_);
}

} // namespace ib
