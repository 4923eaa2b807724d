// SurfacePass: draws one view's items, each with the cheapest shader that shows its material.
#pragma once

#include "desktop/shadow_pass.h"

namespace ib {

class SurfacePass {
public:
    void draw(const View& view, const gl::SceneTarget& target, bool topRowFirst);

private:
    struct Variant {
        Shading shading;
        bool textured;
        bool shadowed;
        bool fogged;

        auto operator<=>(const Variant&) const = default;
    };

    gl::Program& program(const Variant& variant);
    void drawItem(const View::Item& item, bool hasShadows, bool topRowFirst);

    ShadowPass shadows_;
    std::map<Variant, gl::Program> programs_;
    gl::Buffer viewBlock_;
    MeshGeometry transient_;
};

} // namespace ib
