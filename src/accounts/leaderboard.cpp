/*
 * Fills the leaderboard page: a load fetches the ranking, then asks for the player's own record,
 * fills the top rows and asks for the weekly winners. Control runs from loadAll through
 * ArrangeData and SetupOWnData to GetWinners, and the later steps wait for the ranking's answer.
 * Answers arrive while the page may have moved on, so the callbacks are tied to its life, and the
 * own record also to the account that asked for it. Winners pass through winners_, which
 * GenerateWinner empties into rows.
 */
#include "accounts/leaderboard.h"

#include "online/friends.h"

#include "accounts/avatar.h"
#include "accounts/own_record.h"
#include "accounts/save_file.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/net/wire/api.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/game_enums.h"
#include "shell/menu_audio.h"
#include "shell/scene_loader.h"

namespace ib {
namespace {

constexpr const char* kWinnersTimer = "GenerateWinner";
constexpr float kStepSeconds = 2;
constexpr float kRefreshSeconds = 3;
constexpr std::array<const char*, 3> kPrizes{"50$", "20$", "10$"};

} // namespace

void leaderbordScript::created() {
    // What is listed was fetched as somebody else.
    accountChanged.subscribe(*this, [this] { object().isActive() ? loadAll() : ranking_.users.clear(); });
    object().hide();
}

void leaderbordScript::openLeaderboard() {
    playClick();
    object().show();
}

void leaderbordScript::backClose() {
    playClick();
    object().hide();
}

void leaderbordScript::shown() {
    UpdatePageStatus();
    // The ranking is empty before the first load, after a load that brought no users, and when the
    // account changed while the page was hidden. Otherwise reopening keeps the rows it has.
    if (ranking_.users.empty()) loadAll();
}

void leaderbordScript::RefereshAllData() {
    loadAll();
    // Takes the loading image away after 3 seconds even if the ranking has not answered by then.
    restartTimer("TurnOfRefereshing", kRefreshSeconds, [this] { Loadingimage->hide(); });
}

void leaderbordScript::loadAll() {
    // A winners' timer left over from the previous load would otherwise fire in the middle of this
    // one.
    cancelTimer(kWinnersTimer);
    clearWinnerRows();
    hideAll({noUsersNotice, noWinnersNotice});
    SaveLoadManager::LoadGame();
    loginbutton->setShown(!SaveData::Instance.logedin);
    ownRow->setShown(SaveData::Instance.logedin);
    ArrangeData();
}

void leaderbordScript::ArrangeData(std::function<void()> then) {
    Loadingimage->show();
    ranking_.load(*this, [this, then = std::move(then)] {
        // At once: the rows, or the notice that there are none, show with the answer.
        Loadingimage->hide();
        SetupOWnData();
        if (then) then();
    });
}

void leaderbordScript::SetupOWnData() {
    if (const auto uid = signedInUid()) {
        DatabaseHandler::GetUser(*uid, whileAlive([this, uid](const User& record) {
            // The player may have signed out or changed account while the request ran, and the old
            // account's record must not be written into the save record now in use.
            if (signedInUid() == uid) showOwnRecord(record);
        }));
        currentposforUser->text = std::to_string(ranking_.rankOf(*uid));
    }
    insertDataIntoLeaderBoard();
    GetWinners();
}

void leaderbordScript::showOwnRecord(const User& record) {
    // This may load the save record again, so it comes before the new name is put into that record
    // and saved.
    LoadMyAvatar();
    SaveData::Instance.username = record.Name;
    usernameforCurrentUSer->text = Infoname->text = record.Name;
    CandiesForCurrentUser->text = std::to_string(record.CandiScore);
    prefs().setInt(GameEnums::Distance, record.CandiScore);
    SaveLoadManager::SaveGame();
}

void leaderbordScript::LoadMyAvatar() {
    if (!SaveData::Instance.firstTimeUpload) return;
    SaveLoadManager::LoadGame();
    showAvatar(SaveData::Instance.avatarPicPath, {myPic});
}

void leaderbordScript::insertDataIntoLeaderBoard() {
    const auto& users = ranking_.users;
    noUsersNotice->setShown(users.empty());
    for (std::size_t i = 0; i < topRows.size(); ++i) {
        // With five rows and two users, rows 0 and 1 show and rows 2 to 4 are hidden and left
        // unfilled.
        topRows[i]->setShown(i < users.size());
        if (i >= users.size()) continue;
        if (auto* row = topRows[i]->get<LBFriendPrefab>()) {
            // The row draws a random avatar itself; a player's own picture replaces it when there is one.
            row->setPlayerData(users[i].Name, users[i].CandiScore);
            if (!users[i].dpUrl.empty()) LoadIconFromLink(users[i].dpUrl, i);
            continue;
        }
        // A row without an LBFriendPrefab is written through the parallel lists, which therefore
        // need an entry at the index of each such row; at() throws if one is too short.
        Currentusernames.at(i)->text = users[i].Name;
        currentCandies.at(i)->text = std::to_string(users[i].CandiScore);
        LoadIconFromLink(users[i].dpUrl, i);
    }
}

void leaderbordScript::LoadIconFromLink(const std::string& text, std::size_t slot) {
    // An empty text and one that does not decode end the same way, with a random avatar.
    if (const PicturePtr avatar = text.empty() ? nullptr : decodeAvatar(text)) {
        AllRanksAvatars.at(slot)->picture = avatar;
        return;
    }
    log::debug("Its Null");
    AllRanksAvatars.at(slot)->picture = avatarDraw_.pick(randomAvatars);
}

void leaderbordScript::GetWinners() {
    DatabaseHandler::GetWinners(whileAlive([this](DatabaseHandler::Collection<winner> answer) {
        winners_ = std::move(answer);
        // While the timer runs, the answer only waits in winners_; once it has fired, the answer
        // is drawn at once. An answer after 0.5 seconds shows at 2 seconds. One after 3 seconds
        // finds the notice that there are no winners, put up at 2 seconds, and replaces it.
        if (!hasTimer(kWinnersTimer)) GenerateWinner();
    }));
    restartTimer(kWinnersTimer, kStepSeconds, &leaderbordScript::GenerateWinner);
}

void leaderbordScript::GenerateWinner() {
    // The records are moved out first because clearWinnerRows() empties winners_ as well as the
    // rows.
    const auto records = std::exchange(winners_, {});
    clearWinnerRows();
    noWinnersNotice->setShown(records.empty());
    for (const auto& [key, record] : records) {
        Object& row = world().spawn("Winner", WinnerRow, WinnerParent);
        const auto write = [&row](const char* child, const std::string& text) {
            row.find(child)->get<Text>()->text = text;
        };
        row.find("avatar")->get<Image>()->picture = newLoadImageFromURl(record.winnerdp);
        write("name", record.Name);
        write("score", record.candies);
        write("date", record.dates);
        // Position 1 reads kPrizes[0], "50$". A position outside 1 to 3 leaves the prize text as
        // the blueprint has it.
        if (record.position >= 1 && record.position <= std::ssize(kPrizes))
            write("prize", kPrizes[record.position - 1]);
        WinnerRows.push_back(row);
    }
}

void leaderbordScript::clearWinnerRows() {
    winners_.clear();
    for (Object* row : std::exchange(WinnerRows, {})) row->destroy();
}

PicturePtr leaderbordScript::newLoadImageFromURl(const std::string& text) {
    if (text.empty()) return avatarDraw_.pick(randomAvatars);
    // The list grows every week, so a picture is decoded only when its row is scrolled into view.
    return paintedPicture(wire::kLargestAvatarSide, wire::kLargestAvatarSide,
                          [text, standIn = avatarDraw_.pick(randomAvatars)] {
                              const PicturePtr avatar = decodeAvatar(text);
                              return avatar ? avatar : standIn;
                          });
}

void leaderbordScript::setWinners() {
    ArrangeData([this] {
        ranking_.logUsers();
        // Publishing uses the ranking that has just been loaded, which is why it is started from
        // the load's callback and not beside it.
        restartTimer("getTheWinners", kStepSeconds, [this] { ranking_.publishWinners(deviceClock().now()); });
    });
}

void leaderbordScript::gotomain() {
    loadScene(Scenenames::Menupage);
}

} // namespace ib
