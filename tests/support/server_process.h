// ServerProcess: the real ironbout-server on a free loopback port, for as long as the object lives.
#pragma once

#include "support/http_client.h"
#include "support/temp_folder.h"

#include <sys/types.h>

#include <csignal>

namespace ib::test {

class ServerProcess {
public:
    /// Returns when it listens.
    explicit ServerProcess(std::vector<std::string> arguments = {});
    ~ServerProcess() { stop(SIGKILL); }

    const std::string& url() const { return url_; }
    const std::filesystem::path& dataFolder() const { return folder_.path(); }
    HttpClient client() const { return {url_}; }

    /// Returns the status that waitpid gives.
    int stop(int signal = SIGTERM);
    /// Again, with the same port and data.
    void start();
    /// It keeps its connections, and answers none.
    void freeze() const;
    void thaw() const { kill(pid_, SIGCONT); }

private:
    TempFolder folder_;
    std::vector<std::string> arguments_;
    std::string url_;
    pid_t pid_ = 0;
};

} // namespace ib::test
