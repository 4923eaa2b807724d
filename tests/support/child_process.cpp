/*
 * Starts a sibling program with one socket as both its standard input and output, and exchanges
 * lines with it. The constructor forks and connects the two sides, writeLine and readLine use the
 * parent's end, and stop signals the child and reaps it. The destructor kills whatever still runs
 * before it closes the stream.
 */
#include "support/child_process.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace ib::test {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    std::vector<char*> argv;
    for (std::string& word : arguments) argv.push_back(word.data());
    // execv needs the closing null. The pointers lead into the strings of arguments, which must
    // not change from here on.
    argv.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps these descriptors out of other children; the copies that dup2 makes lack
    // the flag, so they survive execv.
    pid_ = socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0 ? fork() : -1;
    if (pid_ < 0) {
        throw std::runtime_error("cannot start " + program);
    }
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL); // A test that crashes leaves nothing behind.
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // With the parent's copy closed, the child's exit is seen as end of file, which ends readLine.
    close(ends[1]);
    line_ = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
    stop(SIGKILL);
    std::fclose(line_);
}

void ChildProcess::writeLine(const std::string& line) const {
    const std::string bytes = line + '\n';
    // When the child is gone, MSG_NOSIGNAL turns the write into an error instead of a SIGPIPE that
    // would end the test.
    send(fileno(line_), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string ChildProcess::readLine() {
    std::string line;
    for (int next; (next = std::getc(line_)) != EOF && next != '\n';) line += char(next);
    return line;
}

void ChildProcess::signal(int number) const {
    if (pid_ > 0) kill(pid_, number);
}

void ChildProcess::freeze() const {
    signal(SIGSTOP);
    waitpid(pid_, nullptr, WUNTRACED);
}

int ChildProcess::stop(int signalNumber) {
    int status = 0;
    signal(signalNumber);
    // Clearing pid_ makes a second stop do nothing and keeps signals from a reaped process number
    // that the system may reuse.
    if (pid_ > 0) waitpid(std::exchange(pid_, 0), &status, 0);
    return status;
}

} // namespace ib::test
