#include "art/scenery/light_effects.h"

#include <array>

namespace ib::art {
namespace {

/// A cut across a strip of light.
struct Rung {
    Vec3 centre;
    Vec3 side;
    float strength;
};

// Shaded by its vertices alone: without a texture, a large patch of light is cheap.
void addStrip(Mesh& mesh, std::span<const Rung> rungs) {
    static constexpr std::array<Vec2, 5> kProfile{{{-1, 0}, {-0.45f, 0.62f}, {0, 1}, {0.45f, 0.62f}, {1, 0}}};
    constexpr std::uint32_t kAcross = kProfile.size();
    for (const Rung& rung : rungs) {
        const auto first = std::uint32_t(mesh.vertices.size());
        for (const Vec2& point : kProfile) {
            mesh.vertices.push_back({.position = rung.centre + rung.side * point.x,
                                     .color = packColor(withAlpha(kWhite, rung.strength * point.y))});
        }
        if (&rung == rungs.data()) continue;
        for (std::uint32_t i = first; i < first + kAcross - 1; ++i) {
            mesh.indices.insert(mesh.indices.end(), {i - kAcross, i - kAcross + 1, i, i, i - kAcross + 1, i + 1});
        }
    }
}

/// A unit vector across `along`, as it is seen from `eye`.
Vec3 across(Vec3 along, Vec3 point, Vec3 eye) {
    const Vec3 side = glm::cross(along, eye - point);
    return side / std::max(glm::length(side), 1e-6f);
}

} // namespace

void Halos::draw(DrawQueue& queue, const Mat4& world, Color tint) const {
    const Vec3 right = queue.eyeRotation * Vec3{size_.x / 2, 0, 0}, up = queue.eyeRotation * Vec3{0, size_.y / 2, 0};
    Mesh mesh;
    for (const Vec3& place : lights_) {
        // Drawn a little nearer, so that the lamp's housing does not cut into it.
        const Vec3 centre = world * Vec4{place, 1};
        addQuad(mesh, glm::mix(centre, queue.eye, 0.06f), right, up, kWhite);
    }
    queue.drawTransient(mesh, material_, tint);
}

void Beams::draw(DrawQueue& queue, const Mat4& world, Color tint) const {
    Mesh mesh;
    for (const LightShaft& shaft : lights_) {
        const Vec3 from = world * Vec4{shaft.from, 1}, to = world * Vec4{shaft.to, 1};
        const auto rung = [&](float share, float strength) {
            const Vec3 centre = glm::mix(from, to, share);
            return Rung{centre, across(to - from, centre, queue.eye) * (glm::mix(size_.x, size_.y, share) / 2),
                        strength};
        };
        addStrip(mesh, std::array{rung(0, 1), rung(0.15f, 0.68f), rung(0.5f, 0.3f), rung(1, 0)});
    }
    queue.drawTransient(mesh, material_, tint);
}

void FloorStreaks::draw(DrawQueue& queue, const Mat4& world, Color tint) const {
    constexpr float kAboveFloor = 0.012f;
    const float floor = world[3].y + kAboveFloor, eyeHeight = queue.eye.y - floor;
    if (eyeHeight <= 0) return;
    Mesh mesh;
    for (const Vec3& place : lights_) {
        const Vec3 lamp = world * Vec4{place, 1};
        if (glm::dot(lamp - queue.eye, queue.eyeRotation * Vec3{0, 0, 1}) <= 0) continue;
        const Vec3 side = across({0, 1, 0}, lamp, queue.eye) * (size_ / 2);
        // Where the line of sight to a point of the lamp's smeared mirror image meets the floor.
        const auto rung = [&](float depthShare, float strength) {
            const float depth = std::max(lamp.y - floor, 0.f) * depthShare, share = eyeHeight / (eyeHeight + depth);
            return Rung{glm::mix(queue.eye, Vec3{lamp.x, floor - depth, lamp.z}, share), side * share, strength};
        };
        addStrip(mesh, std::array{rung(0.05f, 0), rung(0.75f, 1), rung(1.3f, 0.55f), rung(2.6f, 0)});
    }
    queue.drawTransient(mesh, material_, tint);
}

} // namespace ib::art
