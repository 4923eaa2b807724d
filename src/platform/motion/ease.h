// Easing curves.
#pragma once

#include <optional>
#include <string_view>

namespace ib {

// clang-format off
enum class Ease {
    Linear, Spring,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};
// clang-format on

/// 0 at t = 0 and 1 at t = 1; some curves overshoot in between.
float ease(Ease curve, float t);
/// "OutBack", as asset files write it.
std::optional<Ease> easeFromName(std::string_view name);

} // namespace ib
