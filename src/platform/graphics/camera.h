// Cameras, and the light they see by.
#pragma once

#include "platform/graphics/picture.h"

namespace ib {

/// The light of one stage. Directions point towards the light, in world space.
struct LightRig {
    struct Light {
        Vec3 direction{0, 1, 0};
        Color color = kWhite;
        float intensity = 1;
    };

    Light key{{-0.45f, 0.8f, -0.55f}, rgb(0xffe9d0), 2.4f};
    Light rimLeft{{-0.8f, 0.35f, 0.6f}, rgb(0x6cc8ff), 1.6f};
    Light rimRight{{0.8f, 0.35f, 0.6f}, rgb(0x8fa8ff), 1.6f};
    /// The gradient that lights the shadows and that glossy surfaces mirror.
    Color sky = rgb(0x8fa6c8);
    Color horizon = rgb(0x4a5468);
    Color ground = rgb(0x1c1d22);
    Color fog = rgb(0x0d1117);
    float fogStart = 10;
    float fogEnd = 60;
    float exposure = 1;
};

class Lighting : public Component {
public:
    explicit Lighting(const LightRig& lights = {}) : rig(lights) {}
    LightRig rig;
};

/// Looks along its object's +z. Cameras with a target draw first, then the others by `order`, then the canvases.
class Camera : public Component {
public:
    /// The active screen camera marked `isMain`.
    static Camera* main();

    bool isMain = false;
    int order = 0;
    LayerMask cullingMask = kWorldLayer;
    float fieldOfView = 60; ///< Vertical.
    float nearClip = 0.1f;
    float farClip = 200;
    bool orthographic = false;
    float orthographicSize = 5; ///< Half the view's height.
    /// None draws over what earlier cameras drew. A target may be cleared to transparent.
    std::optional<Color> background = rgb(0x0d1117);
    /// A cameraPicture to draw into each frame, in place of the screen.
    PicturePtr target;
    /// Null takes the nearest Lighting above the camera, or else the scene's first.
    Ref<Lighting> lighting;

    Vec2 pixelSize() const;
    float aspect() const;
    Mat4 view() const;
    Mat4 projection(float aspectRatio) const;

    /// Screen points are pixels from the top left.
    Ray rayThrough(Vec2 screenPoint) const;
    /// None for a point behind the camera.
    std::optional<Vec2> toScreen(Vec3 worldPoint) const;
};

} // namespace ib
