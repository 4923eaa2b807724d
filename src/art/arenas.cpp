/*
 * Turns an arena number or a Stage into scenery below a parent object. Building and preparing both
 * go through place(), which keeps the blueprints used last, so a place that was prepared is not
 * read again unless others have pushed it out. Pictures of arenas bypass that store and read the
 * scenery at a lower resolution. Arena numbers out of range are clamped, while a Stage outside the
 * list throws.
 */
#include "art/arenas.h"

#include "art/scenery/scenery.h"
#include "platform/core/per_run.h"
#include "platform/graphics/camera.h"

#include <algorithm>
#include <array>
#include <deque>

namespace ib {
namespace {

struct Arena {
    std::string_view file;
    std::string_view name;
};

constexpr std::array<Arena, kArenaFiles> kArenas{{{"hangar", "training hangar"},
                                                  {"stadium", "floodlit stadium"},
                                                  {"scrapyard", "scrapyard"},
                                                  {"rooftop", "neon rooftop"},
                                                  {"foundry", "foundry"},
                                                  {"ice_station", "ice station"},
                                                  {"desert_ruin", "desert ruin"},
                                                  {"orbital_deck", "orbital deck"},
                                                  {"dome", "championship dome"}}};
constexpr std::array<std::string_view, 3> kStageFiles{"title", "menu", "garage"};

/// Enough for the round of menu, garage and arena; each place holds some megabytes of pictures.
constexpr std::size_t kPlacesKept = 3;
constexpr glm::ivec2 kPictureSize{512, 288};
constexpr float kPictureResolution = 0.3f;

using Places = std::deque<std::pair<std::string_view, Blueprint>>;
// Ordered by use: the front was asked for last, and the back is the next to go.
Places& recentPlaces = perRun<Places>();
auto& arenaPictures = perRun<std::array<PicturePtr, kArenaFiles>>();

int inRange(int arena) {
    return std::clamp(arena, 0, kArenaFiles - 1);
}

// Use the returned reference at once: a later call can move another blueprint into its slot or
// drop it.
const Blueprint& place(std::string_view file) {
    const auto known = std::ranges::find(recentPlaces, file, &Places::value_type::first);
    if (known == recentPlaces.end()) {
        recentPlaces.emplace_front(file, art::readScenery(file));
        if (recentPlaces.size() > kPlacesKept) recentPlaces.pop_back();
    } else {
        // With menu, garage and hangar held, asking for hangar makes the order hangar, menu,
        // garage.
        std::rotate(recentPlaces.begin(), known, known + 1);
    }
    return recentPlaces.front().second;
}

Object& build(Object& parent, std::string_view file) {
    place(file)(parent);
    // Relies on the blueprint having added the scenery as the parent's last child.
    return *parent.children().back();
}

} // namespace

Object& buildArena(Object& parent, int arena) {
    return build(parent, kArenas[inRange(arena)].file);
}

Object& buildStage(Object& parent, Stage stage) {
    return build(parent, kStageFiles.at(std::size_t(stage)));
}

void prepareArena(int arena) {
    // The result is dropped on purpose: what counts is that the blueprint is now in recentPlaces.
    place(kArenas[inRange(arena)].file);
}

void prepareStage(Stage stage) {
    place(kStageFiles.at(std::size_t(stage)));
}

PicturePtr arenaPicture(int arena) {
    PicturePtr& picture = arenaPictures[inRange(arena)];
    if (picture) return picture;
    // The captured file name is a view of a literal in kArenas, so it stays valid whenever the
    // callback runs.
    return picture =
               stagedPicture(kPictureSize.x, kPictureSize.y, [file = kArenas[inRange(arena)].file](Object& still) {
                   art::readScenery(file, kPictureResolution)(still);
                   Object& eye = still.addChild("Camera", {-2.5f, 1.1f, -5});
                   eye.lookAt({0.5f, 1.6f, 10});
                   eye.add<Camera>().fieldOfView = 46;
               });
}

std::string arenaName(int arena) {
    return std::string(kArenas[inRange(arena)].name);
}

} // namespace ib
