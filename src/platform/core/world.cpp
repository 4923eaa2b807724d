/*
 * Owns the object tree under an invisible root and drives the components' callbacks. During a
 * build, admit only collects new components, and build starts their lives together afterwards;
 * enlist queues a component for its first frame and its steps. Each step runs waiting first
 * frames, then its members, then drops those that have left. Destroyed objects stay in memory
 * until freeDestroyed. Callbacks may add to these lists while they are walked, hence the Refs and
 * the loops by index.
 */
#include "platform/core/world.h"

#include "platform/core/fault.h"

namespace ib {
namespace {

// Depth first. An inactive child is passed over with its whole subtree, unlike in Object::find.
Object* findActive(const Object& parent, std::string_view name) {
    for (Object* child : parent.children()) {
        if (!child->isActive()) continue;
        if (Object* found = child->name == name ? child : findActive(*child, name)) return found;
    }
    return nullptr;
}

} // namespace

World::World()
    : root_(new Object("", true)), steps_{{{Component::kUpdate, &Component::update},
                                           {Component::kAnimate, &Component::animate},
                                           {Component::kLateUpdate, &Component::lateUpdate}}} {}

// No callbacks run here: nothing is saved at quit, so ending the game must look like being killed.
World::~World() = default;

void World::build(const std::function<void()>& construct) {
    // A nested build joins the outer one, so its components come to life only when the outermost
    // ends.
    if (underConstruction_) return construct();

    std::vector<Ref<Component>> added;
    underConstruction_ = &added;
    guarded(construct);
    underConstruction_ = nullptr;
    // Two passes, so that callbacks started by the second find no component of this build still
    // marked.
    for (const auto& component : added) component->underConstruction_ = false;
    for (const auto& component : added) component->syncLife();
}

Object& World::spawn(std::string name, const Blueprint& blueprint, Object* parent) {
    Object& spawned = (parent ? *parent : *root_).addChild(std::move(name));
    build([&] { blueprint(spawned); });
    return spawned;
}

std::unique_ptr<Object> World::buildStill(const Blueprint& blueprint) {
    std::unique_ptr<Object> still(new Object("", true));
    std::vector<Ref<Component>> added;
    // This list is dropped without syncLife, so the still's components keep their construction
    // mark. An outer build gets its own list back afterwards.
    auto* const outer = std::exchange(underConstruction_, &added);
    guarded([&] { blueprint(still->addChild("Still")); });
    underConstruction_ = outer;
    return still;
}

Object* World::find(std::string_view name) const {
    return findActive(*root_, name);
}

void World::admit(Component& component) {
    if (!underConstruction_) return component.syncLife();
    component.underConstruction_ = true;
    underConstruction_->emplace_back(component);
}

void World::enlist(Component& component) {
    if (!component.started_) awaitingFirstFrame_.emplace_back(component);
    for (StepList& list : steps_) {
        // Adds only steps wanted and not yet listed, so enlisting twice makes no duplicates:
        // wanting 0b101 with 0b001 listed joins just the 0b100 list.
        if (component.steps_ & ~component.listedSteps_ & list.step) list.members.emplace_back(component);
    }
    component.listedSteps_ |= component.steps_;
}

void World::runFirstFrames() {
    // By index: a first frame may show more components.
    for (std::size_t i = 0; i < awaitingFirstFrame_.size(); ++i) {
        Component* component = awaitingFirstFrame_[i];
        // The flag is set before the call, so a component queued twice has one first frame. One
        // that is not live keeps the flag unset and can be queued again by enlist.
        if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
        guarded([&] { component->firstFrame(); });
    }
    awaitingFirstFrame_.clear();
}

void World::run(StepList& list) {
    // What was shown since the last step starts now, so that it is never drawn before its first frame.
    runFirstFrames();
    for (std::size_t i = 0; i < list.members.size(); ++i) {
        Component* component = list.members[i];
        // A member added by a callback in this loop is skipped if it has not started.
        if (component && component->live_ && component->started_) guarded([&] { (component->*list.callback)(); });
    }
    std::erase_if(list.members, [&](const Ref<Component>& member) {
        if (!member) return true;
        if (member->live_ && member->steps_ & list.step) return false;
        // Clearing the bit lets enlist add the component again later.
        member->listedSteps_ &= ~list.step;
        return true;
    });
}

void World::runUpdates() {
    run(steps_[0]);
}

void World::runAnimations() {
    run(steps_[1]);
}

void World::runLateUpdates() {
    run(steps_[2]);
    runFirstFrames();
}

void World::freeDestroyed() {
    // By index: a `destroyed` callback may destroy more.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        if (!doomed_[i]) continue;
        for (Component* component : doomed_[i]->allBelow<Component>()) {
            // Clearing the flag first gives one `destroyed` call even when an object and its
            // ancestor are both doomed.
            if (std::exchange(component->created_, false)) guarded([&] { component->destroyed(); });
        }
    }
    // Freeing waits until all `destroyed` callbacks have run, so they can still reach one
    // another's objects.
    for (Object* object : std::exchange(doomed_, {})) {
        // Null when deleting an earlier entry has already taken this descendant with it.
        if (!object) continue;
        std::erase(object->parent_->children_, object);
        delete object;
    }
}

void World::clearScene() {
    // Copied, as callbacks from destroy may change the root's children.
    for (Object* object : std::vector(root_->children())) {
        if (!object->kept_) object->destroy();
    }
    freeDestroyed();
}

void World::announce(const std::function<void(Component&)>& callback) {
    // Listed before the first callback, so components added meanwhile miss this announcement;
    // `live_` is checked just before each call.
    for (Component* component : root_->allBelow<Component>()) {
        if (component->live_) guarded([&] { callback(*component); });
    }
}

void World::announceSceneLoaded() {
    announce([](Component& component) { component.sceneLoaded(); });
}

void World::announceFocus(bool focused) {
    announce([=](Component& component) { component.focusChanged(focused); });
}

void World::announcePause(bool paused) {
    announce([=](Component& component) { component.applicationPaused(paused); });
}

void World::announceQuit() {
    announce([](Component& component) { component.applicationQuitting(); });
}

} // namespace ib
