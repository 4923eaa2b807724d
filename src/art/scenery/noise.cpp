/*
 * Makes two fields of one value a pixel, both of which repeat without a seam. Clouds are a sum of
 * ever finer and weaker lattices of random values, and cracks are distances to the borders between
 * scattered seeds, bent by a cloud field.
 */
#include "art/scenery/noise.h"

#include <algorithm>

namespace ib::art {
namespace {

constexpr int kMostOctaves = 6;
constexpr float kOctaveWeight = 0.58f;

/// Where a pixel lies between two lattice lines.
struct Between {
    int first, second;
    float share;

    Between(int pixel, int pixels, int cells) {
        const float position = float(pixel) * float(cells) / float(pixels);
        first = int(position);
        second = (first + 1) % cells;
        share = glm::smoothstep(0.f, 1.f, position - float(first));
    }
};

void addOctave(std::vector<float>& field, glm::ivec2 size, glm::ivec2 cells, float weight, Random& random) {
    // Each lattice row is spread to full width once, which leaves one blend a pixel.
    std::vector<Between> columns;
    for (int x = 0; x < size.x; ++x) columns.emplace_back(x, size.x, cells.x);
    std::vector<float> lattice(cells.x), rows;
    rows.reserve(std::size_t(cells.y) * size.x);
    for (int row = 0; row < cells.y; ++row) {
        for (float& value : lattice) value = random.decimal(-weight, weight);
        for (const Between& x : columns) rows.push_back(glm::mix(lattice[x.first], lattice[x.second], x.share));
    }
    const auto width = std::size_t(size.x);
    for (int y = 0; y < size.y; ++y) {
        const Between row(y, size.y, cells.y);
        const float *upper = &rows[row.first * width], *lower = &rows[row.second * width];
        float* out = &field[y * width];
        for (int x = 0; x < size.x; ++x) out[x] += upper[x] + (lower[x] - upper[x]) * row.share;
    }
}

} // namespace

std::vector<float> cloudField(glm::ivec2 size, Vec2 cells, Random& random) {
    std::vector<float> field(std::size_t(size.x) * size.y, 0.5f);
    // The weights add up to about 0.69 around the starting 0.5, so values can leave the range 0 to
    // 1 and callers must clamp them.
    float weight = 0.3f;
    for (int octave = 0; octave < kMostOctaves; ++octave, cells *= 2.1f, weight *= kOctaveWeight) {
        // A stream of its own, so that the coarse lumps are the same at every resolution.
        Random stream(random.integer(0, 1 << 30));
        // Drops octaves with less than two pixels a cell: from 10 cells at width 100, 44.1 stays
        // and 92.6 goes. The stream is drawn first, so the caller's random numbers advance alike
        // at any size.
        if (octave > 0 && cells.x * 2 > float(size.x)) continue;
        addOctave(field, size, glm::clamp(glm::ivec2{cells}, glm::ivec2{1}, size), weight, stream);
    }
    return field;
}

std::vector<float> crackField(glm::ivec2 size, int cellsAcross, Random& random) {
    const glm::ivec2 cells{cellsAcross, std::max(cellsAcross * size.y / size.x, 1)};
    std::vector<Vec2> seeds(std::size_t(cells.x) * cells.y);
    for (Vec2& seed : seeds) seed = {random.decimal(0.1f, 0.9f), random.decimal(0.1f, 0.9f)};
    const Vec2 cellSize = Vec2{size} / Vec2{cells};

    // Starts as the wobble that keeps the borders from being ruler-straight.
    std::vector<float> field = cloudField(size, Vec2{cells} * 3.f, random);
    for (int cell = 0; cell < std::ssize(seeds); ++cell) {
        const glm::ivec2 home{cell % cells.x, cell / cells.x};
        std::array<Vec2, 9> near;
        for (int i = 0; i < 9; ++i) {
            // The lookup wraps but the place does not, so seeds from the far side act as
            // neighbours across the seam.
            const glm::ivec2 other = home + glm::ivec2{i % 3 - 1, i / 3 - 1}, wrapped = (other + cells) % cells;
            near[i] = (Vec2{other} + seeds[wrapped.y * cells.x + wrapped.x]) * cellSize;
        }
        // Ten pixels over 3 cells split at 0, 3, 6 and 10. No pixel may be visited twice, as its
        // wobble is overwritten by the result.
        const glm::ivec2 from = home * size / cells, to = (home + 1) * size / cells;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                float& value = field[y * size.x + x];
                const Vec2 point = Vec2(x, y) + (value - 0.5f) * cellSize * Vec2{0.2f, -0.16f};
                float nearest = INFINITY, second = INFINITY;
                for (const Vec2& seed : near) {
                    const float squared = glm::dot(point - seed, point - seed);
                    // Must come before nearest changes: with nearest at 9 and a new 4, the 9 moves
                    // here.
                    second = std::min(second, std::max(squared, nearest));
                    nearest = std::min(nearest, squared);
                }
                // Zero on a border. A step straight from one seed to the other changes the
                // difference by two, hence the half.
                value = (std::sqrt(second) - std::sqrt(nearest)) / 2;
            }
        }
    }
    return field;
}

} // namespace ib::art
