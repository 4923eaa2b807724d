/*
 * Converts between Euler angles, quaternions and matrices. Matrix columns are the turned x, y and
 * z axes, which is what the indexing below relies on.
 */
#include "platform/core/math.h"

#include <cmath>

namespace ib {

Quat fromEuler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, Vec3{0, 1, 0}) * glm::angleAxis(r.x, Vec3{1, 0, 0}) * glm::angleAxis(r.z, Vec3{0, 0, 1});
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The turned +z axis has y = -sin(pitch), so a pitch of 30 gives -0.5. Rounding may push the
    // value just past 1, where asin would return NaN.
    const float pitch = std::asin(glm::clamp(-m[2].y, -1.f, 1.f));
    // Looking straight up or down, yaw and roll are the same turn; it is given to yaw.
    if (std::abs(m[2].y) > 0.99999f) return glm::degrees(Vec3{pitch, std::atan2(-m[0].z, m[0].x), 0});
    return glm::degrees(Vec3{pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)});
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    if (glm::dot(forward, forward) < 1e-12f) return kNoRotation;
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // With `up` along the view line the cross product vanishes, so another axis stands in: +z when
    // looking straight up.
    if (glm::dot(x, x) < 1e-10f) x = glm::cross(std::abs(z.z) < 0.9f ? Vec3{0, 0, 1} : Vec3{0, 1, 0}, z);
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Scaling the columns makes the scale act before the rotation.
    return {Vec4{m[0] * scale.x, 0}, Vec4{m[1] * scale.y, 0}, Vec4{m[2] * scale.z, 0}, Vec4{position, 1}};
}

} // namespace ib
