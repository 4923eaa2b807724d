// The GPU's copies of meshes and pictures. Each is made when first asked for and lives as long as its source.
#pragma once

#include "desktop/gl.h"
#include "desktop/quality.h"
#include "platform/graphics/mesh.h"

#include <unordered_map>

namespace ib {

struct Bounds {
    Vec3 centre{};
    Vec3 halfSize{};

    static Bounds of(const Mesh& mesh);
    /// The upright box around this one once it is transformed.
    Bounds transformed(const Mat4& matrix) const;
};

struct MeshGeometry : gl::Geometry {
    MeshGeometry();
};

struct MeshCopy {
    MeshGeometry geometry;
    std::size_t indexCount = 0;
    Bounds bounds;
    /// The shape alone, coarsened, for the shadow mask; made when the mesh first casts a shadow.
    std::optional<Mesh> outline;
};

class GpuCopies {
public:
    using StageDrawer = std::function<void(const Blueprint&, const gl::Destination&)>;

    GpuCopies(Quality quality, StageDrawer drawStage)
        : blendsMipmaps_(quality == Quality::Best), drawStage_(std::move(drawStage)) {}

    const MeshCopy& mesh(const MeshPtr& source);
    /// The same, with its outline made.
    const MeshCopy& meshWithOutline(const MeshPtr& source);
    /// Premultiplied by alpha. It may draw a stage, so no pass may be under way. A stage beyond the frame's
    /// allowance stays transparent until a later frame draws it.
    GLuint texture(const PicturePtr& source);
    /// Where a camera draws its target picture.
    const gl::TextureTarget& target(const PicturePtr& source);

    void dropUnused();

    /// How long a frame may spend painting pictures and drawing stages, besides the stills inside a stage; none means
    /// no limit. The first always gets done. A page that shows many icons and portraits at once then fills in over a
    /// few frames instead of stalling one; what waits is transparent meanwhile.
    void limitPaintingPerFrame(std::optional<double> milliseconds) { paintingPerFrame_ = milliseconds; }
    void beginFrame() { paintedThisFrame_ = 0; }

private:
    struct PictureCopy {
        std::optional<gl::Texture> uploaded;
        unsigned revision = 0;
        /// For a picture that changes, the pixels last taken.
        std::vector<std::uint8_t> taken;
        std::optional<gl::TextureTarget> drawn;
        /// A painted stage that waits for a frame with room for it.
        PicturePtr waitingStage;
    };

    template <class Source, class Copy>
    struct Table {
        struct Entry {
            std::weak_ptr<const Source> source;
            Copy copy;
        };
        std::unordered_map<const Source*, Entry> entries;

        Copy& operator[](const std::shared_ptr<const Source>& source);
        void dropUnused();
    };

    bool blendsMipmaps_;
    StageDrawer drawStage_;
    /// Whether this frame's painting may start another job.
    bool mayPaint() const;
    /// Runs a painting job, timed against the frame's allowance unless it is part of a stage.
    void paint(const std::function<void()>& job);
    GLuint transparent();

    std::optional<double> paintingPerFrame_;
    double paintedThisFrame_ = 0;
    /// Pictures painted inside a stage are part of it, and never wait.
    int stageDepth_ = 0;
    std::optional<gl::Texture> transparent_;
    Table<Mesh, MeshCopy> meshes_;
    Table<Picture, PictureCopy> pictures_;
};

} // namespace ib
