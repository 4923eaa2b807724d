// Scenes: the game's scenes by name, and the change from one to the next.
#pragma once

#include "platform/core/service.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ib {

struct SceneDefinition {
    using Steps = std::vector<std::function<void()>>;

    /// Adds the scene's objects to the world.
    std::function<void()> build;
    /// Optional: the slow work that makes `build` quick (meshes, pictures), cut into steps. A load with progress
    /// runs one step a frame while the old scene goes on.
    std::function<Steps()> prepare;
};

struct SceneLoad {
    float progress = 0; ///< 0 to 1.
};

class Scenes : public Service<Scenes> {
public:
    void define(std::string name, SceneDefinition definition);
    bool isDefined(std::string_view name) const { return definitions_.contains(name); }
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto& [name, definition] : definitions_) all.push_back(name);
        return all;
    }

    // The scene changes at the end of a frame, and a later request replaces an earlier one. An unknown name is
    // logged, and the present scene stays.

    void load(std::string_view name);
    /// Null for an unknown name. The new scene comes no sooner than `atLeastSeconds` of unscaled time, and the
    /// progress counts through them, so that a loading screen's count can be read however little there is to do.
    std::shared_ptr<const SceneLoad> loadWithProgress(std::string_view name, double atLeastSeconds = 0);

    bool isLoading() const { return pending_.has_value(); }
    const std::string& currentName() const { return current_; }

    /// The engine's side: one step of the pending load.
    void advance();

private:
    struct Pending {
        std::string name;
        std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
        SceneDefinition::Steps steps;
        std::size_t stepsDone = 0;
        double startedAt = 0;
        double atLeastSeconds = 0;
    };

    const SceneDefinition* request(std::string_view name);

    std::map<std::string, SceneDefinition, std::less<>> definitions_;
    std::optional<Pending> pending_;
    std::string current_;
};

inline Scenes& scenes() {
    return Scenes::current();
}

} // namespace ib
