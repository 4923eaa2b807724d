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
};

class GpuCopies {
public:
    using StageDrawer = std::function<void(const Blueprint&, const gl::Destination&)>;

    GpuCopies(Quality quality, StageDrawer drawStage)
        : blendsMipmaps_(quality == Quality::Best), drawStage_(std::move(drawStage)) {}

    const MeshCopy& mesh(const MeshPtr& source);
    /// Premultiplied by alpha. It may draw a stage, so no pass may be under way.
    GLuint texture(const PicturePtr& source);
    /// Where a camera draws its target picture.
    const gl::TextureTarget& target(const PicturePtr& source);

    void dropUnused();

private:
    struct PictureCopy {
        std::optional<gl::Texture> uploaded;
        unsigned revision = 0;
        std::optional<gl::TextureTarget> drawn;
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
    Table<Mesh, MeshCopy> meshes_;
    Table<Picture, PictureCopy> pictures_;
};

} // namespace ib
