// ScreenTour: walks through every page and popup of the game by touch, stopping at each so that it can be looked
// at. The gallery photographs the stops; a test checks each one's texts and controls.
//
//     for (const TourRoute& route : tourRoutes()) {
//         Driver driver(route.options("German", folder));
//         TourWalk walk(driver, [&](const std::string& stop) { driver.shoot(stop + ".png"); });
//         route.walk(walk);
//     }
#pragma once

#include "app/driver/driver.h"

namespace ib {

/// Steps that a player takes; each throws DriverError when the game does not get there.
class TourWalk {
public:
    /// Called at each stop with its name, once the page has settled.
    using Look = std::function<void(const std::string& stop)>;

    TourWalk(Driver& driver, Look look) : driver_(driver), look_(std::move(look)) {}

    Driver& driver() { return driver_; }

    void wait(float seconds) { driver_.wait(seconds); }
    void waitUntil(const std::function<bool()>& condition, std::string_view what, float seconds = 60);
    void waitForScene(std::string_view scene, float seconds = 60);
    /// Until it can be touched and has stopped moving.
    void waitFor(std::string_view control, float seconds = 60);
    bool canTap(std::string_view control) const { return driver_.find(control).has_value(); }
    void tap(std::string_view control) { driver_.tap(control); }
    void tapWhenReady(std::string_view control);
    void press(Key key) { driver_.pressKey(key); }
    /// Taps the field and replaces its text.
    void fill(std::string_view field, std::string_view text);

    /// A stop, after `after` seconds for the page to settle.
    void look(const std::string& stop, float after = 1);

private:
    Driver& driver_;
    Look look_;
};

struct TourRoute {
    std::string name;
    /// What the player has done before: a name, levels, gold.
    std::function<void(DriverOptions&)> prepare;
    std::function<void(TourWalk&)> walk;

    /// A fresh device in that language (as the table's header names it), with `data` as its folder.
    DriverOptions options(std::string_view language, const std::filesystem::path& data,
                          Vec2 screen = {1280, 720}) const;
};

/// From the first start to the last popup: every page the game has, each reached the way a player gets there.
const std::vector<TourRoute>& tourRoutes();
/// The one of that name; throws when there is none.
const TourRoute& tourRoute(std::string_view name);

/// The languages of the text table, as its header names them.
std::vector<std::string> tourLanguages();

} // namespace ib
