#include "desktop/view_share.h"

#include <algorithm>
#include <cmath>

namespace ib {
namespace {

/// Frames judged together: enough that one slow frame does not move the share, few enough to follow a new scene.
constexpr std::size_t kJudged = 20;
/// A frame that needs less than this share of the period has room for more pixels.
constexpr double kRoomToGrow = 0.7;
constexpr double kGrowth = 1.06;

} // namespace

ViewShare::ViewShare(double smallest) : smallest_(std::clamp(smallest, 0.25, 1.0)) {}

void ViewShare::frameTook(double seconds, double period) {
    if (!(seconds > 0) || !(period > 0)) return;
    recent_.push_back(seconds);
    if (recent_.size() < kJudged) return;
    std::ranges::nth_element(recent_, recent_.begin() + kJudged / 2);
    const double median = recent_[kJudged / 2];
    recent_.clear();
    if (median > period) {
        // Pixels cost in proportion to their number, that is to the square of the share; not all of a frame is
        // pixels, so each step takes at most a fifth of the width off.
        share_ = std::max(smallest_, share_ * std::clamp(std::sqrt(period / median), 0.8, 0.97));
    } else if (median < kRoomToGrow * period) {
        share_ = std::min(1.0, share_ * kGrowth);
    }
}

} // namespace ib
