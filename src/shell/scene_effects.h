// Small visual effects that a scene puts on its objects.
#pragma once

#include "platform/core/object.h"
#include "platform/core/random.h"

namespace ib {

class MeshView;

/// A model's parts pop in one after another.
class Attachbody : public Component {
    void firstFrame() override;
};

/// A strip of three segments that scrolls, and wraps when it runs towards +x.
class LoopingPath : public Component {
public:
    float speed = 0.05f; ///< Towards -x, each frame.
    Ref<Object> path2, path3;

private:
    void update() override;
};

/// One slow turn about z.
class Rotate : public Component {
    void firstFrame() override;
    void RotateAmount(float roll);

    Vec3 angles_{};
};

class fanRotate : public Component {
public:
    explicit fanRotate(Vec3 degreesPerSecond = {}) : rotationSpeed(degreesPerSecond) {}

    Vec3 rotationSpeed;

private:
    void update() override;
};

class Rotateobj : public fanRotate {
public:
    Rotateobj() : fanRotate({0, 0, 200}) {}
};

class ButtonEffect : public Component {
public:
    void OnButtonClicks();
};

/// Beside a collider: it sinks and greys under a finger.
class ClickButtonEffect : public Component {
    void created() override;
    void press();
    void release();

    Vec3 orgScale{1};
};

/// A material that drifts between the colours of a palette.
class BgColorChanger : public Component {
public:
    float Speed = 0.5f;
    Ref<MeshView> MatToChange;
    std::vector<Color> Colors;

    /// When it picks another colour at the latest.
    double changesBy() const { return timeToChange; }

private:
    void firstFrame() override { chooseTarget(); }
    void update() override;
    void chooseTarget();

    Random random_{1};
    Color currentTarget{};
    double timeToChange = 0;
};

/// Keeps flat objects facing the main camera.
class LookAtCam : public Component {
public:
    ObjectRefs objects;

private:
    void update() override;
};

/// A body and its head follow the gyroscope.
class HeadTracking : public Component {
public:
    Ref<Object> player, head;

private:
    void firstFrame() override;
    void update() override;

    Vec3 initialOrientation{};
};

/// A camera flash on the space key.
class Snapshotcontroller : public Component {
public:
    /// Carries a TintFader.
    Ref<Object> Flashonscreenobj;

    void Showflashnow();

private:
    void update() override;
};

} // namespace ib
