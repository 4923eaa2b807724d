/*
 * Keeps the tree of objects: who owns whom, which objects are active, and how local poses become
 * world poses. An object owns its children and components. Showing, hiding, moving and destroying
 * all end in refreshActive, which first marks the changed subtree and then lets its components
 * catch up. World poses are not stored but worked out through the parents at each call.
 */
#include "platform/core/object.h"

#include "platform/core/fault.h"
#include "platform/core/world.h"

#include <algorithm>

namespace ib {

Object::~Object() {
    releaseRefs();
    // The destructor doesn't take an object out of its parent's list, so this loop walks a list
    // that stays as it is.
    for (Object* next : children_) delete next;
    for (const auto& component : components_) component->releaseRefs();
}

Object& Object::addChild(std::string childName, Vec3 at) {
    Object& added = *children_.emplace_back(new Object(std::move(childName), active_));
    added.parent_ = this;
    added.layer = layer;
    added.localPosition = at;
    return added;
}

Object* Object::parent() const {
    // The world's root is not shown to callers: an object right below it has no parent here. Its
    // local pose therefore is its world pose, and the root's own pose is never applied.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

void Object::setParent(Object* parent, bool keepWorldPose) {
    if (!parent) parent = &World::current().root();
    if (parent == parent_) return;
    // Taken before the move, because both are worked out through parent_. Scale is not kept: under
    // a parent of another scale the object changes size.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    std::erase(parent_->children_, this);
    parent_ = parent;
    parent_->children_.push_back(this);
    if (keepWorldPose) {
        setPosition(worldPosition);
        setRotation(worldRotation);
    }
    // The new parent may be hidden where the old one was not, or the other way round.
    refreshActive();
}

// The front is the end of the child list, where new children go too.
void Object::moveToFront() {
    std::erase(parent_->children_, this);
    parent_->children_.push_back(this);
}

Object* Object::find(std::string_view descendant) const {
    for (Object* next : children_) {
        if (next->name == descendant) return next;
        // Depth first: a match deep below the first child wins over the second child itself.
        if (Object* found = next->find(descendant)) return found;
    }
    return nullptr;
}

void Object::setShown(bool shown) {
    if (shown_ == shown) return;
    shown_ = shown;
    refreshActive();
}

// The whole subtree knows its new state before the first callback runs, whatever that callback shows or hides.
void Object::refreshActive() {
    std::vector<Component*> affected;
    markActive(affected);
    for (Component* component : affected) component->syncLife();
}

void Object::markActive(std::vector<Component*>& affected) {
    const bool active = shown_ && !doomed_ && (!parent_ || parent_->active_);
    // An unchanged state here means that nothing below changes either, so the walk can stop. A
    // parent is marked before its children, which read its active_.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (Object* next : children_) next->markActive(affected);
}

void Object::destroy() {
    // A second call does nothing, so the object enters the doomed list once.
    if (std::exchange(doomed_, true)) return;
    World::current().doomed_.emplace_back(this);
    // Being doomed makes the object inactive, so `hidden` runs now, while the object still exists.
    refreshActive();
    for (Component* component : allBelow<Component>()) {
        // Timers go on while an object is hidden, so they have to be ended by hand.
        if (component->created_) component->cancelTimers();
    }
}

void Object::keepAcrossScenes() {
    setParent(nullptr);
    kept_ = true;
}

void Object::attach(std::unique_ptr<Component> component) {
    // Has to come before the component is admitted, as syncLife follows this pointer.
    component->object_ = this;
    World::current().admit(*components_.emplace_back(std::move(component)));
}

bool Object::send(std::string_view message, const Message& argument) {
    // Copied first: a handler may add components or handlers.
    std::vector<std::function<void(const Message&)>> calls;
    for (const auto& component : components_) {
        for (const auto& handler : component->handlers_) {
            if (handler.name == message) calls.push_back(handler.call);
        }
    }
    // Guarded one by one, so a fault in one handler doesn't keep the message from the next. The
    // result tells that a handler was there, not that it succeeded.
    for (const auto& call : calls) guarded([&] { call(argument); });
    return !calls.empty();
}

bool Object::sendUpwards(std::string_view message, const Message& argument) {
    bool received = false;
    // Goes on to the top even after an object has answered.
    for (Object* next = this; next; next = next->parent()) received |= next->send(message, argument);
    return received;
}

Mat4 Object::worldMatrix() const {
    return parent() ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

Vec3 Object::toWorld(Vec3 localPoint) const {
    // Scale, then rotation, then position: with scale 2, a yaw of 90 and position (0, 0, 5), the
    // point (1, 0, 0) goes to (2, 0, 0), (0, 0, -2) and at last (0, 0, 3).
    const Vec3 inParent = localPosition + localRotation * (localScale * localPoint);
    return parent() ? parent_->toWorld(inParent) : inParent;
}

Vec3 Object::toLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent() ? parent_->toLocal(worldPoint) : worldPoint;
    // An axis scaled to nothing has no inverse; it is read as unscaled.
    const Vec3 scale = glm::mix(localScale, Vec3{1}, glm::equal(localScale, Vec3{0}));
    // Undoes toWorld's steps in reverse order.
    return glm::inverse(localRotation) * (inParent - localPosition) / scale;
}

Vec3 Object::position() const {
    return parent() ? parent_->toWorld(localPosition) : localPosition;
}

void Object::setPosition(Vec3 world) {
    localPosition = parent() ? parent_->toLocal(world) : world;
}

Quat Object::rotation() const {
    return parent() ? parent_->rotation() * localRotation : localRotation;
}

void Object::setRotation(Quat world) {
    // Solves parent rotation * local = world for the local rotation.
    localRotation = parent() ? glm::inverse(parent_->rotation()) * world : world;
}

void showAll(const ObjectRefs& objects, bool shown) {
    for (const Ref<Object>& object : objects) {
        if (object) object->setShown(shown);
    }
}

void showOnly(const ObjectRefs& objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) {
        // An index outside the list, such as -1, hides them all.
        if (objects[i]) objects[i]->setShown(i == index);
    }
}

} // namespace ib
