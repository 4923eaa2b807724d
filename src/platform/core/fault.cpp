#include "platform/core/fault.h"

#include "platform/core/log.h"
#include "platform/core/per_run.h"

namespace ib {
namespace {

int& faults = perRun(0);
/// A fault in a per-frame callback would otherwise fill the log.
constexpr int kMostLogged = 100;

} // namespace

void reportFault(const std::exception& fault) {
    if (++faults <= kMostLogged) log::error("fault: {}", fault.what());
}

int faultCount() {
    return faults;
}

} // namespace ib
