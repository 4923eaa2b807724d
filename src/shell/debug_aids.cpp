/*
 * Small input and event probes that show their result on a model, in a label or in the log.
 * Changetext flips materials on a key press, Tripleclick gathers taps until a pause and then
 * reports them, and the other two echo a message.
 */
#include "shell/debug_aids.h"

#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"

namespace ib {

void Changetext::update() {
    if (!input().keyDown(Key::Space)) return;
    // From the initial count of 0, the first press makes the model matte and opaque, and the
    // second makes it ghostly.
    const bool ghost = count == 1;
    count = ghost ? 0 : 1;
    for (MeshView* view : Obj->allBelow<MeshView>()) {
        view->material.shading = ghost ? Shading::Shell : Shading::Matte;
        view->material.blend = ghost ? Blend::Additive : Blend::Opaque;
    }
}

void Tripleclick::update() {
    for (const Touch& touch : input().touches()) {
        if (touch.finger != 0 || touch.phase != Touch::Phase::Ended) continue;
        ++clicks_;
        // Each lift of the first finger pushes the report back, so it comes ClickDelay after the
        // last tap of a series.
        restartTimer("report", ClickDelay, &Tripleclick::report);
    }
}

void Tripleclick::report() {
    constexpr std::array kNames{"Single", "Double", "Triple", "Fourth"};
    // Zeroed as it is read, so the next series starts from nothing. Three taps read index 2,
    // "Triple"; five get the counted message.
    const int clicks = std::exchange(clicks_, 0);
    if (clicks <= int(kNames.size())) return log::info("{} Click", kNames.at(clicks - 1));
    log::info("You've cliked: {} times", clicks);
}

void AnimationEventTestScript::OnFootStep(const std::string& side) {
    footstepText->text = "Footstep:" + side;
    log::info("Play footstep sound now! send from animation side:{}", side);
}

void Demo::note(const char* change) {
    _Text->text = change;
    log::info("{}...", change);
}

} // namespace ib
