/*
 * Runs HTTP requests on a network thread and hands their answers back at the start of a frame.
 * Web::send files the callback under a new id and passes a Transfer to the Worker, whose thread
 * drives it with a libcurl multi handle and stores the answer; deliver picks that up and runs the
 * callback. Requests refused before they start also go through Worker::answer, so no callback runs
 * inside send. mutex_ guards what the two threads share, but callbacks_ has no lock, so send and
 * deliver must stay on one thread.
 */
#include "platform/net/web.h"

#include "platform/core/fault.h"
#include "platform/engine.h"
#include "platform/net/transfer.h"

#include <arpa/inet.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace ib {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLargestPictureSide = 2048;
constexpr int kIdleWaitMilliseconds = 1000;

std::string urlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    std::string copy = text;
    curl_free(text);
    return copy;
}

bool isLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    // libcurl keeps the brackets around an IPv6 host.
    return host == "localhost" || host == "[::1]";
}

} // namespace

/// The network thread, started by the first request that goes out.
class Web::Worker {
public:
    using Answers = std::vector<std::pair<int, WebResponse>>;

    Worker() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    // The wake-up spares the join a poll of up to a second. The multi handle goes after the join,
    // as the thread still removes handles from it, and waiting transfers go before libcurl's
    // global cleanup.
    ~Worker() {
        if (thread_.joinable()) {
            thread_.request_stop();
            curl_multi_wakeup(multi_);
            thread_.join();
            curl_multi_cleanup(multi_);
        }
        waiting_.clear();
        curl_global_cleanup();
    }

    void start(std::unique_ptr<Transfer> transfer) {
        if (!thread_.joinable()) {
            multi_ = curl_multi_init();
            thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
        }
        const std::lock_guard lock(mutex_);
        startTimes_[transfer->id] = Clock::now();
        waiting_.push_back(std::move(transfer));
        // A wake-up sent while the thread is not polling makes its next poll return at once, so
        // none is lost.
        curl_multi_wakeup(multi_);
    }

    void answer(int id, WebResponse response) {
        const std::lock_guard lock(mutex_);
        // Does nothing for a request that was refused before start.
        startTimes_.erase(id);
        answers_.emplace_back(id, std::move(response));
        answered_.notify_all();
    }

    Answers takeAnswers() {
        const std::lock_guard lock(mutex_);
        return std::exchange(answers_, {});
    }

    void settle(std::chrono::milliseconds patience) {
        std::unique_lock lock(mutex_);
        // Ids grow with time, so the last entry is the youngest request.
        while (!startTimes_.empty()) {
            // Once the youngest is older than the patience, all are. The deadline is taken anew
            // each time, as the youngest may have ended.
            const auto deadline = startTimes_.rbegin()->second + patience;
            if (Clock::now() >= deadline) return;
            answered_.wait_until(lock, deadline);
        }
    }

private:
    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            admitWaiting();
            int count = 0;
            curl_multi_perform(multi_, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
                // The message dies when finish removes the handle, so its two values are passed on
                // instead.
                finish(message->easy_handle, message->data.result);
            }
            curl_multi_poll(multi_, nullptr, 0, kIdleWaitMilliseconds, nullptr);
        }
        // A handle must leave the multi handle before it is freed.
        for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_, handle);
        running_.clear();
    }

    void admitWaiting() {
        const std::lock_guard lock(mutex_);
        for (auto& transfer : std::exchange(waiting_, {})) {
            CURL* handle = transfer->handle();
            curl_multi_add_handle(multi_, handle);
            running_[handle] = std::move(transfer);
        }
    }

    void finish(CURL* handle, CURLcode result) {
        curl_multi_remove_handle(multi_, handle);
        const auto transfer = std::move(running_.extract(handle).mapped());
        // The digest runs inside Transfer::finish, before answer takes the lock, so a slow one
        // does not hold up the main thread. An exception that left this thread would end the
        // program, so it becomes the answer's error.
        try {
            answer(transfer->id, transfer->finish(result));
        } catch (const std::exception& failure) {
            answer(transfer->id, {.error = failure.what()});
        }
    }

    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> running_; ///< The thread's own.

    std::mutex mutex_; ///< Guards the three lists below.
    std::vector<std::unique_ptr<Transfer>> waiting_;
    std::map<int, Clock::time_point> startTimes_;
    Answers answers_;
    std::condition_variable answered_;

    std::jthread thread_;
};

std::string WebResponse::header(std::string_view lowerCaseName) const {
    const auto found = headers.find(lowerCaseName);
    return found == headers.end() ? std::string() : found->second;
}

std::optional<std::chrono::sys_seconds> WebResponse::date() const {
    // curl_getdate gives -1 for text that it cannot read as a date.
    const std::time_t seconds = curl_getdate(header("date").c_str(), nullptr);
    if (seconds < 0) return std::nullopt;
    return std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

Web::Web() : worker_(std::make_unique<Worker>()), delivery_(Engine::current().atFrameStart([this] { deliver(); })) {}

// Defined here, where Worker is a complete type that unique_ptr can delete.
Web::~Web() = default;

void Web::send(WebRequest request, WebCallback done) {
    const int id = ++lastId_;
    callbacks_[id] = std::move(done);
    if (!application().networkReachable) {
        worker_->answer(id, {.error = "No network"});
    } else if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
        worker_->answer(id, {.error = "No usable web address"});
    } else {
        worker_->start(std::make_unique<Transfer>(id, std::move(request), settings().text("extraCaFile")));
    }
}

void Web::getPicture(std::string url, std::function<void(PicturePtr)> done) {
    // The network thread writes the picture before it queues the answer, and the callback reads it
    // after that answer is taken, so the queue's lock orders the two.
    auto picture = std::make_shared<PicturePtr>();
    auto decode = [picture](const WebResponse& response) {
        if (response.ok()) *picture = decodePicture(response.body, kLargestPictureSide);
    };
    send({.url = std::move(url), .digest = decode},
         [picture, done = std::move(done)](const WebResponse&) { done(*picture); });
}

void Web::settle(std::chrono::milliseconds patience) {
    worker_->settle(patience);
}

void Web::deliver() {
    if (callbacks_.empty()) return;
    for (const auto& answer : worker_->takeAnswers()) {
        // Taken out of the map before the call, so that the callback may send further requests.
        const WebCallback done = std::move(callbacks_.extract(answer.first).mapped());
        if (done) guarded([&] { done(answer.second); });
    }
}

bool isPrivateChannel(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    // An address without a scheme does not parse, and so is not private.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    const std::string scheme = urlPart(parsed.get(), CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && isLoopback(urlPart(parsed.get(), CURLUPART_HOST)));
}

} // namespace ib
