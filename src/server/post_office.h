// PostOffice: sends mail by SMTP when that is configured. All else goes into an outbox folder, one file a message,
// that only the server's owner can read.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace ib::server {

struct SmtpOptions {
    /// smtp://host:port or smtps://host:port; empty for none. Beyond this machine TLS is required.
    std::string url;
    std::string sender = "ironbout@localhost";
    std::string user, password;
};

class PostOffice {
public:
    PostOffice(std::filesystem::path outbox, SmtpOptions smtp);

    /// Does not wait for the mail server. The address must have been checked: it goes into a header as it is.
    void sendMail(const std::string& address, std::string_view subject, std::string_view body);
    void sendSms(const std::string& number, std::string_view text);

private:
    struct Mail {
        std::string recipient;
        std::string text;
    };

    void file(std::string_view kind, std::string_view text);
    void carry(const std::stop_token& stop);
    void deliver(Mail mail, const std::stop_token& stop) const;

    std::filesystem::path outbox_;
    SmtpOptions smtp_;
    std::mutex mutex_;
    std::condition_variable_any queued_;
    std::deque<Mail> queue_;
    std::jthread carrier_;
};

} // namespace ib::server
