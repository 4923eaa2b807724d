// The driver's text protocol: one command a line, and one line of JSON in answer. docs/driver.md lists the commands.
#pragma once

#include <string>
#include <string_view>

namespace ib {

class Driver;

/// Never throws: a command that is wrong, or fails, is answered with "ok": false and an "error".
std::string answerCommand(Driver& driver, std::string_view line);

} // namespace ib
