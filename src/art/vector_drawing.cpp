/*
 * Turns the text of a drawing into a picture. paintDrawing gives each step to a new StepReader,
 * which reads the words in order into paths of points and then applies mirror, repeat and turn.
 * Curves and arcs become short straight segments on the way. Raster scales the paths to pixels,
 * finds each pixel's coverage from its distance to them and lays the step over those before.
 * Colours stay multiplied by alpha until picture() divides it out.
 */
#include "art/vector_drawing.h"

#include "art/asset_file.h"
#include "platform/core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ib::art {
namespace {

constexpr float kGrid = 24;
constexpr int kCurveSteps = 12;
constexpr float kArcStepDegrees = 9;

using Path = std::vector<Vec2>;

struct Step {
    std::vector<Path> paths;
    bool stroked = false;
    float reach = 0; ///< How far the paint spreads from the paths.
    bool cuts = false;
    std::vector<Color> colors;
};

// Clockwise from the top, as y points down: 0 gives (0, -1) and 90 gives (1, 0).
Vec2 heading(float degrees) {
    return {std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))};
}

Path turned(Path path, float degrees) {
    const Vec2 up = heading(degrees);
    // The matrix turns clockwise about the grid's centre: at 90 degrees (12, 2) is (0, -10) from
    // the centre, becomes (10, 0) and lands on (22, 12).
    for (Vec2& point : path) point = glm::mat2{Vec2{-up.y, up.x}, -up} * (point - kGrid / 2) + kGrid / 2;
    return path;
}

class StepReader {
public:
    StepReader(const std::string& name, std::string_view text) : name_(name), words_(split(text, ' ')) {
        // Doubled spaces would leave empty words, and readWord takes the front() of a word.
        std::erase(words_, "");
    }

    Step read() {
        while (next_ < words_.size()) readWord(words_[next_++]);
        // Mirror, repeat and turn may stand after the shapes, so they are applied only once all
        // words are read.
        const std::vector<Path> drawn = std::exchange(step_.paths, {});
        for (Path path : drawn) {
            for (int side = 0; side < (mirrored_ ? 2 : 1); ++side) {
                for (int copy = 0; copy < copies_; ++copy) {
                    // With "repeat 3 turn 10" the copies stand at 10, 130 and 250 degrees.
                    step_.paths.push_back(turned(path, turn_ + 360.f * float(copy) / float(copies_)));
                }
                // Mirrors the path for the second side, 3 becoming 21. This comes before the turn,
                // so the shape and its image turn together.
                for (Vec2& point : path) point.x = kGrid - point.x;
            }
        }
        return step_;
    }

private:
    [[noreturn]] void fail(const std::string& problem) const { throw AssetError(name_ + ": " + problem); }

    bool hasNumber() const { return next_ < words_.size() && parseFloat(words_[next_]); }
    float number() {
        // There is a word before next_, since numbers are only read on behalf of a word already
        // taken.
        if (!hasNumber()) fail("a number is missing after \"" + words_[next_ - 1] + '"');
        return *parseFloat(words_[next_++]);
    }
    // Braces evaluate from left to right, so x is read before y; the arguments of a call have no
    // such order. The Arc and curve lists below depend on this too.
    Vec2 point() { return Vec2{number(), number()}; }

    Path& path() { return step_.paths.empty() ? step_.paths.emplace_back() : step_.paths.back(); }
    Path& startedPath() {
        if (path().empty()) fail("a path has to start with M");
        return path();
    }

    void readWord(const std::string& word) {
        if (word.size() == 1) return readShape(word.front());
        if (word.front() == '#') return readColor(word);
        if (word == "line") {
            step_.stroked = true;
            // The width lies half on each side of the path. `grow` sets the same field, so the
            // later of the two counts.
            step_.reach = number() / 2;
        } else if (word == "grow") {
            step_.reach = number();
        } else if (word == "cut") {
            step_.cuts = true;
        } else if (word == "mirror") {
            mirrored_ = true;
        } else if (word == "repeat") {
            // At least 1, as read() divides the full circle by it.
            copies_ = std::clamp(int(number()), 1, 64);
        } else if (word == "turn") {
            turn_ = number();
        } else {
            fail("unknown word \"" + word + '"');
        }
    }

