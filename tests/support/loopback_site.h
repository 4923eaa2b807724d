// LoopbackSite: a web server on this machine that records what is asked of it, and can misbehave.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ib::test {

// Answers HTTP requests on a loopback port with bytes registered per path, and records each target
// asked for. One background thread accepts clients and handles them one after another, so a client
// that is slow to send its request holds up the next. The test's thread registers answers and
// reads the record while that thread runs, and the mutex guards what they share. Clients of a
// hanging path are kept open until destruction.
class LoopbackSite {
public:
    LoopbackSite() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // No port was set, so bind picks a free one and getsockname writes it back into address.
        // Each call returns 0 on success, and the chain stops at the first that fails.
        if (bind(listener_, generic, length) || listen(listener_, 64) || getsockname(listener_, generic, &length)) {
            throw std::runtime_error("cannot listen on loopback");
        }
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        thread_ = std::thread([this] {
            for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0;) answer(client);
        });
    }
    ~LoopbackSite() {
        // Shutting the socket down makes the waiting accept fail, which ends the thread's loop.
        // Only after the join may hanging_ be read without the lock and the listener closed.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        for (const int client : hanging_) close(client);
        close(listener_);
    }

    const std::string& url() const { return url_; }

    // A path that was given no answer gets a 404.

    void serve(const std::string& path, const std::string& body) {
        serveRaw(path, "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
                           "\r\n\r\n" + body);
    }
    void serveRaw(const std::string& path, const std::string& bytes) {
        // A later answer for the same path replaces the earlier one, even while the site is
        // running.
        const std::lock_guard lock(mutex_);
        answers_[path] = bytes;
    }
    void hang(const std::string& path) { serveRaw(path, ""); }

    /// Paths with their queries, in the order of arrival.
    std::vector<std::string> requests() const {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void answer(int client) {
        std::string request;
        // Reading stops at the blank line after the headers, or when the client closes; a request
        // body is not read.
        for (char next; !request.ends_with("\r\n\r\n") && read(client, &next, 1) == 1;) request += next;
        const auto start = request.find(' ') + 1;
        // From "GET /a?b=1 HTTP/1.1" this takes "/a?b=1", starting at position 4. That is what
        // gets recorded, while the lookup below uses "/a".
        const std::string target = request.substr(start, request.find(' ', start) - start);

        // The lock is taken only after the request has been read, so a slow client cannot block
        // serve or requests.
        const std::lock_guard lock(mutex_);
        requests_.push_back(target);
        const auto found = answers_.find(target.substr(0, target.find('?')));
        const std::string bytes =
            found == answers_.end() ? "HTTP/1.1 404 Not Found\r\nConnection: close\r\n\r\n" : found->second;
        // An answer without bytes marks a path that hangs: the connection is kept, unanswered, for
        // the destructor to close.
        if (bytes.empty()) return hanging_.push_back(client);
        send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        close(client);
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string url_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> answers_;
    std::vector<std::string> requests_;
    std::vector<int> hanging_;
    std::thread thread_;
};

} // namespace ib::test
