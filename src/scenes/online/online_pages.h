// The pages of online play, in the menu and in an arena.
#pragma once

#include "platform/core/scenes.h"
#include "scenes/kit/kit.h"

#include <array>

namespace ib {

class Checklevelstatus;
class UIcontrol;
class Versuspage;
struct MenuScene;

struct OnlineTable {
    const char* name; ///< A key of the text table.
    int fee;          ///< Both in gold.
    int prize;
    Color color;
    int badge;
};
inline const std::array<OnlineTable, 5> kOnlineTables{{{"back alley", 50, 100, theme::Green, 0},
                                                       {"club night", 200, 400, theme::Cyan, 1},
                                                       {"city arena", 500, 1000, theme::Violet, 3},
                                                       {"main event", 1000, 2000, theme::Red, 5},
                                                       {"world title", 2500, 5000, theme::Amber, 6}}};

/// The lobby's pages share the right half of the screen, beside the player's robot.
inline constexpr float kLobbyWidth = 592;

// lobby_view.cpp

/// The tables, the waits and the countdown, on the versus page's canvases; and the coordinator.
void addOnlineLobby(Versuspage& page, Object& canvas, Object& popups);
/// A table's plate, with its badge, its name and its prize, which it returns.
Text& addTablePlate(Object& parent, const OnlineTable& table, kit::Box box);
/// Under the name, for a plate that has no fee button.
void addFeeCaption(Object& plate, const OnlineTable& table, float width);
/// A loading screen that leads on to a random arena, opened for online play.
SceneDefinition onlineArenaScene();

// friends_view.cpp

/// `count` shows how many of them are online.
Object& addFriendsList(Object& lobby, Text& count);
void addSocialFriendsPopup(Object& canvas);

// rematch_view.cpp

void addRematch(Object& screen, Checklevelstatus& result);
/// What an online fight shows over itself when the other side is silent or the connection is lost.
void addOnlineNotice(Object& parent, UIcontrol& hud, Checklevelstatus& result);

// online_menu_page.cpp

void addOnlinePage(MenuScene& scene);

} // namespace ib
