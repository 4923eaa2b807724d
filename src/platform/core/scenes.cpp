/*
 * Records a scene request as a pending load, which advance() carries forward one step a call.
 * Requests leave the world alone; the last advance() clears the old scene, builds the new one,
 * announces it and runs its first frames, in that order.
 */
#include "platform/core/scenes.h"

#include "platform/core/clocks.h"
#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace ib {

void Scenes::define(std::string name, SceneDefinition definition) {
    definitions_[std::move(name)] = std::move(definition);
}

const SceneDefinition* Scenes::request(std::string_view name) {
    const auto found = definitions_.find(name);
    if (found == definitions_.end()) {
        log::error("There is no scene named \"{}\"", name);
        return nullptr;
    }
    // A fresh Pending also drops the steps of an earlier request, whose SceneLoad then stops
    // moving.
    pending_ = Pending{found->first};
    return &found->second;
}

void Scenes::load(std::string_view name) {
    request(name);
}

std::shared_ptr<const SceneLoad> Scenes::loadWithProgress(std::string_view name, double atLeastSeconds) {
    const SceneDefinition* definition = request(name);
    if (!definition) return nullptr;
    pending_->startedAt = frameClock().unscaledTime();
    pending_->atLeastSeconds = atLeastSeconds;
    if (definition->prepare) pending_->steps = definition->prepare();
    // The old scene gets one frame in which to draw its loading screen, however little there is to prepare.
    pending_->steps.insert(pending_->steps.begin(), [] {});
    return pending_->load;
}

void Scenes::advance() {
    if (!pending_) return;
    const double elapsed = frameClock().unscaledTime() - pending_->startedAt;
    const bool early = elapsed < pending_->atLeastSeconds;
    if (pending_->stepsDone < pending_->steps.size() || early) {
        // The count moves on before the step runs, so a failing step is not repeated.
        if (pending_->stepsDone < pending_->steps.size()) guarded(pending_->steps[pending_->stepsDone++]);
        // Building counts as one more step.
        const float stepped = float(pending_->stepsDone) / float(pending_->steps.size() + 1);
        const float timed = early ? float(elapsed / pending_->atLeastSeconds) : 1;
        // The slower measure shows: three of three steps done but 1 of 4 seconds gone gives
        // min(0.75, 0.25) = 0.25.
        pending_->load->progress = std::min(stepped, timed);
        return;
    }

    // Copied because the reset comes before `build`: a scene requested from there on stays
    // pending, while one requested during clearScene is dropped.
    const Pending next = *pending_;
    world().clearScene();
    pending_.reset();
    current_ = next.name;
    world().build(definitions_.at(current_).build);
    next.load->progress = 1;
    world().announceSceneLoaded();
    world().runFirstFrames();
}

} // namespace ib
