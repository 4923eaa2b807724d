/*
 * Paints small white pictures whose alpha carries a soft shape, and builds the quads that show
 * them. spriteMaterial asks for a sprite's picture on its first use and keeps it in a static
 * table, so that later materials share it. Billboard::draw works out place, size and brightness
 * afresh for each draw and queues the quad as a transient mesh.
 */
#include "platform/graphics/sprites.h"

#include "platform/core/clocks.h"

#include <array>
#include <numbers>

namespace ib {
namespace {

constexpr int kSide = 128;
// Counts on Burst being the last enumerator.
constexpr std::size_t kSpriteCount = std::size_t(Sprite::Burst) + 1;

/// `at` is -1 to 1 on both axes.
float opacity(Sprite sprite, Vec2 at) {
    const float radius = glm::length(at), angle = std::atan2(at.y, at.x);
    const float inside = std::max(1 - radius, 0.f);
    const float glow = inside * inside * (0.45f + 0.55f * inside);
    switch (sprite) {
    case Sprite::Glow: return glow;
    case Sprite::Dot: return glm::smoothstep(0.f, 0.75f, inside);
    case Sprite::Flare:
        return glow * inside + inside * std::max(std::exp(-45 * std::abs(at.y)), 0.6f * std::exp(-60 * std::abs(at.x)));
    // Rises steeply to full at radius 0.88, where `inside` is 0.12, then falls to 0 at the rim;
    // half way there, at 0.44, it is only 0.5^7, about 0.008.
    case Sprite::Ring: return std::pow(std::min(radius / 0.88f, 1.f), 7.f) * glm::smoothstep(0.f, 0.12f, inside);
    case Sprite::Smoke: {
        const float lumps =
            std::sin(5 * at.x + 2 * std::sin(4 * at.y + 1)) * std::sin(6 * at.y + 2 * std::sin(3 * at.x));
        return glm::smoothstep(0.f, 0.9f, inside * (1 + 0.3f * lumps)) * 0.85f;
    }
    case Sprite::Burst: {
        const float ray = std::pow(0.5f + 0.5f * std::sin(11 * angle + 2 * std::sin(3 * angle)), 3.f);
        // At most 0.3 + 0.69 = 0.99, so that the longest ray still ends within the picture.
        const float reach = 0.3f + ray * (0.5f + 0.19f * std::sin(4 * angle + 1));
        return glm::smoothstep(0.f, 0.55f, 1 - radius / reach) + 0.4f * glow;
    }
    }
    return 0;
}

PicturePtr paint(Sprite sprite) {
    auto picture = blankPicture(kSide, kSide);
    std::ranges::fill(picture->pixels, 255);
    for (int i = 0; i < kSide * kSide; ++i) {
        const Vec2 at = Vec2(i % kSide, i / kSide) / (kSide - 1.f) * 2.f - 1.f;
        // The cap is needed because shapes add up: at its centre Flare gives 2 and Burst 1.4,
        // which would not fit a byte.
        picture->pixels[4 * i + 3] = std::uint8_t(255 * std::min(opacity(sprite, at), 1.f));
    }
    return picture;
}

} // namespace

Material spriteMaterial(Sprite sprite, Blend blend) {
    static std::array<PicturePtr, kSpriteCount> pictures;
    PicturePtr& picture = pictures.at(std::size_t(sprite));
    if (!picture) picture = paintedPicture(kSide, kSide, [sprite] { return paint(sprite); });
    return {.shading = Shading::Unlit, .blend = blend, .texture = picture, .doubleSided = true, .fogged = false};
}

glm::u8vec4 packColor(Color color) {
    // The added half rounds to the nearest step instead of cutting off: 0.5 becomes 128.
    return glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f;
}

void addQuad(Mesh& mesh, Vec3 centre, Vec3 right, Vec3 up, Color color) {
    const auto first = std::uint32_t(mesh.vertices.size());
    for (const Vec2 uv : {Vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        // v runs downwards, so uv (0, 0) lands at -right +up, the top left corner.
        const Vec3 position = centre + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y);
        mesh.vertices.push_back({.position = position, .uv = uv, .color = packColor(color)});
    }
    for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) mesh.indices.push_back(first + corner);
}

void Billboard::draw(DrawQueue& queue, const Mat4& world, Color tint) const {
    const float scale = glm::length(Vec3{world[0]});
    const Vec2 half = size * scale / 2.f;
    const Vec3 position{world[3]};
    const Vec3 toEye = queue.eye - position;
    // The lower bound on the distance avoids a division by zero when the eye is at the object.
    const Vec3 centre = position + toEye * (lift * scale / std::max(glm::length(toEye), 0.01f));
    // Between 0 and 1: with a pulse of 0.3 the alpha swings between 70% and 100% of its own value.
    const float wave = float(0.5 + 0.5 * std::sin(2 * std::numbers::pi * pulseRate * frameClock().time()));

    Mesh quad;
    addQuad(quad, centre, queue.eyeRotation * Vec3{half.x, 0, 0}, queue.eyeRotation * Vec3{0, half.y, 0},
            withAlpha(color, color.a * (1 - pulse * wave)));
    queue.drawTransient(quad, material, tint);
}

} // namespace ib
