/*
 * Leads from the menu's online page through the table choice to a room. Hidelist takes or reserves
 * the table's price and hands over to RoomClick, which starts the room at once, or asks for a
 * connection first and runs again through startAwaitedRoom. A fallback wait is set up either way,
 * so a picked table does not depend on the network alone. A friend's room, kept in FriendListGUI,
 * narrows the choice to that room's table.
 */
#include "online/lobby.h"

#include "match/versus_page.h"
#include "menus/main_menu.h"
#include "menus/menu_entries.h"
#include "online/account_link.h"
#include "online/coordinator.h"
#include "online/friends.h"
#include "online/game_client.h"
#include "platform/core/random.h"
#include "platform/motion/tween.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"
#include "shell/menu_audio.h"
#include "shell/page_animations.h"
#include "shell/scene_loader.h"
#include "shell/wallet.h"

namespace ib {
namespace {

/// The crowd shown at each table is drawn on the device: from the first number up to, but not including, the second.
constexpr std::array<std::pair<int, int>, 5> kCrowds{{{50, 120}, {50, 100}, {70, 130}, {80, 140}, {100, 150}}};
constexpr float kRoomWait = 10;
constexpr float kWeakRoomWait = 5;
/// A room that takes longer than this means a weak connection.
constexpr float kSecondsToEnterRoom = 5;

/// The table of the friend's room that is to be joined, from 1; 0 when no friend is, or the table is unknown.
int friendsTable() {
    const int table = FriendListGUI::JoiningFrndTable;
    // With a room id set, table 3 gives 3, while 0 or 6 gives 0 and so leaves all the tables open.
    const bool isKnown = !FriendListGUI::JoiningFrndRoomID.empty() && table >= 1 && table <= int(kCrowds.size());
    return isKnown ? table : 0;
}

} // namespace

void endOnlineMatch() {
    if (GameScreen::Instance) GameScreen::Instance->object().destroy();
    FriendListGUI::JoiningFrndRoomID.clear();
    FriendListGUI::JoiningFrndTable = 0;
}

void MultiplayerPage::created() {
    mee = this;
    MenuEntries::set(MenuEntries::OnlineTables, *this, [this] { openPage(); });
    setGoldNDiamondCount();
    object().hide();
}

void MultiplayerPage::setGoldNDiamondCount() {
    goldCount->text = std::to_string(storeManager::getGold());
    diamondsCount->text = std::to_string(storeManager::getDiamond());
}

void MultiplayerPage::openPage() {
    // A page reopened within 0.05 seconds of closing would otherwise be hidden by the pending
    // timer.
    cancelTimer("Hidenow");
    setGoldNDiamondCount();
    object().show();
    UpdatePageStatus();
}

void MultiplayerPage::closePage() {
    restartTimer("Hidenow", 0.05f, [this] { object().hide(); });
}

void MultiplayerPage::backBtnClick() {
    BackNavController::Trimstring(object().name);
}

void MultiplayerPage::backClose() {
    closePage();
    _gameselection->openPage();
    playClick();
}

void Multiplayerlist::shown() {
    _Ignoreobj->hide();
    // A friend's room is joined at its own table, for its price and prize.
    const int friends = friendsTable();
    for (std::size_t table = 0; table < tablePlates.size(); ++table) {
        // Plates count from 0 and tables from 1: for a friend's table 3 only the plate at index 2
        // shows.
        tablePlates[table]->setShown(friends == 0 || int(table) + 1 == friends);
    }
    for (std::size_t table = 0; table < kCrowds.size(); ++table) {
        const auto [fewest, end] = kCrowds[table];
        _Allplayersonlinetexts.at(table)->text = std::to_string(rng().integer(fewest, end));
    }
}

void Multiplayerlist::Showlist() {
    _list->show();
    _Ignoreobj->hide();
}

void Multiplayerlist::Hidelist(int table) {
    Versuspage* page = Versuspage::mee;
    if (!page || (friendsTable() != 0 && table != friendsTable())) return;
    // Set before the coins appear, since Cashanim picks its turn and distance by
    // _Multiplayerlevel.
    page->_Multiplayerlevel = TGameClient::gameType = table;
    const bool isWeak = GameScreen::Instance->isForceLoadGameInWeakCondition;
    // Without a ready connection the price is only reserved, and enteredRoom collects it. With the
    // weak mark it is paid at once, as no room is started that could collect it later.
    const bool isPaidLater = !isWeak && !TGameClient::mee->isConnectedAndReady();
    if (!(isPaidLater ? page->reserveTable(table) : page->CheckMultiplayerdeductions(table))) return;

    _Ignoreobj->show();
    if (isWeak) {
        page->startGameInNoRoomCase(kWeakRoomWait);
        page->showWaitingSet();
    } else {
        object().get<multiPlayerType>()->RoomClick();
    }
    _Coinanimobj->show();
}

void multiPlayerType::RoomClick() {
    TGameClient& client = *TGameClient::mee;
    // Also for a connection that never comes: the table is paid for.
    Versuspage::mee->startGameInNoRoomCase(kRoomWait);
    // Cleared by the second run, once connected, so that startAwaitedRoom does not start another
    // room after a later reconnect.
    awaitsConnection_ = !client.isConnectedAndReady();
    if (awaitsConnection_) {
        client.connectToRoom = true;
        AccountLink::current->callConnectPhoton();
    } else {
        GameScreen::Instance->StartRoom();
        startTimer("checkWeakInternetConnectionToStartRoom", kSecondsToEnterRoom,
                   &multiPlayerType::checkWeakInternetConnectionToStartRoom);
    }
    roomBtn->interactable = false;
    markTab(false);
}

void multiPlayerType::startAwaitedRoom() {
    if (awaitsConnection_ && !Versuspage::isStartedGameInConnectionFail) RoomClick();
}

void multiPlayerType::checkWeakInternetConnectionToStartRoom() {
    // Only sets a mark: enteredRoom then closes a room that still arrives, and Hidelist starts no
    // room for a later pick.
    GameScreen::Instance->isForceLoadGameInWeakCondition = true;
}

void multiPlayerType::tablesClick() {
    markTab(false);
}

void multiPlayerType::friendClick() {
    if (!TGameClient::mee->connectToRoom) return friendsList::mee->openPage();
    markTab(true);
}

void multiPlayerType::markTab(bool friends) {
    selectedTab->localScale = {friends ? 1 : -1, 1, 1};
    // HideShowList only flips the list, so it is called just when the state differs.
    if (FriendListGUI::mee && FriendListGUI::mee->isListShown() != friends) FriendListGUI::mee->HideShowList();
    object().get<Multiplayerlist>()->_list->setShown(!friends);
}

void Cashanim::shown() {
    // Level 3 reads index 2. With a versus page the level must already be set, because a level of
    // 0 gives -1 and at() throws.
    const int table = Versuspage::mee ? Versuspage::mee->_Multiplayerlevel - 1 : 0;
    Startanim(Rotationvalues.at(table), Postionvalues.at(table));
    restartTimer("Disableit", 2, [this] { object().hide(); });
}

void Cashanim::Startanim(float turn, float distance) {
    float delay = 0;
    for (Object* coin : Parentobj->children()) {
        // Coins keep the scale and place of their last flight, so both are reset once the old
        // tweens are stopped.
        tween::stop(*coin);
        coin->localScale = Vec3{1};
        coin->localPosition = {};
        tween::moveTo(*coin, {.y = distance}, {.time = 0.1f, .delay = delay, .ease = Ease::Linear, .local = true});
        // The fourth coin starts at 0.3 seconds, begins this scaling at 0.55 and is done at 0.65.
        // Up to 17 coins finish before the object hides after 2 seconds.
        tween::scaleTo(*coin, tween::axes({}), {.time = 0.1f, .delay = delay + 0.25f});
        tween::rotateBy(*coin, {0, 0, 360}, {.time = 0.15f, .delay = delay, .ease = Ease::Linear});
        delay += 0.1f;
    }
    Parentobj->localRotation = fromEuler({0, 0, turn});
    countToGold(object(), *_Cashtext, 1);
}

void selectGame::loadInGame() {
    scenes().load(Scenenames::OnlineArena);
}

} // namespace ib
