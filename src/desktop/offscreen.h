// Offscreen: the game's renderer with no display, for screenshots, contact sheets and measurements; or with a window
// of the display beside it, to see what the game's window shows.
#pragma once

#include "desktop/quality.h"
#include "desktop/submitted.h"
#include "platform/graphics/picture.h"

#include <optional>

namespace ib {

/// Where frames end up besides pictures.
enum class Showing {
    Nowhere,
    /// A window of the application's screen size on the display, drawn into as the game's window is.
    InWindow,
};

/// One in a process at a time. It is made and used while an Engine exists, and may outlive it.
class Offscreen {
public:
    /// Throws when the machine has no OpenGL ES 3, or a window is asked for and there is no display. No quality
    /// takes what the game's window would.
    explicit Offscreen(std::optional<Quality> quality = Quality::Best, Showing showing = Showing::Nowhere);
    ~Offscreen();

    /// The present frame, cameras and canvases, at the application's screen size.
    std::shared_ptr<Picture> drawWorld();
    /// The same, waiting until it is drawn but leaving the pixels where they are.
    void drawWorldUnread();
    /// Frame after frame as the game's window draws them, for measuring: each frame is finished only when the next
    /// is about to draw into the screen, so that its last passes run while the next is prepared. With a window,
    /// into the window, which shows each frame then.
    void drawNextFrame();
    /// With a window: the present frame drawn into it, read back from it, and shown.
    std::shared_ptr<Picture> drawWorldInWindow();
    /// As the game's window does, for measuring; shots and sheets draw every still at once.
    void limitPaintingPerFrame(std::optional<double> milliseconds);
    /// See Renderer::viewShare: with a window, it follows how long drawNextFrame's frames take.
    double viewShare() const;
    /// What the last drawWorld or drawWorldUnread submitted.
    const FrameCounts& lastFrame() const;
    /// The pixels of any picture: painted, staged, or a camera's target as last drawn.
    std::shared_ptr<Picture> develop(const PicturePtr& picture);
    /// A stage with a Camera, seen once.
    std::shared_ptr<Picture> drawStill(int width, int height, Blueprint stage) {
        return develop(stagedPicture(width, height, std::move(stage)));
    }

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace ib
