/*
 * Forks an X server that writes its display number into a pipe, waits for that number, and points
 * DISPLAY at it until the object is destroyed.
 */
#include "app/driver/virtual_display.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace ib {

VirtualDisplay::VirtualDisplay(glm::ivec2 size) {
    int ends[2];
    server_ = pipe(ends) == 0 ? fork() : -1;
    if (server_ < 0) throw std::runtime_error("cannot start a virtual display");
    if (server_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(ends[0]);
        const std::string fd = std::to_string(ends[1]), screen = fmt::format("{}x{}x24", size.x, size.y);
        freopen("/dev/null", "w", stderr);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", nullptr);
        _exit(127);
    }
    // With the parent's copy of the write end still open, the read below would never see the pipe
    // end if the server died without a number.
    close(ends[1]);
    std::string number;
    char next = 0;
    while (read(ends[0], &next, 1) == 1 && next != '\n') number += next;
    close(ends[0]);
    if (number.empty()) {
        waitpid(server_, nullptr, 0);
        throw std::runtime_error("the virtual display did not start");
    }
    // The server writes the bare number, so 5 becomes ":5".
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
    unsetenv("DISPLAY");
}

} // namespace ib
