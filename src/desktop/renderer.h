// Renderer: draws the world's cameras and canvases with the current OpenGL ES context.
#pragma once

#include "desktop/canvas_pass.h"
#include "desktop/filter_pass.h"
#include "desktop/surface_pass.h"
#include "desktop/view_share.h"

namespace ib {

/// How long, in milliseconds, the game's window spends in one frame on painting icons and drawing portraits, cups
/// and other stills that it shows for the first time.
inline constexpr double kPaintingPerFrame = 12;

class Renderer {
public:
    /// None takes what suits the device.
    explicit Renderer(std::optional<Quality> quality = std::nullopt);

    /// See GpuCopies::limitPaintingPerFrame.
    void limitPaintingPerFrame(std::optional<double> milliseconds) { copies_.limitPaintingPerFrame(milliseconds); }

    /// `showLastFrame`, where given, is called once, just before this frame first draws into `screen`: the last
    /// moment to show the frame before, whose final passes have then run while this one was being prepared.
    void drawWorld(const gl::Destination& screen, const std::function<void()>& showLastFrame = {});
    /// How long the last frame's work took, and the display's period, in seconds. On a software renderer that
    /// falls behind, the 3D views are then drawn smaller, as far as the setting "smallestViewShare" lets them.
    void frameTook(double seconds, double period);
    /// Of the screen's width and height, 0 to 1, that the 3D views are drawn at now, before any cap of the quality.
    double viewShare() const { return viewShare_.share(); }
    /// What the last drawWorld submitted.
    const FrameCounts& lastFrame() const { return lastFrame_; }
    /// One picture, stretched over the destination.
    void drawPicture(const PicturePtr& picture, const gl::Destination& destination);

private:
    struct Scratch {
        std::optional<gl::SceneTarget> target;
        /// The views smoothed at their own size, to be stretched over a larger screen.
        std::optional<gl::TextureTarget> smoothed;
        bool used = false;
    };

    void drawStage(const Blueprint& stage, const gl::Destination& destination);
    /// The cameras with a target into it, then the others into `screen`, over `backdrop`.
    void drawScenery(const Scenery& scenery, const gl::Destination& screen, Color backdrop, Quality quality);
    void drawCameras(const Scenery& scenery, const std::vector<const Camera*>& cameras,
                     const gl::Destination& destination, Color backdrop, Quality quality);
    Scratch& scratchFor(gl::Size size, bool multisampled);
    /// Shows the last frame, once, if `destination` is this frame's screen.
    void aboutToDrawInto(const gl::Destination& destination);
    void dropUnused();

    Quality quality_;
    ViewShare viewShare_;
    FrameCounts lastFrame_;
    GpuCopies copies_;
    SurfacePass surfaces_;
    FilterPass copy_{"copy"};
    FilterPass smoothEdges_{"smooth_edges"};
    CanvasPass canvases_;
    DrawList drawList_;
    const gl::Destination* screen_ = nullptr;
    std::function<void()> showLastFrame_;
    /// By width, height and multisampling; kept while each frame uses them.
    std::map<std::tuple<int, int, bool>, Scratch> scratch_;
};

} // namespace ib
