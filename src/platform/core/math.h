// Vectors, rotations and colours. Space is +x right, +y up, +z away from the camera; angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace ib {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// sRGB red, green and blue with straight alpha, each 0 to 1.
using Color = glm::vec4;

inline const Quat kNoRotation{1, 0, 0, 0};
inline const Color kWhite{1, 1, 1, 1};

/// rgb(0xffb020)
inline Color rgb(std::uint32_t hex, float alpha = 1) {
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

inline Color withAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

/// Rolls about z, then pitches about x (positive looks down), then yaws about y (90 faces +x).
Quat fromEuler(Vec3 degrees);
/// The inverse of fromEuler, each angle in -180 to 180.
Vec3 toEuler(Quat rotation);
/// The rotation that turns +z into `forward`, keeping +y as near to `up` as it can.
Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale);

struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1}; ///< Unit length.
};

} // namespace ib
