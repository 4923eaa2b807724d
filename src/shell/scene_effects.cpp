/*
 * Small effects that move, turn, tint or fade objects of a scene. Some hand the work to tweens at
 * the first frame or on a message, and the others take a step in each update. They do not call one
 * another, and several capture a starting value first, which later steps return to or measure
 * from.
 */
#include "shell/scene_effects.h"

#include "platform/core/clocks.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh.h"
#include "platform/motion/tween.h"
#include "platform/ui/collider.h"
#include "shell/object_helpers.h"

#include <set>

namespace ib {

void Attachbody::firstFrame() {
    constexpr float kSecondsApart = 0.035f;
    // Every mesh takes a step, so a part with several holds back the parts after it. The part itself fades once, on
    // its first mesh's step: a second fade would take its transparency for the colour to come back to.
    std::set<const Object*> faded;
    float delay = 0;
    for (MeshView* view : object().allBelow<MeshView>()) {
        Object& part = view->object();
        // An inactive part takes no step, so it leaves no gap in the sequence.
        if (!part.isActive()) continue;
        // With no duration, the part appears in one go when its delay is over. If the first part
        // has two meshes and the second has one, they appear at 0 and 0.07 s.
        if (faded.insert(&part).second) tween::fadeFrom(part, 0, {.time = 0, .delay = delay});
        delay += kSecondsApart;
    }
}

void LoopingPath::update() {
    constexpr float kEndX = 1122, kStartX = -300;
    // The step below does not depend on the clock, so a paused game has to be caught here.
    if (frameClock().timeScale == 0) return;
    for (Object* segment : {&object(), &*path2, &*path3}) {
        // The speed is subtracted, so a negative one moves the segments right, towards kEndX: -2
        // adds 2 to x. Only that direction ever wraps round.
        Vec3 place = segment->position() - Vec3{speed, 0, 0};
        if (place.x > kEndX) place.x = kStartX;
        segment->setPosition(place);
    }
}

void Rotate::firstFrame() {
    angles_ = toEuler(object().rotation());
    // One turn in 15 s is 24 degrees a second. Only the roll is animated; x and y keep the angles
    // read above, so any other turn given to the object meanwhile is overwritten.
    tween::value(object(), angles_.z, angles_.z - 360, {.time = 15, .ease = Ease::Linear},
                 whileAlive(&Rotate::RotateAmount));
}

void Rotate::RotateAmount(float roll) {
    object().setRotation(fromEuler({angles_.x, angles_.y, roll}));
}

void fanRotate::update() {
    object().rotate(rotationSpeed * frameClock().delta());
}

void ButtonEffect::OnButtonClicks() {
    tween::punchScale(object(), {0.2f, 0.2f, 0}, {.time = 0.3f});
}

void ClickButtonEffect::created() {
    // Taken before any press can change the scale; press and release both return to it.
    orgScale = object().localScale;
    onMessage(kPointerDownMessage, &ClickButtonEffect::press);
    onMessage(kPointerUpMessage, &ClickButtonEffect::release);
    // Stopping the tweens first also drops a shrink that is still running, whose completion would
    // otherwise start the punch after the click.
    onMessage(kClickMessage, [this] {
        tween::stop(object());
        release();
    });
}

void ClickButtonEffect::press() {
    tween::stop(object());
    // A press may interrupt an earlier tween halfway, so the scale is put back before the new one
    // starts.
    object().localScale = orgScale;
    const auto onCompleteTween = whileAlive([this] {
        tween::punchScale(object(), {0.25f, 0.25f, 0}, {.time = 0.5f, .ease = Ease::OutBack});
    });
    tween::scaleTo(object(), tween::axes(orgScale * 0.9f),
                   {.time = 0.3f, .ease = Ease::OutBack, .onComplete = onCompleteTween});
    tween::colorTo(object(), {0.5f, 0.5f, 0.5f, 1}, {.time = 0.2f});
}

void ClickButtonEffect::release() {
    tween::scaleTo(object(), tween::axes(orgScale), {.time = 0.3f, .ease = Ease::InOutBack});
    // Ends at white, whatever colour the object had before the press.
    tween::colorTo(object(), kWhite, {.time = 0.3f});
}

void BgColorChanger::chooseTarget() {
    currentTarget = random_.pick(Colors);
    // Two, three or four seconds.
    timeToChange = frameClock().time() + random_.integer(2, 5);
}

void BgColorChanger::update() {
    Color& color = MatToChange->material.color;
    // Moves a share of the remaining distance: a frame of 0.1 s at Speed 2 covers a fifth of it.
    // The cap at 1 keeps a long frame from overshooting the target.
    color = glm::mix(color, currentTarget, std::min(frameClock().delta() * Speed, 1.f));
    // Such steps shrink as the target nears and may never quite reach it, hence the tolerance and
    // the time limit.
    if (glm::distance(color, currentTarget) < 1e-5f || frameClock().time() > timeToChange) chooseTarget();
}

void LookAtCam::update() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    // The point looked at is the camera mirrored through the card, so the card faces directly away
    // from the camera. With the card at x = 3 and the camera at x = 1, it is x = 5.
    for (const auto& card : objects) card->lookAt(2.f * card->position() - camera->object().position());
}

void HeadTracking::firstFrame() {
    input().gyroscopeEnabled = true;
    // The reading taken here is the zero point. Its z is stored negated because update adds the z
    // rate: 0.2 is kept as -0.2, and the same rate later sums to 0.
    initialOrientation = input().rotationRate * Vec3{1, 1, -1};
}

void HeadTracking::update() {
    const Vec3 rate = input().rotationRate;
    // Turning sideways moves the player, while pitch and roll move only the head.
    player->rotate({0, initialOrientation.y - rate.y, 0});
    head->rotate({initialOrientation.x - rate.x, 0, initialOrientation.z + rate.z});
}

void Snapshotcontroller::update() {
    if (input().keyDown(Key::Space)) Showflashnow();
}

void Snapshotcontroller::Showflashnow() {
    const Ref fader = Flashonscreenobj->get<TintFader>();
    fader->FadeIn(0.1f, 0, 0, 0.5f);
    // The delay equals the first fade's length, so the fall from 0.5 begins as the rise ends, and
    // the flash lasts 0.2 s.
    fader->FadeIn(0.1f, 0.1f, 0.5f, 0);
}

} // namespace ib
