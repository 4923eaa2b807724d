// ChildProcess: one of the project's programs, spoken to in lines. It never outlives the object, or the test.
#pragma once

#include <sys/types.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace ib::test {

class ChildProcess {
public:
    /// `program` lies beside the tests' own.
    ChildProcess(const std::string& program, std::vector<std::string> arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void writeLine(const std::string& line) const;
    /// Empty once it has ended.
    std::string readLine();

    void signal(int number) const;
    /// Returns once it stands still; SIGCONT lets it go on.
    void freeze() const;
    /// Returns the status that waitpid gives.
    int stop(int signalNumber);

private:
    pid_t pid_ = 0;
    std::FILE* line_ = nullptr; ///< Its standard input and output.
};

} // namespace ib::test
