// Corrects objects that were laid out for one screen shape on a screen of another.
#pragma once

#include "platform/core/object.h"
#include "platform/core/per_run.h"

namespace ib {

class Camera;

class UIResolutionSet : public Component {
public:
    enum class TransformProperty { POSITION, ROTATION, SCALE };
    enum class Direction { X, Y, Z, XY, YZ, XZ, XYZ };

    struct ObjectCustom {
        Ref<Object> MainObject;
        TransformProperty transformPropery = TransformProperty::POSITION;
        Direction direction = Direction::X;
        /// The chosen axes are multiplied by `Multiplier - Multiply`.
        float Multiply = 0;
    };

    /// The screen's aspect over the design's, as last measured; 0 before that.
    static inline float& Multiplier = perRun(0.f);
    static inline bool& isDefaultResolution = perRun(false);

    /// Orthographic; null for the main camera.
    Ref<Camera> UICamera;
    Vec2 DefaultRes{1280, 720};
    std::vector<ObjectCustom> UIObjects;

    static float newPosX(float x) { return Multiplier * x; }
    static float newScaleValue(float scale) { return Multiplier * scale; }

private:
    void created() override;
};

/// Applies the multiplier to its own object's x, and perhaps to its scale.
class adjustToScreen : public Component {
public:
    bool ShouldScale = false; ///< The width alone.
    bool scalexy = false;

private:
    void firstFrame() override;
};

} // namespace ib
