// The account profile on this device, and its file, which a hash guards against editing.
#pragma once

#include "platform/core/per_run.h"

#include <string>
#include <vector>

namespace ib {

struct SaveData {
    /// The live record.
    static SaveData& Instance;

    /// The hash's salt; no secret of the player's.
    std::string Password = "Ir0nB0ut";
    /// The score that the leaderboard ranks.
    int UserCoins = 0;
    int HighScore = 0;
    int LevelUnlocked = 1;
    std::vector<bool> isPlayerUnlocked{true, true, true};
    bool logedin = false;
    std::string email;
    /// Always empty: the account's password is never stored.
    std::string password;
    std::string username = "Guest720805";
    /// The avatar: a PNG in Base64.
    std::string avatarPicPath;
    int texWidth = 0;
    int texHeight = 0;
    std::string dpUrl;
    bool firstTimeUpload = false;
    /// The account whose score, name and avatar these are; empty while they are a guest's.
    std::string accountId;
    std::string hashedSaveData;

    /// The live record as the hash sees it: with the default salt and list, and no hash.
    static SaveData ClassObject();
};

class SaveLoadManager {
public:
    /// Writes nothing before the run's first load, when the record still holds its defaults.
    static void SaveGame();
    /// Creates a missing file. A changed or unreadable one is kept as "SaveFile.json.bad" and the record is reset.
    static void LoadGame();
    static void ResetSavedGame();
    /// For a writer that may be the run's first user of the record: call it before changing a member.
    static void ensureLoaded();

    /// True while saves are not reaching the disk.
    static bool isFailing() { return failing_; }
    /// Where a damaged file was set aside, since the last call, for the player to be told.
    static std::vector<std::string> takeSetAside();

    static std::string GetFilePath();
    static std::string JsonConvertor();
    static std::string GetHashedData(std::string_view json);

private:
    static inline bool& loaded_ = perRun(false);
    static inline bool& failing_ = perRun(false);
    static inline std::vector<std::string>& setAside_ = perRun<std::vector<std::string>>();
};

} // namespace ib
