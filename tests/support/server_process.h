// ServerProcess: the real ironbout-server on a free loopback port, for as long as the object lives.
#pragma once

#include "support/child_process.h"
#include "support/http_client.h"
#include "support/temp_folder.h"

#include <optional>

namespace ib::test {

class ServerProcess {
public:
    /// Returns when it listens.
    explicit ServerProcess(std::vector<std::string> arguments = {});

    const std::string& url() const { return url_; }
    int port() const;
    const std::filesystem::path& dataFolder() const { return folder_.path(); }
    HttpClient client() const { return {url_}; }

    /// Returns the status that waitpid gives.
    int stop(int signal = SIGTERM) { return process_->stop(signal); }
    /// Again, with the same port and data.
    void start();
    /// It keeps its connections, and answers none.
    void freeze() const { process_->freeze(); }
    void thaw() const { process_->signal(SIGCONT); }

private:
    TempFolder folder_;
    std::vector<std::string> arguments_;
    std::string url_;
    std::optional<ChildProcess> process_;
};

} // namespace ib::test
