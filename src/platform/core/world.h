// World: owns every object and drives the components' life cycle.
#pragma once

#include "platform/core/object.h"
#include "platform/core/service.h"

#include <array>

namespace ib {

class World : public Service<World> {
public:
    World();
    ~World();

    /// A new object at the top of the scene.
    Object& add(std::string name, Vec3 at = {}) { return root_->addChild(std::move(name), at); }
    /// Runs `construct`, and only then `created` and `shown` of the components it added, in the order added: they
    /// find their fields wired.
    void build(const std::function<void()>& construct);
    /// Builds a new object from a blueprint, below `parent` or at the top of the scene.
    Object& spawn(std::string name, const Blueprint& blueprint, Object* parent = nullptr);
    /// Builds a tree outside the scene whose components never get a callback: something to draw once and drop.
    std::unique_ptr<Object> buildStill(const Blueprint& blueprint);

    /// Its children are the top of the scene.
    Object& root() const { return *root_; }
    /// The first active object of that name.
    Object* find(std::string_view name) const;
    /// The first component of that type on an active object.
    template <class T>
    T* find() const {
        for (T* component : root_->allBelow<T>()) {
            if (component->object().isActive()) return component;
        }
        return nullptr;
    }

    // The engine's side: the steps of a frame, and what is announced to every live component.

    void runFirstFrames();
    void runUpdates();
    void runAnimations();
    void runLateUpdates();
    void freeDestroyed();
    /// Destroys everything that is not kept across scenes.
    void clearScene();
    void announceSceneLoaded();
    void announceFocus(bool focused);
    void announcePause(bool paused);
    void announceQuit();

private:
    friend class Component;
    friend class Object;

    struct StepList {
        Component::Step step;
        void (Component::*callback)();
        std::vector<Ref<Component>> members;
    };

    void admit(Component& component);
    void enlist(Component& component);
    void run(StepList& list);
    void announce(const std::function<void(Component&)>& callback);

    std::unique_ptr<Object> root_;
    std::vector<Ref<Component>>* underConstruction_ = nullptr; ///< Set while a build runs.
    std::vector<Ref<Component>> awaitingFirstFrame_;
    std::array<StepList, 3> steps_;
    std::vector<Ref<Object>> doomed_;
};

inline World& world() {
    return World::current();
}

} // namespace ib