    void readColor(const std::string& word) {
        std::uint32_t hex = 0;
        const char* end = word.data() + word.size();
        // from_chars stops at the first character that is no hex digit, so stopping short of the
        // end means a bad one.
        if ((word.size() != 7 && word.size() != 9) || std::from_chars(word.data() + 1, end, hex, 16).ptr != end) {
            fail("\"" + word + "\" is no colour");
        }
        // With eight digits the last two are alpha: #ff000080 is red at 128 / 255, about 0.5.
        step_.colors.push_back(word.size() == 7 ? rgb(hex) : rgb(hex >> 8, float(hex & 255) / 255));
    }

    void readShape(char letter) {
        // These letters begin a path of their own. The others go on with the current one, so an
        // arc after a point is joined to it by a straight line.
        if (contains("MORS", {&letter, 1})) step_.paths.emplace_back();
        switch (letter) {
        case 'M':
        case 'L':
            while (hasNumber()) path().push_back(point());
            return;
        case 'C':
            while (hasNumber()) addCurve({startedPath().back(), point(), point(), point()});
            return;
        case 'A': return addArc({point(), number(), number(), number()});
        case 'O': return addArc({point(), number(), 0, 360});
        case 'R': return addRectangle();
        case 'S': return addStar();
        case 'Z': return close();
        default: fail(std::string("unknown shape ") + letter);
        }
    }

    struct Arc {
        Vec2 centre;
        float radius, from, to;
    };

    // Repeats the first point so that a stroke runs back to it; fills are closed by Raster::paint
    // anyway.
    void close() { path().push_back(Vec2(startedPath().front())); }

    void addCurve(const std::array<Vec2, 4>& p) {
        // Starts at 1 because p[0] is already the path's last point.
        for (int i = 1; i <= kCurveSteps; ++i) {
            const float t = float(i) / kCurveSteps;
            const float s = 1 - t;
            path().push_back(s * s * s * p[0] + 3 * s * s * t * p[1] + 3 * s * t * t * p[2] + t * t * t * p[3]);
        }
    }

    void addArc(const Arc& arc) {
        // A circle takes 360 / 9 = 40 steps and a quarter 10; a sliver still takes one, which
        // keeps the division below valid.
        const int steps = std::clamp(int(std::abs(arc.to - arc.from) / kArcStepDegrees), 1, 80);
        for (int i = 0; i <= steps; ++i) {
            path().push_back(arc.centre + arc.radius * heading(glm::mix(arc.from, arc.to, float(i) / float(steps))));
        }
    }

    void addRectangle() {
        const Vec2 corner = point();
        const Vec2 size = point();
        const float radius = number();
        for (const float from : {0.f, 90.f, 180.f, 270.f}) {
            // The corner that the quarter arc rounds: from 0 it is heading(45), whose signs are
            // (1, -1), the top right. The arcs share one path, so the straight sides appear
            // between them.
            const Vec2 side = glm::sign(heading(from + 45));
            addArc({corner + size / 2.f + side * (size / 2.f - radius), radius, from, from + 90});
        }
        close();
    }

    void addStar() {
        const Vec2 centre = point();
        const float radii[] = {number(), number()};
        const int corners = 2 * std::clamp(int(number()), 2, 64);
        // Even points lie on the first radius and odd ones on the second; five tips make ten
        // points, 36 degrees apart.
        for (int i = 0; i < corners; ++i) {
            path().push_back(centre + radii[i % 2] * heading(360.f * float(i) / float(corners)));
        }
        close();
    }

    const std::string& name_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
    Step step_;
    bool mirrored_ = false;
    int copies_ = 1;
    float turn_ = 0;
};

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // Where the closest point lies along the segment. The lower bound keeps a segment of no length
    // from dividing by zero.
    const float share = glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6f);
    return glm::distance(point, from + along * glm::clamp(share, 0.f, 1.f));
}

/// Paints steps over one another, in colours multiplied by their alpha.
class Raster {
public:
    explicit Raster(int side) : side_(side), colors_(std::size_t(side) * side) {}

