// Animator: a state machine over clips that fires their events and moves its object with them.
#pragma once

#include "platform/core/component.h"

#include <map>
#include <memory>

namespace ib {

struct AnimatorGraph;
struct AnimatorState;
struct Transition;

/// Clip events reach the object as messages, each once and in order however long the frame; an interrupted clip
/// fires no more. Disabled (Component::setEnabled), it holds the pose and keeps its parameters.
class Animator : public Component {
public:
    /// Without a graph it only keeps parameters.
    explicit Animator(std::shared_ptr<const AnimatorGraph> graph = nullptr) : graph_(std::move(graph)) {}

    // Any name may be set; one that was never set reads as false or 0.

    /// Taken by the next animation step, or dropped then if no transition can use it.
    void trigger(std::string_view name);
    void setBool(std::string_view name, bool value) { setInt(name, value); }
    bool getBool(std::string_view name) const { return getInt(name) != 0; }
    void setInt(std::string_view name, int value);
    int getInt(std::string_view name) const;

    /// Back to the first state with every parameter cleared. The object stays where it is.
    void rebind();

    std::string_view stateName() const;
    /// Seconds into the state's clip.
    float stateTime() const { return time_; }

protected:
    // What a kind of model adds: how a clip looks.

    virtual void entered(const AnimatorState& /*state*/) {}
    /// How far the object goes along its facing between two times of the clip.
    virtual float travel(float /*from*/, float /*to*/) { return 0; }
    /// Called with the time of each event before it fires, and with the time that the frame ends on.
    /// Seconds go on elapsing while a finished clip is held.
    virtual void pose(float /*time*/, float /*elapsed*/) {}

private:
    void animate() override;
    void enter(std::size_t state);
    void followTransitions();
    bool allows(const Transition& transition) const;
    void play(float seconds);
    void advanceTo(float time);

    std::shared_ptr<const AnimatorGraph> graph_;
    std::map<std::string, int, std::less<>> values_;
    std::vector<std::string> triggers_;
    std::size_t state_ = 0;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    unsigned entries_ = 0; ///< Counts state changes, so that playing notices one made by an event's handler.
};

} // namespace ib
