// The value of the programs' --size option.
#pragma once

#include "platform/core/math.h"
#include "platform/core/strings.h"

namespace ib {

/// "1280x720"; none unless both sides are of a size that a screen can have.
inline std::optional<glm::ivec2> parseScreenSize(std::string_view text) {
    constexpr int kSmallest = 160, kLargest = 8192;
    const auto sides = split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    const glm::ivec2 size{parseInt(sides[0]).value_or(0), parseInt(sides[1]).value_or(0)};
    return size == glm::clamp(size, kSmallest, kLargest) ? std::optional(size) : std::nullopt;
}

/// Empty when there is none.
inline std::string screenSizeProblem(const std::string& text) {
    return parseScreenSize(text) ? "" : "expected a size such as 1280x720";
}

} // namespace ib
