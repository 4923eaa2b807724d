// The versus page as the lobby of an online match: the tables, the waits, the countdown and the fallback opponent.
#include "match/versus_page.h"

#include "fight/opponent_robot.h"
#include "match/hud.h"
#include "match/match_controller.h"
#include "match/next_fight.h"
#include "match/online_room.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/motion/tween.h"
#include "platform/net/room_client.h"
#include "platform/ui/text.h"
#include "shell/localisation.h"
#include "shell/menu_audio.h"
#include "shell/page_animations.h"
#include "shell/robot_slot.h"
#include "shell/scene_loader.h"
#include "shell/toasts.h"
#include "shell/wallet.h"

namespace ib {
namespace {

// Seconds, used for the search for an opponent and for the wait until the game starts.
constexpr float kOpponentWait = 10;
// Both the numbers shown and the seconds until Gotoingame, so the two end together.
constexpr int kCountdownFrom = 3;
constexpr float kSecondsUntilRematch = 5;

// Callers need a current match, as there is no null check here. leaveOnline tests the pointer
// itself.
OnlineMatch& onlineMatch() {
    return *OnlineMatch::current;
}

OnlineRoom& onlineRoom() {
    return *OnlineRoom::current;
}

} // namespace

void Versuspage::setUpOnline() {
    showAll({multiPlayerType, friendsList, gameScreenObj});
    hideAll({fightBtn, _showupgradebtn, Choosebotbtn});
    hideAll(opponentLooks);
    // The robot that will fight, which the garage's carousel need not be showing.
    indexValue = slotOf(Leveltarget::Playerselected, Leveltarget::Playermode);
    // The rewards decide how many tables are filled. The costs and both text lists must be at
    // least as long, or at() throws.
    for (std::size_t table = 0; table < _Assignrewardvalues.size(); ++table) {
        _Allmultiplayerrewardtexts.at(table)->text = std::to_string(_Assignrewardvalues[table]);
        _Allmultiplayercosts.at(table)->text = std::to_string(_Assignmultiplayercosts.at(table));
    }
    _Cashtext->text = std::to_string(storeManager::getGold());
    setDemmyLoading1();
}

void Versuspage::setDemmyLoading1() {
    // The label runs from 50 to 75 percent in the first second, rests for 0.2 seconds, then runs
    // on to 100.
    tween::value(object(), 0.5f, 0.75f, {.time = 1, .ease = Ease::Linear}, whileAlive(&Versuspage::callback));
    tween::value(object(), 0.75f, 1, {.time = 1, .delay = 1.2f, .ease = Ease::Linear},
                 whileAlive(&Versuspage::callback));
}

void Versuspage::callback(float val) {
    AsyncLoading* loader = AsyncLoading::mee;
    // Progress only moves forward: once 75 is shown, a value of 0.6 gives 60 and is dropped below.
    const int percent = int(std::clamp(val, 0.f, 1.f) * 100);
    // Once the tables are open, the label would stay on top of them.
    if (!loader || !loader->loadingText || loader->progressVal >= percent || !Loadingsetup->isShown()) return;
    loader->loadingText->object().show();
    loader->progressVal = percent;
    // The loading screen's spinner already says what is happening: the label counts, as it does for every load.
    loader->loadingText->text = std::to_string(percent) + "%";
}

bool Versuspage::CheckMultiplayerdeductions(int Indexvalue) {
    // Tables are numbered from 1, so table 2 reads the cost at index 1. A zero would wrap or miss
    // the list and make at() throw.
    const int price = _Assignmultiplayercosts.at(Indexvalue - 1);
    if (storeManager::CheckAndDeductGold(price)) {
        // Remembered so that refundTable can give back exactly what was taken.
        tablePricePaid_ = price;
        return true;
    }
    showToast("not enough gold");
    return false;
}

// Checks that the gold is there but takes none. The price stays due until payReservedTable
// collects it, and leaving before then just drops it.
bool Versuspage::reserveTable(int table) {
    const int price = _Assignmultiplayercosts.at(table - 1);
    if (storeManager::getGold() < price) {
        showToast("not enough gold");
        return false;
    }
    tablePriceDue_ = price;
    return true;
}

bool Versuspage::payReservedTable() {
    // The debt is cleared before the payment, so a second call finds 0 and succeeds without
    // charging again. If the gold has gone meanwhile, the result is false and nothing is recorded
    // as paid.
    const int price = std::exchange(tablePriceDue_, 0);
    if (price == 0) return true;
    if (!storeManager::CheckAndDeductGold(price)) return false;
    tablePricePaid_ = price;
    _Cashtext->text = std::to_string(storeManager::getGold());
    return true;
}

void Versuspage::refundTable() {
    // Emptied as it is read, so a repeated call cannot refund twice.
    if (const int price = std::exchange(tablePricePaid_, 0); price > 0) storeManager::AddGold(price);
}

void Versuspage::startGameInNoRoomCase(float seconds) {
    restartTimer("checkRoomCreateFailNStartGame", seconds, &Versuspage::checkRoomCreateFailNStartGame);
}

void Versuspage::checkRoomCreateFailNStartGame() {
    const Room* room = onlineRoom().currentRoom();
    log::error("---------- checkRoomCreateFailNStartGame ----------{}", room ? room->name : "");
    // A room exists, so the ordinary online path goes on. Otherwise the page starts waiting as if
    // for a player, and the fallback opponent comes when that wait ends.
    if (room) return log::debug("------------checkRoomCreateFailNStartGame roomcretated so returned...");
    isStartedGameInConnectionFail = true;
    showWaitingSet();
    Checkingotherplayer();
}

void Versuspage::showWaitingSet() {
    hideAll({multiPlayerType, waitingSetHomeBtn});
    Waitingset->show();
}

void Versuspage::Checkingotherplayer() {
    log::error("--- checking otherPlayer");
    // A wait already running keeps its deadline, so repeated calls cannot put the fallback off.
    if (hasTimer("Checkingotherplayerwithdelay")) return;
    startTimer("Checkingotherplayerwithdelay", kOpponentWait, &Versuspage::Checkingotherplayerwithdelay);
}

void Versuspage::awaitGoInGame() {
    if (!onlineMatch().gameStarted) showWaitingSet();
    // Starts its ten seconds anew on each call, unlike the search above. It has its own name, so
    // stopWaiting leaves it running, and whoever goes into the game must cancel it.
    restartTimer("awaitGoInGame", kOpponentWait, &Versuspage::Checkingotherplayerwithdelay);
}

void Versuspage::stopWaiting() {
    cancelTimer("checkRoomCreateFailNStartGame");
    cancelTimer("Checkingotherplayerwithdelay");
    hideAll({multiPlayerType, Waitingset});
}

void Versuspage::Stopcheckingothreplayer() {
    stopWaiting();
    ShowAIplayerdeatailsnow();
}

void Versuspage::CheckAIplayercharacter(int indexvalueofAI) {
    // The character is chosen first, and NextFight then copies the resulting robot and mode out of
    // Leveltarget.
    _Enablecharacters->AI_charchagenow(indexvalueofAI);
    AIIndexvalue = indexvalueofAI;
    AssignAIplayervalues();
    // What the display starts with, when it has not been shown yet.
    NextFight::AIindex = Leveltarget::AIplayerselected;
    NextFight::AImodevalue = Leveltarget::AIplayermode;
}

void Versuspage::ShowAIplayerdeatailsnow() {
    // Only a real opponent has a name and a flag to fetch from the match. A fallback opponent
    // skips this and is shown at once.
    if (storeManager::isMultiPlayer && !AIplayercontroller::IsautoAIactive) {
        const OnlineMatch& match = onlineMatch();
        if (match.otherPlayerPosIndex < 0) return; // Shown when its claim of a seat arrives.
        AIplayernametext->text = Settrimmedname(match.otherPlayerName);
        showFlag(*AIplayerflagimage, match.otherPlayerCountryIndex);
    }
    showAll(opponentLooks);
    // The effect plays on the first reveal only. The flag also tells leaveOnline that an opponent
    // has come, and standInForOpponent that one was already on view.
    if (!std::exchange(opponentRevealed_, true)) Showvseffect();
}

void Versuspage::Checkingotherplayerwithdelay() {
    log::error("no player found Started with AI Player");
    if (onlineRoom().playerCount() > 1) {
        onlineRoom().backToLobby(); // Or the other player would fight a robot that never moves.
    } else if (!onlineMatch().isForceLoadGameInWeakCondition) {
        // Nobody else is in the room, so it is closed, unless the match was forced to load on a
        // weak connection.
        onlineRoom().closeRoom();
    }
    stopWaiting();
    cancelTimer("awaitGoInGame");
    // The match is now certain to start, so a price that was only reserved is collected here.
    payReservedTable();
    // Must come before the reveal below: with the online flags still set, ShowAIplayerdeatailsnow
    // would return while no seat is claimed.
    standInForOpponent();

    CheckAIplayercharacter(rng().integer(0, kSlotCount));
    // Health grows with the table: at level 2, a draw of 3 gives 600.
    NextFight::AIhealth = _Multiplayerlevel * rng().integer(2, 4) * 100;
    Setrandomattack();
    AssignAIplayervalues();

    Loadingsetup->hide();
    Versussetup->show();
    restartTimer("Gotoingame", kCountdownFrom, &Versuspage::Gotoingame);
    enableFightBtn();
    ShowAIplayerdeatailsnow();
}

void Versuspage::useFallbackOpponent() {
    AIplayercontroller::IsautoAIactive = true;
    storeManager::isMultiPlayer = false;
}

void Versuspage::standInForOpponent() {
    // Worked out first, because useFallbackOpponent changes both flags that it reads.
    const bool replacesPlayer = storeManager::isMultiPlayer && !AIplayercontroller::IsautoAIactive;
    useFallbackOpponent();
    // An opponent not yet revealed needs no new introduction, since the first reveal will show the
    // fallback.
    if (replacesPlayer && opponentRevealed_) introduceOpponent();
}

void Versuspage::Setrandomattack() {
    NextFight::Attackstring = fmt::format("1_{}_0_0.5", rng().decimal(3, 7));
}

void Versuspage::sendGoInGame() {
    // Sending directly makes a pending delayed send needless, and cancelling it keeps the message
    // from going out twice.
    cancelTimer("goToInGameWithDelay");
    onlineMatch().sendGoInGame();
}

void Versuspage::goToInGameWithDelay() {
    log::debug("goToInGameWithDelay");
    sendGoInGame();
    startTimer("GotoInGameOtherPlayer", 0.5f, &Versuspage::GotoInGameOtherPlayer);
}

void Versuspage::GotoInGameOtherPlayer() {
    // More than one path can lead here, and a second entry would restart the countdown and the
    // start timer.
    if (std::exchange(wentInGame_, true)) return;
    // From now on awaitGoInGame no longer brings the waiting panel back.
    onlineMatch().gameStarted = true;
    cancelTimer("awaitGoInGame");
    Stopcheckingothreplayer();
    showLoading();
    restartTimer("Startgame", 2, &Versuspage::Startgame);
    enableFightBtn();
}

void Versuspage::enableFightBtn() {
    fightBtn->hide();
    _Matchstartset->show();
    // A countdown still running would write to the same text, so it is stopped and the count
    // begins again at 3.
    stopRoutines();
    startRoutine(Reducecount());
}

Routine Versuspage::Reducecount() {
    // Level 1 uses the first reward. The result screen later takes this value as the prize.
    NextFight::Rewardvalue = _Assignrewardvalues.at(_Multiplayerlevel - 1);
    Rewardvaluetext->text = std::to_string(NextFight::Rewardvalue);

    Object& number = _Matchstartcounttext->object();
    // A rematch can find the old pulse still running. Without the stop and the reset, the number
    // would pulse around whatever size it was left at.
    tween::stop(number);
    number.localScale = Vec3{1};
    tween::scaleFrom(number, {.x = 0.5f, .y = 0.5f}, {.time = 0.5f, .loop = tween::Loop::PingPong});
    for (int count = kCountdownFrom; count > 0; --count) {
        _Matchstartcounttext->text = std::to_string(count);
        // Gives 3, 2 and 1 a second each. The routine starts nothing itself: the match begins by a
        // separate timer.
        co_await waitSeconds(1);
    }
}

void Versuspage::RematchStart() {
    // The other player has already gone on to a fallback opponent of their own.
    if (isClientStartedWithAI) standInForOpponent();
    countToGold(object(), *_Cashtext, 2, 1);
    // Startgame comes two seconds after the three-second countdown has run out.
    restartTimer("Startgame", kSecondsUntilRematch, &Versuspage::Startgame);
    enableFightBtn();
    ShowAIplayerdeatailsnow();
}

void Versuspage::startRematch() {
    // Checked again, because the other player may have left or turned to a fallback since
    // RematchStart.
    if (isClientStartedWithAI || !onlineMatch().hasOpponent()) standInForOpponent();
    _leveltargetref->Resetplayersnowfromrematch();
    if (UIcontrol::Obj) UIcontrol::Obj->showFighters();
}

void Versuspage::leaveOnline() {
    const bool hasOpponentCome = opponentRevealed_ || AIplayercontroller::IsautoAIactive ||
                                 (OnlineMatch::current && OnlineMatch::current->otherPlayerPosIndex >= 0);
    // Once an opponent has come, a paid price is no longer returned without a question: the panel
    // lets the player stay, or leave through leaveMatch, which refunds nothing.
    if (tablePricePaid_ > 0 && hasOpponentCome) return Leavematchset->show();
    // A reserved price was never taken, so it is dropped, while a paid one goes back as gold.
    tablePriceDue_ = 0;
    refundTable();
    leaveMatch();
}

void Versuspage::leaveMatch() {
    Leavematchset->hide();
    onlineRoom().backToLobby();
    leaveFor(Scenenames::Menupage);
}

void Versuspage::stayForMatch() {
    playClick();
    Leavematchset->hide();
}

void Versuspage::homeBtnClick() {
    playClick();
    onlineRoom().backToLobby();
    leaveFor(Scenenames::Menupage);
}

} // namespace ib
