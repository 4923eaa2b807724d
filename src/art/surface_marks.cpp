/*
 * Lays small marks over the quads of a mesh as extra triangles. Both public marking functions wrap
 * a quad in a Panel, which copies its corners, measures it and decides whether it can carry marks.
 * They work out outlines in the panel's 0 to 1 coordinates, dividing world sizes by the panel's,
 * and Panel::draw appends them to the same mesh. Chance comes from corner positions by way of
 * speckle, so a rebuilt mesh gets the same chips.
 */
#include "art/surface_marks.h"

#include <algorithm>

namespace ib::art {
namespace {

// In world units.
constexpr float kLift = 0.002f;
// Lower quads get no seam; narrower ones get at most one rivet.
constexpr float kShortestPanel = 0.15f;
constexpr float kSeamWidth = 0.008f;
constexpr float kRivetRadius = 0.011f;
constexpr float kChipDepth = 0.03f;
constexpr float kChippedShare = 0.3f;

/// A quad as a surface to draw on: u runs along its foot and v up its side, each 0 to 1.
class Panel {
public:
    Panel(Mesh& mesh, const Quad& quad) : mesh_(mesh) {
        for (int i = 0; i < 4; ++i) corners_[i] = mesh.vertices[quad[i]];
        const auto at = [&](int i) { return corners_[i].position; };
        // Crossing the diagonals still gives a normal where one edge has shrunk to a point, as in
        // a cone's tip.
        normal_ = glm::normalize(glm::cross(at(2) - at(0), at(3) - at(1)));
        size = {glm::length(at(1) + at(2) - at(0) - at(3)) / 2, glm::length(at(2) + at(3) - at(0) - at(1)) / 2};
        // Corners 0 and 2 share one height along the normal, and 1 and 3 another. The product is
        // the gap between the diagonals, 0 on a flat quad, and has to stay below the lift of the
        // marks.
        takesMarks = corners_[0].finish.z == 0 && std::abs(glm::dot(at(1) - at(0), normal_)) < kLift;
    }

    Vec2 size;
    /// Lamps stay clean, and a twisted quad would swallow its marks.
    bool takesMarks;

    bool isPainted() const { return corners_[0].finish.x < 110; }
    float luck(float salt) const { return speckle(corners_[0].position + corners_[1].position * salt); }

    /// A convex patch, in a colour mixed with that of the surface by the colour's alpha.
    void draw(std::initializer_list<Vec2> outline, Color color, std::uint8_t gloss) {
        const auto first = std::uint32_t(mesh_.vertices.size());
        for (const Vec2& uv : outline) {
            const auto blend = [&](auto read) {
                return glm::mix(glm::mix(read(corners_[0]), read(corners_[1]), uv.x),
                                glm::mix(read(corners_[3]), read(corners_[2]), uv.x), uv.y);
            };
            // Whatever is not blended below is taken from the first corner.
            Vertex vertex = corners_[0];
            vertex.position = blend([](const Vertex& corner) { return corner.position; }) + normal_ * kLift;
            vertex.normal = glm::normalize(blend([](const Vertex& corner) { return corner.normal; }));
            vertex.color = {glm::mix(Vec3(vertex.color), Vec3(color) * 255.f, color.a), vertex.color.a};
            vertex.finish.y = gloss;
            mesh_.vertices.push_back(vertex);
        }
        // A fan round the first point: four points give 0 1 2 and 0 2 3. It fits convex outlines
        // only.
        for (std::uint32_t i = first + 2; i < mesh_.vertices.size(); ++i) {
            mesh_.indices.insert(mesh_.indices.end(), {first, i - 1, i});
        }
    }

private:
    Mesh& mesh_;
    // Copies, because draw grows the mesh's vertices and may move them.
    std::array<Vertex, 4> corners_;
    Vec3 normal_;
};

} // namespace

float speckle(Vec3 point) {
    return glm::fract(std::sin(glm::dot(point, Vec3{127.1f, 311.7f, 74.7f})) * 4375.85f);
}

void addSeam(Mesh& mesh, const Quad& quad) {
    constexpr float kHeight = 0.28f;
    const Color groove = rgb(0x08090c, 0.68f);
    Panel panel(mesh, quad);
    if (!panel.takesMarks || panel.size.y < kShortestPanel) return;
    // On a panel 0.4 high the groove is 0.008 / 0.4 = 0.02 of it, from 0.28 to 0.30.
    const float top = kHeight + kSeamWidth / panel.size.y;
    panel.draw({{0, kHeight}, {1, kHeight}, {1, top}, {0, top}}, groove, 0);

    if (panel.size.x < 8 * kRivetRadius) return;
    const Vec2 r = kRivetRadius / panel.size;
    const float v = top + 2.2f * r.y;
    const auto rivet = [&](float u) {
        panel.draw({{u - r.x, v}, {u, v - r.y}, {u + r.x, v}, {u, v + r.y}}, groove, 60);
    };
    if (panel.size.x < kShortestPanel) return rivet(0.5f);
    rivet(3 * r.x);
    rivet(1 - 3 * r.x);
}

void addChips(Mesh& mesh, const Quad& quad, float wear) {
    for (int edge = 0; edge < 4; ++edge) {
        // Turns the quad so that each edge in turn is the foot, where v is 0 and the chip begins.
        Panel panel(mesh, {quad[edge], quad[(edge + 1) % 4], quad[(edge + 2) % 4], quad[(edge + 3) % 4]});
        if (!panel.takesMarks || !panel.isPainted() || std::min(panel.size.x, panel.size.y) < 2 * kChipDepth) return;
        if (panel.luck(1) > wear * kChippedShare) continue;
        // Start and length each stay within 0.5, so a chip never runs past the edge's end.
        const float start = 0.5f * panel.luck(2), length = 0.2f + 0.3f * panel.luck(3);
        const float depth = kChipDepth * (0.3f + 0.7f * panel.luck(4)) / panel.size.y;
        const Color metal = panel.luck(5) < 0.5f ? rgb(0xb8bcc2, 0.85f) : rgb(0x3a2a22, 0.8f);
        panel.draw(
            {{start, 0}, {start + length, 0}, {start + length * 0.7f, depth * 0.5f}, {start + length * 0.2f, depth}},
            metal, 90);
    }
}

} // namespace ib::art
