/*
 * Writes messages as text files into an outbox folder, or hands mail to one background thread that
 * sends it through libcurl. With an SMTP URL, sendMail puts mail into a bounded queue that mutex_
 * guards; carry takes one message at a time from it, and deliver sends it with the lock released.
 * A failed write reaches the caller as an exception, while a failed delivery is just logged, since
 * no caller waits for it.
 */
#include "server/post_office.h"

#include "server/http.h"
#include "server/secrets.h"

#include <curl/curl.h>
#include <fmt/chrono.h>
#include <spdlog/spdlog.h>

#include <fstream>

namespace ib::server {
namespace {

namespace fs = std::filesystem;
using std::chrono::system_clock;

constexpr std::size_t kLongestQueue = 256;
constexpr long kDeliverySeconds = 30;

bool isOnThisMachine(std::string_view url) {
    const std::string_view host = url.substr(0, url.find_first_of(":/", std::string_view("smtp://").size()));
    return host == "smtp://localhost" || host == "smtp://127.0.0.1";
}

} // namespace

PostOffice::PostOffice(fs::path outbox, SmtpOptions smtp) : outbox_(std::move(outbox)), smtp_(std::move(smtp)) {
    fs::create_directories(outbox_);
    // This replaces the permissions of a folder that already existed, too.
    fs::permissions(outbox_, fs::perms::owner_all);
    // Started last, when all that carry uses is built. Without a URL there is no thread, and
    // sendMail must not queue.
    if (!smtp_.url.empty()) carrier_ = std::jthread([this](const std::stop_token& stop) { carry(stop); });
}

void PostOffice::sendMail(const std::string& address, std::string_view subject, std::string_view body) {
    std::string text = fmt::format("From: Ironbout <{}>\nTo: <{}>\nSubject: {}\nDate: {:%a, %d %b %Y %H:%M:%S} +0000\n"
                                   "Content-Type: text/plain; charset=utf-8\n\n{}\n",
                                   smtp_.sender, address, subject, fmt::gmtime(std::time(nullptr)), body);
    if (smtp_.url.empty()) return file("mail", text);
    const std::lock_guard lock(mutex_);
    if (queue_.size() >= kLongestQueue) throw Refusal(Status::TooManyRequests, "Too many attempts. Try again later.");
    queue_.push_back({address, std::move(text)});
    queued_.notify_one();
}

void PostOffice::sendSms(const std::string& number, std::string_view text) {
    file("sms", fmt::format("To: {}\n\n{}\n", number, text));
}

void PostOffice::file(std::string_view kind, std::string_view text) {
    const auto stamp = std::chrono::duration_cast<std::chrono::microseconds>(system_clock::now().time_since_epoch());
    const fs::path path = outbox_ / fmt::format("{}-{}-{}.txt", stamp.count(), randomHex(2), kind);
    std::ofstream out(path);
    // Set before the text is written, while the file is still empty.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    // The flush brings a full disk to light here; the destructor of the stream would swallow the
    // error.
    if (!(out << text << std::flush)) throw std::runtime_error("Cannot write " + path.string());
    spdlog::info("A message is waiting in {}", path.string());
}

void PostOffice::carry(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The wait also returns true on a stop while mail is queued, hence the second check.
    while (queued_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        Mail mail = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        deliver(std::move(mail), stop);
        lock.lock();
    }
}

void PostOffice::deliver(Mail mail, const std::stop_token& stop) const {
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients(
        curl_slist_append(nullptr, mail.recipient.c_str()), curl_slist_free_all);
    // fmemopen wants a writable buffer, which is why the mail is taken by value. Buffer and
    // recipient list must outlive the transfer, as libcurl copies neither.
    const std::unique_ptr<FILE, int (*)(FILE*)> text(fmemopen(mail.text.data(), mail.text.size(), "r"), fclose);
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(handle.get(), option, value); };
    // A result other than 0 makes libcurl abort, so shutdown need not sit out the delivery
    // timeout. It is called only while NOPROGRESS is 0.
    const curl_xferinfo_callback abortOnStop = [](void* token, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return int(static_cast<const std::stop_token*>(token)->stop_requested());
    };

    set(CURLOPT_URL, smtp_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    set(CURLOPT_USE_SSL, long(isOnThisMachine(smtp_.url) ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    if (!smtp_.user.empty()) {
        set(CURLOPT_USERNAME, smtp_.user.c_str());
        set(CURLOPT_PASSWORD, smtp_.password.c_str());
    }
    set(CURLOPT_MAIL_FROM, smtp_.sender.c_str());
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_READDATA, text.get());
    set(CURLOPT_CRLF, 1L);
    set(CURLOPT_TIMEOUT, kDeliverySeconds);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, abortOnStop);
    set(CURLOPT_XFERINFODATA, &stop);
    if (const CURLcode result = curl_easy_perform(handle.get())) {
        spdlog::error("A mail was not delivered: {}", curl_easy_strerror(result));
    }
}

} // namespace ib::server
