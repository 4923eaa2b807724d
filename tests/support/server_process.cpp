/*
 * Runs the server as a child process and learns its address from the first line it prints; the
 * port in that address is asked for again at the next start.
 */
#include "support/server_process.h"

namespace ib::test {

ServerProcess::ServerProcess(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {
    start();
}

void ServerProcess::start() {
    std::vector<std::string> words{"--data-dir", folder_.path(), "--port", std::to_string(port())};
    words.insert(words.end(), arguments_.begin(), arguments_.end());
    const std::string line = process_.emplace("ironbout-server", std::move(words)).readLine();

    constexpr std::string_view kReady = "listening ";
    if (!line.starts_with(kReady)) throw std::runtime_error("the server did not come up");
    url_ = line.substr(kReady.size());
}

int ServerProcess::port() const {
    // Before the first start there is no address, and the port is 0.
    return url_.empty() ? 0 : std::stoi(url_.substr(url_.rfind(':') + 1));
}

} // namespace ib::test
