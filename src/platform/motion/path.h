// Path: a smooth curve through points, walked at even speed.
#pragma once

#include "platform/core/math.h"

#include <vector>

namespace ib {

class Path {
public:
    /// At least one point.
    explicit Path(const std::vector<Vec3>& points);

    /// The point at that fraction of the curve's length.
    Vec3 at(float fraction) const;

private:
    std::vector<Vec3> samples_;
    std::vector<float> distances_;
};

} // namespace ib
