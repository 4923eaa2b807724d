/*
 * Keeps the live record and its JSON file in step. Saving hashes a normalised copy of the record,
 * stores the hash in the record and writes the whole; loading fills the record from the file,
 * computes the hash again and compares. On a mismatch the file is set aside and a default record
 * is written. Nothing is saved until a load or a reset has marked the record as loaded.
 */
#include "accounts/save_file.h"

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "shell/save_record.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

namespace ib {
namespace {

using Json = nlohmann::ordered_json;

/// Written only when it holds an account, so that a guest's record reads and hashes as older files do.
constexpr const char* kAccountId = "accountId";

/// The members in their stored order, on which the hash depends.
template <class Record, class Visit>
void forEachMember(Record& record, Visit visit) {
    // Both writing and reading go through this list. A member that is moved, renamed or added here
    // changes the hashed text, and existing files then no longer match their hash.
    visit("Password", record.Password);
    visit("UserCoins", record.UserCoins);
    visit("HighScore", record.HighScore);
    visit("LevelUnlocked", record.LevelUnlocked);
    visit("isPlayerUnlocked", record.isPlayerUnlocked);
    visit("logedin", record.logedin);
    visit("email", record.email);
    visit("password", record.password);
    visit("username", record.username);
    visit("avatarPicPath", record.avatarPicPath);
    visit("texWidth", record.texWidth);
    visit("texHeight", record.texHeight);
    visit("dpUrl", record.dpUrl);
    visit("firstTimeUpload", record.firstTimeUpload);
    visit(kAccountId, record.accountId);
    visit("hashedSaveData", record.hashedSaveData);
}

// Text that is not valid UTF-8 is written with replacement characters; the default handler would
// throw in the middle of a save.
std::string toText(const SaveData& record) {
    Json json;
    forEachMember(record, [&](const char* name, const auto& value) {
        if (name != std::string_view(kAccountId) || !record.accountId.empty()) json[name] = value;
    });
    return json.dump(4, ' ', false, Json::error_handler_t::replace);
}

/// Members that the text lacks keep their values.
bool overwrite(SaveData& record, std::string_view text) {
    // A member of the wrong type throws halfway, with the members before it already overwritten.
    // LoadGame therefore resets the whole record when this returns false.
    try {
        const Json json = Json::parse(text);
        forEachMember(record, [&](const char* name, auto& value) {
            if (json.contains(name)) json.at(name).get_to(value);
        });
        // Valid JSON such as a bare list or number holds no members and counts as damaged.
        return json.is_object();
    } catch (const Json::exception&) {
        return false;
    }
}

bool fileExists() {
    std::error_code ignored;
    return std::filesystem::exists(SaveLoadManager::GetFilePath(), ignored);
}

/// The live file stays in place until its replacement is whole.
bool keepBadFile() {
    const std::string path = SaveLoadManager::GetFilePath();
    if (const auto text = readFile(path)) return replaceFile(path + ".bad", *text);
    // A file that cannot be read cannot be copied either, so it is moved aside whole.
    std::error_code error;
    std::filesystem::rename(path, path + ".bad", error);
    return !error;
}

} // namespace

SaveData& SaveData::Instance = perRun<SaveData>();

SaveData SaveData::ClassObject() {
    const SaveData defaults;
    SaveData record = Instance;
    record.Password = defaults.Password;
    record.isPlayerUnlocked = defaults.isPlayerUnlocked;
    // The hash cannot cover itself, so it is blank both when it is made and when it is checked.
    record.hashedSaveData.clear();
    return record;
}

std::string SaveLoadManager::GetFilePath() {
    return dataFolder() / "SaveFile.json";
}

std::string SaveLoadManager::JsonConvertor() {
    return toText(SaveData::ClassObject());
}

// The text has no fixed length, as each byte is written without padding: the bytes 0A 1F become
// "A1F".
std::string SaveLoadManager::GetHashedData(std::string_view json) {
    const std::string salted = std::string(json) + SaveData::Instance.Password;
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest;
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(salted.data()), salted.size());
    // No leading zeros: files that players already have are checked against this form.
    return fmt::format("{:X}", fmt::join(digest, ""));
}

void refreshSaveRecord() {
    // Saving comes first, since loading overwrites the live record with what the file holds.
    // Before the first load the save does nothing and the file wins.
    SaveLoadManager::SaveGame();
    SaveLoadManager::LoadGame();
}

int storedAccountScore() {
    // Reads the file again, so changes to the live record that were not saved are lost here.
    SaveLoadManager::LoadGame();
    return SaveData::Instance.UserCoins;
}

void SaveLoadManager::SaveGame() {
    if (!loaded_) return;
    log::debug("Saving Contents: <color=Green>Successful</color>{}", GetFilePath());
    // The hash must be in the record before the record is turned into text, or the file would
    // carry the previous one.
    SaveData::Instance.hashedSaveData = GetHashedData(JsonConvertor());
    const auto failure = replaceFileOrFail(GetFilePath(), toText(SaveData::Instance));
    // Once, until a save succeeds again: a folder that cannot be written refuses every save.
    if (failure && !failing_) log::error("Cannot write {}: {}", GetFilePath(), *failure);
    failing_ = failure.has_value();
}

void SaveLoadManager::LoadGame() {
    // Set before anything else, because SaveGame, which is called below for a missing or damaged
    // file, refuses to write without it.
    loaded_ = true;
    if (!fileExists()) {
        log::debug("<color=Green>New Save Game File Created</color>{}", GetFilePath());
        return SaveGame();
    }

    SaveData& record = SaveData::Instance;
    const auto text = readFile(GetFilePath());
    // The order matters: overwrite fills the live record, and JsonConvertor then builds the hashed
    // text from that record. The file's own spacing therefore plays no part in the check.
    if (!text || !overwrite(record, *text) || GetHashedData(JsonConvertor()) != record.hashedSaveData) {
        log::warn("<color=Red>Changes Detected</color>");
        log::info("<color=Yellow>Creating New File</color>");
        if (keepBadFile()) setAside_.push_back(GetFilePath() + ".bad");
        record = {};
        ResetSavedGame();
        // ResetSavedGame does nothing when keepBadFile has moved the file away, so this call makes
        // sure that a new one is written.
        SaveGame();
    }
    // Cleared only after the check, since the hash covers this member as the file had it.
    record.password.clear();
    log::debug("Loading Game :<color=Green> Successful</color>");
}

std::vector<std::string> SaveLoadManager::takeSetAside() {
    // Hands the list over and leaves it empty, so each path is reported once.
    return std::exchange(setAside_, {});
}

void SaveLoadManager::ResetSavedGame() {
    // Without a file the live record is left as it is.
    if (!fileExists()) return;
    loaded_ = true;
    SaveData::Instance = {};
    log::info("<color=Green>Save File Is Set To Default Values, Saving New Default Contents </color>{}", GetFilePath());
    SaveGame();
}

void SaveLoadManager::ensureLoaded() {
    if (!loaded_) LoadGame();
}

} // namespace ib
