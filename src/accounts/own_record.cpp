/*
 * Keeps the save record and the signed-in account's online record in step. takenOverUid names the
 * account whose online record has been read, and a post is held back until it matches, so that an
 * older save cannot overwrite a better online score. Requests answer later, so the account is
 * compared again before an answer is used.
 */
#include "accounts/own_record.h"

#include "accounts/auth_controller.h"
#include "accounts/avatar.h"
#include "accounts/database.h"
#include "accounts/save_file.h"
#include "shell/save_record.h"

#include <algorithm>
#include <limits>

namespace ib {
namespace {

/// The account whose online record the save record is known to cover.
std::string& takenOverUid = perRun<std::string>();

void takeOver(const User& online, KeepAvatar keep) {
    SaveLoadManager::ensureLoaded();
    SaveData& save = SaveData::Instance;
    save.username = online.Name;
    // The higher score wins: 120 saved and 300 online gives 300, while 300 saved and 120 online
    // stays 300.
    save.UserCoins = std::max(save.UserCoins, online.CandiScore);
    if (keep == KeepAvatar::Online || save.dpUrl.empty()) {
        // An avatar that does not decode leaves the saved one in place.
        if (const PicturePtr avatar = decodeAvatar(online.dpUrl)) putAvatarInSave(online.dpUrl, *avatar);
    }
    SaveLoadManager::SaveGame();
    accountChanged.raise();
}

} // namespace

std::optional<std::string> signedInUid() {
    const AuthController* controller = AuthController::instance;
    if (!controller || !controller->auth || !SaveData::Instance.logedin) return std::nullopt;
    const auto& account = controller->auth->currentUser();
    if (!account) return std::nullopt;
    return account->uid;
}

void claimSaveRecord(const std::string& uid, const std::string& name) {
    SaveLoadManager::ensureLoaded();
    SaveData& save = SaveData::Instance;
    if (save.accountId == uid) return;
    // An empty accountId means a guest's record, which the account inherits. Another account's
    // coins, high score and avatar are reset to their defaults first.
    if (!save.accountId.empty()) {
        const SaveData fresh;
        save.UserCoins = fresh.UserCoins;
        save.HighScore = fresh.HighScore;
        save.avatarPicPath = save.dpUrl = fresh.dpUrl;
        save.texWidth = fresh.texWidth;
        save.texHeight = fresh.texHeight;
        save.firstTimeUpload = fresh.firstTimeUpload;
        takenOverUid.clear();
    }
    if (!name.empty()) save.username = name;
    save.accountId = uid;
    SaveLoadManager::SaveGame();
}

void postOwnRecord() {
    const auto uid = signedInUid();
    if (!uid) return;
    // Reads the online record first and then comes back here. finish() sets takenOverUid before it
    // calls back, so the second pass goes on to post instead of asking again.
    if (uid != takenOverUid) return takeOverOwnRecord(KeepAvatar::Local, postOwnRecord);
    const SaveData& save = SaveData::Instance;
    DatabaseHandler::PostUser({save.username, save.email, save.UserCoins, save.dpUrl}, *uid);
}

void takeOverOwnRecord(KeepAvatar keep, std::function<void()> then) {
    const auto uid = signedInUid();
    if (!uid) return;
    const auto finish = [uid, keep, then = std::move(then)](const User* online) {
        if (signedInUid() != uid) return;
        takenOverUid = *uid;
        if (online) takeOver(*online, keep);
        if (then) then();
    };
    // Until the answer arrives the save does not count as covering the online record, so a post in
    // the meantime starts with a read as well.
    takenOverUid.clear();
    DatabaseHandler::GetUser(
        *uid, [finish](const User& online) { finish(&online); }, [finish] { finish(nullptr); });
}

void addToAccountScore(int points) {
    SaveLoadManager::ensureLoaded();
    int& score = SaveData::Instance.UserCoins;
    // Stops at the largest int instead of overflowing. With 2147483640 and 10 points, the score is
    // first lowered to 2147483637, and the sum is 2147483647. The points must not be negative, or
    // the subtraction itself would overflow.
    score = std::min(score, std::numeric_limits<int>::max() - points) + points;
    SaveLoadManager::SaveGame();
    SaveLoadManager::LoadGame();
    postOwnRecord();
}

} // namespace ib
