// Object: a named node of the scene with a transform, children and components.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

#include <memory>
#include <string>
#include <vector>

namespace ib {

/// One bit an object; cameras draw and ray-casts test the layers in their mask.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kWorldLayer = 1;
inline constexpr LayerMask kUiLayer = 2;

class Object final : public Tracked {
public:
    ~Object();

    std::string name;
    Vec3 localPosition{};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    /// Multiplies the colour of all that this object and its descendants draw. Fades and colour tweens change it.
    Color tint = kWhite;
    /// New children take their parent's layer.
    LayerMask layer = kWorldLayer;

    // Hierarchy

    Object& addChild(std::string childName, Vec3 at = {});
    /// Null at the top of the scene.
    Object* parent() const;
    /// Null moves it to the top of the scene. It stays where it is in the world unless `keepWorldPose` is false.
    void setParent(Object* parent, bool keepWorldPose = true);
    /// Later siblings draw over earlier ones on a canvas.
    void moveToFront();
    const std::vector<Object*>& children() const { return children_; }
    Object& child(std::size_t index) const { return *children_.at(index); }
    /// The first descendant of that name, depth first, shown or not.
    Object* find(std::string_view descendant) const;

    // Showing and hiding call back at once, down the hierarchy.

    void show() { setShown(true); }
    void hide() { setShown(false); }
    void setShown(bool shown);
    /// Its own switch.
    bool isShown() const { return shown_; }
    /// Shown, and so are all its ancestors.
    bool isActive() const { return active_; }

    /// Hides it now, ends its timers, and frees it at the end of the frame.
    void destroy();
    /// Moves it to the top of the scene, where scene changes leave it.
    void keepAcrossScenes();

    // Components

    /// On an active object outside World::build, `created` and `shown` have run when this returns.
    template <class T, class... Args>
    T& add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        attach(std::unique_ptr<Component>(component));
        return *component;
    }
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* getAbove() const {
        T* own = get<T>();
        return own || !parent_ ? own : parent_->getAbove<T>();
    }
    /// The first on this object or below it, depth first, shown or not.
    template <class T>
    T* getBelow() const {
        T* match = get<T>();
        for (auto next = children_.begin(); !match && next != children_.end(); ++next) match = (*next)->getBelow<T>();
        return match;
    }
    template <class T>
    std::vector<T*> allBelow() const {
        std::vector<T*> matches;
        collect(matches);
        return matches;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls this object's handlers of that name; false when it has none.
    bool send(std::string_view message, const Message& argument = {});
    /// The same for this object and then each ancestor.
    bool sendUpwards(std::string_view message, const Message& argument = {});

    // World space

    Mat4 localMatrix() const { return composeMatrix(localPosition, localRotation, localScale); }
    Mat4 worldMatrix() const;
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;
    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
    void lookAt(Vec3 target) { setRotation(lookRotation(target - position())); }
    /// Turns about its own axes.
    void rotate(Vec3 degrees) { localRotation = glm::normalize(localRotation * fromEuler(degrees)); }

private:
    friend class World;

    Object(std::string objectName, bool active) : name(std::move(objectName)), active_(active) {}

    template <class T>
    void collect(std::vector<T*>& matches) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        for (const Object* next : children_) next->collect(matches);
    }

    void attach(std::unique_ptr<Component> component);
    void refreshActive();
    void markActive(std::vector<Component*>& affected);

    Object* parent_ = nullptr;      ///< An invisible root stands above the top of the scene.
    std::vector<Object*> children_; ///< Owned.
    std::vector<std::unique_ptr<Component>> components_;
    bool shown_ = true;
    bool active_;
    bool doomed_ = false;
    bool kept_ = false;
};

using ObjectRefs = std::vector<Ref<Object>>;

void showAll(const ObjectRefs& objects, bool shown = true);
inline void hideAll(const ObjectRefs& objects) {
    showAll(objects, false);
}
/// Shows the one at `index` and hides the rest.
void showOnly(const ObjectRefs& objects, int index);

/// Fills a new, empty object: a robot, a list row. See World::spawn.
using Blueprint = std::function<void(Object&)>;

} // namespace ib
