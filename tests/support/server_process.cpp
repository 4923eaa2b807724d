#include "support/server_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ib::test {

ServerProcess::ServerProcess(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {
    start();
}

void ServerProcess::start() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("ironbout-server");
    const std::string port = url_.empty() ? "0" : url_.substr(url_.rfind(':') + 1);
    std::vector<std::string> words{program, "--data-dir", folder_.path(), "--port", port};
    words.insert(words.end(), arguments_.begin(), arguments_.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (pid_ = fork()) < 0) throw std::runtime_error("cannot start the server");
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL); // A test that crashes leaves no server behind.
        dup2(ends[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(ends[1]);
    std::string line;
    for (char next; read(ends[0], &next, 1) == 1 && next != '\n';) line += next;
    close(ends[0]);

    constexpr std::string_view kReady = "listening ";
    if (!line.starts_with(kReady)) throw std::runtime_error("the server did not come up");
    url_ = line.substr(kReady.size());
}

void ServerProcess::freeze() const {
    kill(pid_, SIGSTOP);
    waitpid(pid_, nullptr, WUNTRACED);
}

int ServerProcess::stop(int signal) {
    int status = 0;
    if (pid_ > 0) {
        kill(pid_, signal);
        waitpid(std::exchange(pid_, 0), &status, 0);
    }
    return status;
}

} // namespace ib::test
