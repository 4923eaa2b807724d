/*
 * Checks the save file's hash, its owner, its recovery from damage and its handling of failed
 * writes. The tests change SaveData::Instance and save through SaveLoadManager, then compare the
 * file's text, or restart and load to see what survives. Damage is simulated by replacing the file
 * on disk between a save and a load.
 */
#include "accounts/save_file.h"

#include "platform/core/strings.h"
#include "platform/storage/files.h"
#include "shell/loading_screen.h"
#include "support/engine_test.h"

namespace ib::test {
namespace {

class SaveFile : public EngineTest {
protected:
    std::string fileText(const char* suffix = "") const {
        // An unreadable file gives empty text, so it shows up as a failed comparison.
        return readFile(SaveLoadManager::GetFilePath() + suffix).value_or("");
    }

    void saveCoins(int coins) {
        // Loading comes before the assignment, since a load after it would replace the new count
        // with the file's.
        SaveLoadManager::ensureLoaded();
        SaveData::Instance.UserCoins = coins;
        SaveLoadManager::SaveGame();
    }
};

// Pins the format to one fixed digest. Its twentieth byte, 01, is written as 1, so the stored hash
// has 63 characters instead of 64.
TEST_F(SaveFile, HashIsTheSaltedDigestWithoutLeadingZeros) {
    saveCoins(90);
    // sha256sum of the file's text with an empty hash, and the salt after it:
    // e79ebe2ad5f97468e7c8603856fe866b652e35011277f632a6c122541571b871
    EXPECT_THAT(fileText(),
                testing::EndsWith(
                    "    \"hashedSaveData\": \"E79EBE2AD5F97468E7C8603856FE866B652E3511277F632A6C122541571B871\"\n}"));

    restart();
    SaveLoadManager::LoadGame();
    EXPECT_EQ(SaveData::Instance.UserCoins, 90);
}

TEST_F(SaveFile, AnAccountsRecordKeepsItsOwnerAndAGuestsIsWrittenAsBefore) {
    saveCoins(90);
    // Without an owner the key itself is left out, not written empty.
    EXPECT_THAT(fileText(), testing::Not(testing::HasSubstr("accountId")));
    SaveData::Instance.accountId = "u1";
    SaveLoadManager::SaveGame();

    restart();
    SaveLoadManager::LoadGame();
    EXPECT_EQ(SaveData::Instance.accountId, "u1");
    EXPECT_EQ(SaveData::Instance.UserCoins, 90) << "the owner is covered by the hash, and the file passes";
    std::string edited = fileText();
    // Swaps the owner but keeps the old hash; the 4 counts the quotes. The load must then reject
    // the record, which leaves no owner.
    edited.replace(edited.find("\"u1\""), 4, "\"u2\"");
    replaceFile(SaveLoadManager::GetFilePath(), edited);
    restart();
    SaveLoadManager::LoadGame();
    EXPECT_EQ(SaveData::Instance.accountId, "");
}

TEST_F(SaveFile, HashMatchesTheSystemsOwnDigestOfTheSaltedText) {
    // Takes the digest from the system's tool, so the expected value does not depend on the game's
    // own hashing. The tool prints 64 hex digits before the file name, and the quotes in the
    // command are needed for the space in the path.
    const auto sha256sum = [&](const std::string& text) {
        const auto input = folder.path() / "hash input";
        replaceFile(input, text);
        const auto command = fmt::format("sha256sum '{}' > '{}.sum'", input.string(), input.string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        return readFile(input.string() + ".sum").value_or("").substr(0, 64);
    };
    SaveLoadManager::ensureLoaded();
    // Quotes, a backslash, a newline and non-ASCII letters check that the hash covers the text as
    // it is escaped and encoded in the file.
    for (const std::string name : {"Rivet", "Zoë \"Sparks\" Ærø", "Бой\\\n"}) {
        SCOPED_TRACE(name);
        SaveData::Instance.username = name;
        SaveData::Instance.UserCoins += 7;
        SaveLoadManager::SaveGame();

        std::string text = fileText();
        const std::string key = "\"hashedSaveData\": \"";
        const std::size_t start = text.find(key) + key.size();
        const std::string stored = text.substr(start, text.find('"', start) - start);
        // Emptying the hash field restores the text that was hashed, as the hash cannot cover
        // itself.
        text.erase(start, stored.size());

        std::string expected;
        const std::string digest = sha256sum(text + SaveData::Instance.Password);
        for (std::size_t at = 0; at < digest.size(); at += 2) {
            const std::string pair = toUpper(digest.substr(at, 2));
            // Each byte loses at most one zero: "0A" becomes "A" and "00" becomes "0".
            expected += pair[0] == '0' ? pair.substr(1) : pair;
        }
        EXPECT_EQ(stored, expected);
    }
}

TEST_F(SaveFile, AChangedOrUnreadableFileIsKeptAsideAndTheRecordReset) {
    saveCoins(90);
    std::string edited = fileText();
    edited.replace(edited.find("\"UserCoins\": 90"), 15, "\"UserCoins\": 99");

    // In turn: a changed value under the old hash, a file cut short, an empty file, JSON that is
    // no object, and a field of the wrong type.
    for (const std::string& text :
         {edited, edited.substr(0, 50), std::string(), std::string("[1]"), std::string(R"({"email": 4})")}) {
        SCOPED_TRACE(text);
        // Each pass starts again from 90 coins, so the 0 expected below cannot be left over from
        // the pass before.
        saveCoins(90);
        replaceFile(SaveLoadManager::GetFilePath(), text);
        SaveLoadManager::LoadGame();
        EXPECT_EQ(SaveData::Instance.UserCoins, 0);
        // The rejected text must survive unchanged beside the save, while the main file is
        // rewritten with the reset record.
        EXPECT_EQ(readFile(SaveLoadManager::GetFilePath() + ".bad"), text);
        EXPECT_THAT(SaveLoadManager::takeSetAside(), testing::ElementsAre(SaveLoadManager::GetFilePath() + ".bad"));
        EXPECT_THAT(fileText(), testing::HasSubstr("\"UserCoins\": 0,"));
    }
}

TEST_F(SaveFile, AFileThatCannotBeWrittenIsLoggedOnceUntilASaveSucceeds) {
    saveCoins(10);
    // A folder where the replacement would be written: every save fails, even for root.
    const std::filesystem::path inTheWay = SaveLoadManager::GetFilePath() + ".new";
    std::filesystem::create_directory(inTheWay);
    // Four saves fail in a row, with 11 to 14 coins, yet one log line is expected.
    for (int coins = 11; coins < 15; ++coins) saveCoins(coins);
    EXPECT_EQ(logged.count("Cannot write"), 1);
    EXPECT_TRUE(SaveLoadManager::isFailing());

    std::filesystem::remove(inTheWay);
    saveCoins(20);
    EXPECT_FALSE(SaveLoadManager::isFailing());
    EXPECT_THAT(fileText(), testing::HasSubstr("\"UserCoins\": 20,"));
    // Blocks the path again after a good save, to show that success re-arms the log message.
    std::filesystem::create_directory(inTheWay);
    saveCoins(21);
    EXPECT_EQ(logged.count("Cannot write"), 2) << "a new failure is told again";
}

TEST_F(SaveFile, HidingALoadingPanelBeforeTheFirstLoadLosesNothing) {
    saveCoins(90);
    restart();
    // Nothing here loads the file explicitly after the restart. If hiding the panel saved a record
    // not yet loaded, the stored 90 would be overwritten.
    world().add("Panel").add<PanelLoading>().object().hide();
    EXPECT_EQ(SaveData::Instance.UserCoins, 90);
    EXPECT_THAT(fileText(), testing::HasSubstr("\"UserCoins\": 90,"));
}

} // namespace
} // namespace ib::test
