#include "desktop/gpu_copies.h"

#include "platform/core/fault.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <span>

namespace ib {
namespace {

std::vector<std::uint8_t> premultiplied(std::span<const std::uint8_t> straight) {
    std::vector<std::uint8_t> pixels(straight.begin(), straight.end());
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == 255) continue;
        for (std::size_t channel = i; channel < i + 3; ++channel)
            pixels[channel] = (pixels[channel] * alpha + 127) / 255;
    }
    return pixels;
}

// Channels closer than this read as grey: a tint too faint to see is not worth two more bytes a pixel.
constexpr int kGreyTolerance = 6;

/// Premultiplied pixels in as few channels as show them.
struct Packed {
    gl::Channels channels = gl::Channels::Colour;
    std::vector<std::uint8_t> pixels;
};

/// A picture without colour goes up in one or two channels: a quarter or half the memory, and a software rasterizer
/// reads it a little faster. `pixels` are premultiplied.
Packed packed(std::vector<std::uint8_t> pixels) {
    bool opaque = true, light = true;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const auto [low, high] = std::minmax({pixels[i], pixels[i + 1], pixels[i + 2]});
        if (high - low > kGreyTolerance) return {gl::Channels::Colour, std::move(pixels)};
        opaque = opaque && pixels[i + 3] == 255;
        // White light premultiplied by its strength: alpha is the grey itself.
        light = light && std::max(std::abs(pixels[i + 3] - high), std::abs(pixels[i + 3] - low)) <= 1;
    }
    const bool withAlpha = !opaque && !light;
    Packed grey{opaque ? gl::Channels::Grey : light ? gl::Channels::Light : gl::Channels::GreyAndAlpha, {}};
    grey.pixels.reserve(pixels.size() / (withAlpha ? 2 : 4));
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        grey.pixels.push_back(std::uint8_t((pixels[i] + pixels[i + 1] + pixels[i + 2] + 1) / 3));
        if (withAlpha) grey.pixels.push_back(pixels[i + 3]);
    }
    return grey;
}

/// A picture that changes keeps all four channels, since its changed rows go up as they are.
void upload(const gl::Texture& texture, const Picture& picture, bool repeats, bool changes) {
    const Packed shown =
        changes ? Packed{gl::Channels::Colour, premultiplied(picture.pixels)} : packed(premultiplied(picture.pixels));
    gl::fillTexture(texture, {picture.width, picture.height}, shown.pixels.data(), repeats, shown.channels);
}

/// Takes again only the rows of `picture` that differ from `taken`, what went up before, and keeps them there.
void uploadChangedRows(const gl::Texture& texture, const Picture& picture, std::vector<std::uint8_t>& taken) {
    const std::size_t row = std::size_t(picture.width) * 4;
    const auto differs = [&](int y) {
        return std::memcmp(&picture.pixels[std::size_t(y) * row], &taken[std::size_t(y) * row], row) != 0;
    };
    int first = 0, last = picture.height - 1;
    while (first <= last && !differs(first)) ++first;
    while (last > first && !differs(last)) --last;
    if (first > last) return;
    const std::span changed(picture.pixels.begin() + std::ptrdiff_t(first * row), std::size_t(last - first + 1) * row);
    gl::fillRows(texture, picture.width, first, last - first + 1, premultiplied(changed).data());
    std::ranges::copy(changed, taken.begin() + std::ptrdiff_t(first * row));
}

} // namespace

