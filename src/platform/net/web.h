// Web: HTTP requests that run aside and answer on the main thread, early in a later frame.
#pragma once

#include "platform/core/service.h"
#include "platform/graphics/picture.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ib {

struct WebResponse {
    int status = 0;    ///< 0 when no answer came.
    std::string error; ///< Empty for a whole answer with a 2xx status.
    std::string body;
    std::map<std::string, std::string, std::less<>> headers; ///< Names are in lower case.

    bool ok() const { return error.empty(); }
    /// Empty when absent.
    std::string header(std::string_view lowerCaseName) const;
    /// What the Date header names.
    std::optional<std::chrono::sys_seconds> date() const;
};

using WebCallback = std::function<void(const WebResponse&)>;

struct WebRequest {
    std::string url; ///< http or https; anything else fails.
    std::string method = "GET";
    std::string json;  ///< The body, if any.
    std::string token; ///< A bearer token. A request with a token or a body follows no redirect.
    std::size_t largestAnswer = 8 << 20;
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
    /// Runs on the network thread before the callback: for reading an answer that is too long for one frame.
    WebCallback digest;
};

class Web : public Service<Web> {
public:
    Web();
    /// Drops what is still under way, without callbacks.
    ~Web();

    /// The callback runs once, for a failure too. Without a network nothing is sent. A component wraps its callback
    /// in whileAlive.
    void send(WebRequest request, WebCallback done = {});
    void get(std::string url, WebCallback done = {}) { send({.url = std::move(url)}, std::move(done)); }
    /// Null when the download fails or is no PNG or JPEG of a sane size.
    void getPicture(std::string url, std::function<void(PicturePtr)> done);

    /// For a game that runs faster than real time: blocks until every request has ended or is older than `patience`.
    void settle(std::chrono::milliseconds patience);

private:
    class Worker;

    void deliver();

    std::unique_ptr<Worker> worker_;
    std::map<int, WebCallback> callbacks_;
    int lastId_ = 0;
    std::shared_ptr<void> delivery_;
};

inline Web& web() {
    return Web::current();
}

/// Whether secrets may go there: https, or http to this machine.
bool isPrivateChannel(const std::string& url);

} // namespace ib