    void paint(const Step& step) {
        // Shared by all paths of the step and filled by maximum, so overlapping shapes in a
        // translucent colour do not darken each other.
        std::vector<float> coverage(colors_.size());
        float top = float(side_);
        float bottom = 0;
        for (Path path : step.paths) {
            for (Vec2& point : path) {
                point *= float(side_) / kGrid;
                top = std::min(top, point.y);
                bottom = std::max(bottom, point.y);
            }
            // Closes the outline for filling. A lone point becomes a segment of no length, which
            // `grow` widens into a dot.
            if (!step.stroked && !path.empty()) path.push_back(Vec2(path.front()));
            cover(path, step, coverage);
        }
        for (std::size_t i = 0; i < colors_.size(); ++i) {
            if (coverage[i] <= 0) continue;
            const std::size_t row = i / side_;
            // The gradient spans the points of the paths; paint that spreads beyond them takes the
            // end colours.
            const float down = glm::clamp((float(row) - top) / std::max(bottom - top, 1.f), 0.f, 1.f);
            const Color color = step.colors.empty() ? kWhite : glm::mix(step.colors.front(), step.colors.back(), down);
            const float alpha = color.a * coverage[i];
            // What is there fades by alpha, and the new colour is added multiplied by it. A cut
            // adds nothing, so it only fades, and a translucent colour makes it erase in part.
            colors_[i] = colors_[i] * (1 - alpha) + (step.cuts ? Color{0} : withAlpha(color, 1) * alpha);
        }
    }

    PicturePtr picture() const {
        auto picture = blankPicture(side_, side_);
        for (std::size_t i = 0; i < colors_.size(); ++i) {
            if (colors_[i].a <= 0) continue;
            const Color straight = withAlpha(colors_[i] / colors_[i].a, colors_[i].a);
            for (int c = 0; c < 4; ++c)
                picture->pixels[4 * i + c] = std::uint8_t(std::lround(std::min(straight[c], 1.f) * 255));
        }
        return picture;
    }

private:
    /// A pixel's coverage follows from its distance to the path, which is worked out only near each segment.
    void cover(const Path& path, const Step& step, std::vector<float>& coverage) const {
        const float reach = step.reach * float(side_) / kGrid;
        // Pixels never reached below keep this distance, which works out as no coverage outside
        // the path and full coverage inside.
        const float far = reach + 1;
        std::vector<float> distances(coverage.size(), far);
        std::vector<char> crossings(coverage.size());
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Vec2 from = path[i - 1];
            const Vec2 to = path[i];
            const glm::ivec2 low = glm::max(glm::ivec2(glm::min(from, to) - far), 0);
            const glm::ivec2 high = glm::min(glm::ivec2(glm::max(from, to) + far), side_ - 1);
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) {
                    float& distance = distances[y * side_ + x];
                    distance = std::min(distance, distanceToSegment(Vec2(x, y) + 0.5f, from, to));
                }
                const float middle = float(y) + 0.5f;
                // Counts a segment only if its ends lie on different sides of the row's middle. A
                // corner exactly on the middle is so counted rightly, and level segments never
                // reach the division. Strokes have no inside.
                if (step.stroked || (from.y <= middle) == (to.y <= middle)) continue;
                const float crossing = glm::mix(from.x, to.x, (middle - from.y) / (to.y - from.y));
                // The first pixel whose centre is not left of the crossing: 3.2 gives pixel 3,
                // centred at 3.5. Crossings left of the picture still count, at pixel 0.
                const int firstAfter = std::max(0, int(std::ceil(crossing - 0.5f)));
                if (firstAfter < side_) crossings[y * side_ + firstAfter] ^= 1;
            }
        }
        for (int y = 0; y < side_; ++y) {
            bool inside = false;
            for (int i = y * side_; i < (y + 1) * side_; ++i) {
                // Each crossing flips inside and outside along the row. Paths are covered one at a
                // time, so a path within another makes no hole.
                inside ^= crossings[i];
                const float depth = reach + (inside ? distances[i] : -distances[i]);
                // The edge fades over one pixel: a centre right on it is half covered.
                coverage[i] = std::max(coverage[i], std::min(depth + 0.5f, 1.f));
            }
        }
    }

    int side_;
    std::vector<Color> colors_;
};

} // namespace

PicturePtr paintDrawing(const std::string& name, std::string_view drawing, int pixels) {
    Raster raster(pixels);
    for (const std::string& step : split(drawing, ';')) raster.paint(StepReader(name, step).read());
    return raster.picture();
}

} // namespace ib::art
