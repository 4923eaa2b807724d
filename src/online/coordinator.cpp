/*
 * Brings an online match from connecting to its end. `firstFrame` picks the shortest way to a
 * connection, and `openTables` uncovers the tables once it is there or the wait has run out. Seats
 * are claimed with `assignPosition` and recorded by `createPlayer`, which must happen before
 * `seatRobots` puts the players on their robots. During the fight, `update` sends signs of life
 * and freezes the game when the other side falls silent. The local player's moves and choices go
 * out as room events.
 */
#include "online/coordinator.h"

#include "fight/opponent_robot.h"
#include "match/hud.h"
#include "match/match_controller.h"
#include "match/versus_page.h"
#include "online/account_link.h"
#include "online/friends.h"
#include "online/game_client.h"
#include "platform/core/application.h"
#include "platform/core/clocks.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"
#include "shell/localisation.h"
#include "shell/robot_slot.h"
#include "shell/scene_loader.h"
#include "shell/toasts.h"
#include "shell/wallet.h"

namespace ib {
namespace {

constexpr float kSecondsToLogIn = 5;
constexpr float kSecondsUntilGoInGame = 2.5f;
/// Silence for longer than this is no stillness: the other device or its line has stopped.
constexpr double kLongestSilence = 4;
// About eight signs fit into `kLongestSilence` (4 / 0.5), so one that is late does not stop the
// fight.
constexpr double kSecondsBetweenSigns = 0.5;

} // namespace

void GameScreen::created() {
    // One online arena may follow another with no main menu in between.
    if (Instance) Instance->object().destroy();
    Instance = this;
    FightLink::current = this;
    OnlineMatch::current = this;
    object().keepAcrossScenes();
}

// The wait is 10 seconds when the backend id is known and only the room connection is missing, but
// 5 when the login has to come first. With no network there is no wait at all.
void GameScreen::firstFrame() {
    roomClient().connectToRoom = true;
    roomClient().isDisconnectedByServer = false;
    if (!application().networkReachable) {
        showNoNetworkToast();
        // The loading screen has no way out of its own.
        checkWeakInternetConnection();
    } else if (roomClient().isConnected()) {
        openTables();
    } else if (!AccountLink::PlayFabId.empty()) {
        AccountLink::current->callConnectPhoton();
        awaitConnection();
    } else {
        awaitConnection(kSecondsToLogIn);
        AccountLink::current->Login();
    }
}

void GameScreen::awaitConnection(float seconds) {
    restartTimer("checkWeakInternetConnection", seconds, &GameScreen::checkWeakInternetConnection);
}

void GameScreen::checkWeakInternetConnection() {
    isForceLoadGameInWeakCondition = true;
    openTables();
}

void GameScreen::openTables() {
    // Cancelled before the checks below, so that the wait ends even when there is no loading
    // screen to take away.
    cancelTimer("checkWeakInternetConnection");
    // Later, the loading screen is there for another reason.
    if (!Versuspage::mee || !Versuspage::mee->multiPlayerType->isShown() || scenes().isLoading()) return;
    if (AsyncLoading::mee) AsyncLoading::mee->hideLoading();
    Versuspage::mee->Loadingsetup->hide();
}

void GameScreen::StartRoom() {
    Versuspage::mee->friendsList->show();
    if (FriendListGUI::JoiningFrndRoomID.empty()) {
        roomClient().OpJoinRandomRoom({{TGameClient::RoomType, TGameClient::gameType}}, 0);
    } else {
        roomClient().joinRoom(FriendListGUI::JoiningFrndRoomID);
    }
}

// This is only a claim: `myPlayerPosIndex` stays as it is until `createPlayer` is called with the
// local actor in that seat.
void GameScreen::assignPosition(int seat) {
    seatSelected = true;
    selectedSeatIndex = TGameClient::selectedArrowTemp = seat;
    roomClient().SavePos(seat);
}

void GameScreen::createPlayer(int seat, int actor, const std::string& name, int robotSlot, int flag) {
    // Nothing that is written on the board once the robots are made can change who fights.
    if (remoteRobot()) return;
    if (actor == roomClient().currentRoom()->localActor) {
        myPlayerPosIndex = seat;
        myPlayerPhotonID = actor;
        return;
    }
    // Checked before anything is stored, so a slot that does not exist leaves the other seat unset
    // and `hasOpponent` false.
    if (!isRobotSlot(robotSlot)) return log::warn("The other player claims robot {}, which does not exist", robotSlot);
    otherPlayerPosIndex = seat;
    otherPlayerPhotonID = actor;
    otherPlayerName = name;
    otherPlayerCountryIndex = flag;
    Versuspage::mee->CheckAIplayercharacter(robotSlot);
    if (gameStarted) Versuspage::mee->ShowAIplayerdeatailsnow();
}

void GameScreen::firstTimeGame() {
    Versuspage& page = *Versuspage::mee;
    page.Stopcheckingothreplayer();
    page.enableFightBtn();
    // Both devices enable the button, but only the master client starts the countdown.
    if (!isMasterClient()) return;
    page.startTimer("goToInGameWithDelay", kSecondsUntilGoInGame, &Versuspage::goToInGameWithDelay);
}

// Both seats must be known. A seat still at -1 makes `at` throw, and that check also covers the
// plain index on the next line.
void GameScreen::seatRobots(Object& player, Object& opponent) {
    const auto seat = [this](Object& robot, int index, int actor) {
        playersList.at(index) = robot.add<playerScreen>();
        playersList[index]->setPlayerIndex(index, actor);
    };
    seat(player, myPlayerPosIndex, myPlayerPhotonID);
    seat(opponent, otherPlayerPosIndex, otherPlayerPhotonID);
}

AIplayercontroller* GameScreen::remoteRobot() const {
    const playerScreen* record = otherPlayerPosIndex < 0 ? nullptr : playersList.at(otherPlayerPosIndex).get();
    return record ? record->object().get<AIplayercontroller>() : nullptr;
}

bool GameScreen::isFightOn() const {
    return remoteRobot() && storeManager::isMultiPlayer && !AIplayercontroller::IsautoAIactive && Leveltarget::Obj &&
           !Leveltarget::Obj->Isfinishmatch && !Leveltarget::Obj->isDecided();
}

void GameScreen::update() {
    if (!isFightOn()) {
        watching_ = false;
        return holdFight(false);
    }
    const double now = frameClock().unscaledTime();
    // The first frame of a fight starts both clocks at now, so time spent outside it does not
    // count as silence, and the first sign goes out half a second later. The clocks are unscaled
    // because a held fight must go on sending signs; otherwise each device would wait for the
    // other.
    if (!std::exchange(watching_, true)) lastHeardAt_ = lastSaidAt_ = now;
    if (now - lastSaidAt_ >= kSecondsBetweenSigns) {
        lastSaidAt_ = now;
        roomClient().sendShowEvent(MatchEvent::Alive);
    }
    if (now - lastHeardAt_ > kLongestSilence) holdFight(true);
}

void GameScreen::heardOpponent() {
    lastHeardAt_ = frameClock().unscaledTime();
    holdFight(false);
}

void GameScreen::holdFight(bool held) {
    // `update` calls this on every frame outside a fight. Acting only on a change keeps it from
    // setting the time scale back to 1 each time, over whatever else has set it.
    if (std::exchange(held_, held) == held) return;
    frameClock().timeScale = held ? 0.f : 1.f;
    UIcontrol* hud = UIcontrol::Obj;
    if (!hud || !hud->Onlinenotice) return;
    if (held) log::warn("The other player has been silent for {} s", kLongestSilence);
    hud->Onlinenoticetext->text = localised("your opponent is not answering");
    hud->Onlinenoticehome->hide();
    hud->Onlinenoticewait->show();
    hud->Onlinenotice->setShown(held);
}

void GameScreen::opponentLeft() {
    if (!isFightOn()) return;
    // Lets time run again before the win, in case the opponent was already silent and the fight
    // was held.
    holdFight(false);
    Leveltarget::Obj->winByForfeit();
    showToast("your opponent has left");
}

void GameScreen::connectionLost() {
    if (!isFightOn()) return;
    // The release must come first, since it hides the same notice that is shown below. With
    // `held_` then false, later releases from `update` return early and leave the notice up.
    holdFight(false);
    Leveltarget::Obj->abandon();
    UIcontrol* hud = UIcontrol::Obj;
    if (!hud || !hud->Onlinenotice) return;
    hud->Onlinenoticetext->text = localised("the connection is lost: this match is not paid");
    hud->Onlinenoticewait->hide();
    showAll({hud->Onlinenotice, hud->Onlinenoticehome});
}

bool GameScreen::isMasterClient() const {
    return roomClient().isMasterClient();
}

// Two known, different seats are not enough: the room must also be full at this moment, so the
// answer turns false when a player leaves it.
bool GameScreen::hasOpponent() const {
    const bool seated = myPlayerPosIndex >= 0 && otherPlayerPosIndex >= 0 && myPlayerPosIndex != otherPlayerPosIndex;
    return seated && roomClient().playerCount() == TGameClient::MaxPlayers;
}

bool GameScreen::isKnownToBackend() const {
    return !AccountLink::PlayFabId.empty();
}

void GameScreen::setPlayerReady() {
    myPlayerReady = true;
    roomClient().sendShowEvent(MatchEvent::Ready, {{kReadyKey, true}});
    // Either player may be ready first, so the start is tested here too; with the other flag still
    // false it does nothing.
    CheckIsFightStart();
}

void GameScreen::CheckIsFightStart() {
    // Without a HUD both flags stay set, so a later call can still start the fight. Once started,
    // `initialGameStarted` blocks a second start.
    if (initialGameStarted || !myPlayerReady || !otherPlayerReady || !UIcontrol::Obj) return;
    initialGameStarted = true;
    myPlayerReady = otherPlayerReady = false;
    UIcontrol::Obj->startTimer("Initialgamestart", 0.2f, &UIcontrol::Initialgamestart);
}

void GameScreen::sendPlayerActions(const FightAction& action) {
    // A held button is let go as the scene is taken down, which at the end of a run is after the client.
    if (!TGameClient::mee) return;
    if (UIcontrol::Obj) ++UIcontrol::Obj->EventcountofSender;
    roomClient().sendShowEvent(MatchEvent::Actions, tableOf(action));
}

void GameScreen::sendFatalButtonEnableEvent(bool FatalStatus) {
    roomClient().sendShowEvent(MatchEvent::Fatal, {{kFatalKey, FatalStatus}});
}

void GameScreen::sendGoInGame() {
    roomClient().sendShowEvent(MatchEvent::GoInGame, {{kGoInGameKey, true}});
}

void GameScreen::sendRematch() {
    // The value travels as the text "true", whereas the ready and go-in-game events carry a bool.
    roomClient().sendShowEvent(MatchEvent::ReMatch, {{kRematchKey, std::string("true")}});
}

void GameScreen::ReMatchAccept() {
    // The answer to a rematch is the event itself, so it carries no table.
    roomClient().sendShowEvent(MatchEvent::ReMatchAccept);
}

void GameScreen::ReMatchDeny() {
    roomClient().sendShowEvent(MatchEvent::ReMatchDeny);
}

void GameScreen::startedWithAI() {
    roomClient().sendShowEvent(MatchEvent::StartedAI);
}

} // namespace ib
