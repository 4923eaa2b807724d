// LossyRelay: a bad line between one client and a UDP server on loopback. Each way it delays, reorders and loses.
#pragma once

#include <atomic>
#include <chrono>
#include <thread>

namespace ib::test {

class LossyRelay {
public:
    static constexpr std::chrono::milliseconds kDelay{150};
    static constexpr int kJitterMilliseconds = 40;
    static constexpr float kLoss = 0.05f;

    LossyRelay(int serverPort, int seed);
    ~LossyRelay();

    /// Where the client is to send.
    int port() const { return port_; }
    int datagramsLost() const { return lost_; }
    /// While cut, nothing gets through.
    void cut(bool isCut) { isCut_ = isCut; }

private:
    void run(const std::stop_token& stop, int serverPort, int seed);

    int socket_;
    int port_ = 0;
    std::atomic<int> lost_ = 0;
    std::atomic<bool> isCut_ = false;
    std::jthread thread_;
};

} // namespace ib::test
