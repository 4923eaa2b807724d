#include "platform/core/per_run.h"

#include <vector>

namespace ib {
namespace {

std::vector<std::function<void()>>& resets() {
    // Never destroyed, so that the values stay valid for other statics' destructors.
    static auto* all = new std::vector<std::function<void()>>;
    return *all;
}

} // namespace

void detail::onNewRun(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void resetPerRunStatics() {
    for (const auto& reset : resets()) reset();
}

} // namespace ib