Bounds Bounds::of(const Mesh& mesh) {
    if (mesh.vertices.empty()) return {};
    Vec3 low = mesh.vertices.front().position, high = low;
    for (const Vertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {(low + high) / 2.f, (high - low) / 2.f};
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    const glm::mat3 reach{glm::abs(Vec3{matrix[0]}), glm::abs(Vec3{matrix[1]}), glm::abs(Vec3{matrix[2]})};
    return {matrix * Vec4{centre, 1}, reach * halfSize};
}

MeshGeometry::MeshGeometry() {
    addAttribute(3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    addAttribute(3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    addAttribute(2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    addAttribute(4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    addAttribute(4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, finish));
}

template <class Source, class Copy>
Copy& GpuCopies::Table<Source, Copy>::operator[](const std::shared_ptr<const Source>& source) {
    // A new source may have taken a dead one's address.
    const auto found = entries.find(source.get());
    if (found != entries.end()) {
        if (!found->second.source.expired()) return found->second.copy;
        entries.erase(found);
    }
    Entry& added = entries[source.get()];
    added.source = source;
    return added.copy;
}

template <class Source, class Copy>
void GpuCopies::Table<Source, Copy>::dropUnused() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
}

const MeshCopy& GpuCopies::mesh(const MeshPtr& source) {
    MeshCopy& copy = meshes_[source];
    if (copy.indexCount != source->indices.size()) {
        copy.geometry.upload(source->vertices, source->indices, GL_STATIC_DRAW);
        copy.indexCount = source->indices.size();
        copy.bounds = Bounds::of(*source);
    }
    return copy;
}

const MeshCopy& GpuCopies::meshWithOutline(const MeshPtr& source) {
    // A fortieth of a robot's height, well within the blur of the shadow mask; it drops about a third of its triangles.
    constexpr float kOutlineCell = 0.06f;
    mesh(source);
    MeshCopy& copy = meshes_[source];
    if (!copy.outline) copy.outline = coarsened(*source, kOutlineCell);
    return copy;
}

bool GpuCopies::mayPaint() const {
    return stageDepth_ > 0 || !paintingPerFrame_ || paintedThisFrame_ == 0 || paintedThisFrame_ < *paintingPerFrame_;
}

void GpuCopies::paint(const std::function<void()>& job) {
    const bool counts = stageDepth_ == 0;
    const auto start = std::chrono::steady_clock::now();
    ++stageDepth_;
    guarded(job);
    --stageDepth_;
    // At least a little, so that the first job of a frame always counts as one.
    if (counts)
        paintedThisFrame_ +=
            std::max(1e-3, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

GLuint GpuCopies::transparent() {
    if (!transparent_) {
        constexpr std::uint8_t kNothing[4]{};
        gl::fillTexture(transparent_.emplace(), {1, 1}, kNothing);
    }
    return *transparent_;
}

GLuint GpuCopies::texture(const PicturePtr& source) {
    PictureCopy& copy = pictures_[source];
    if (copy.drawn && !copy.waitingStage) return copy.drawn->texture();
    if (copy.uploaded && copy.revision == source->revision) return *copy.uploaded;
    // A page of glyphs grows a letter at a time: only the rows with new ones go up again.
    if (copy.uploaded && !copy.taken.empty() && copy.taken.size() == source->pixels.size()) {
        uploadChangedRows(*copy.uploaded, *source, copy.taken);
        copy.revision = source->revision;
        return *copy.uploaded;
    }

    PicturePtr painted = std::exchange(copy.waitingStage, nullptr);
    if (!painted) {
        painted = source;
        if (source->pixels.empty() && source->painter) {
            if (!mayPaint()) return copy.uploaded ? *copy.uploaded : transparent();
            paint([&] { painted = source->painter(); });
        }
    }
    if (painted && !painted->pixels.empty()) {
        copy.revision = source->revision;
        upload(copy.uploaded.emplace(), *painted, source->repeats || painted->repeats, painted->revision != 0);
        // A picture that changes is a sheet of glyphs, which are shown at their true size.
        if (painted->revision == 0) gl::buildMipmaps(*copy.uploaded, blendsMipmaps_);
        if (painted == source && source->revision != 0) copy.taken = source->pixels;
        return *copy.uploaded;
    }

    // Anything else starts out transparent.
    const gl::TextureTarget& drawn = target(source);
    if (painted && painted->stage) {
        if (!mayPaint()) {
            pictures_[source].waitingStage = painted;
            return drawn.texture();
        }
        paint([&] {
            drawStage_(painted->stage, drawn.destination());
            gl::buildMipmaps(drawn.texture(), blendsMipmaps_);
        });
    }
    return drawn.texture();
}

const gl::TextureTarget& GpuCopies::target(const PicturePtr& source) {
    PictureCopy& copy = pictures_[source];
    return copy.drawn ? *copy.drawn : copy.drawn.emplace(glm::max(gl::Size{source->width, source->height}, 1));
}

void GpuCopies::dropUnused() {
    meshes_.dropUnused();
    pictures_.dropUnused();
}

} // namespace ib
