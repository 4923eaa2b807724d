// Garbage in a packaged document or under a stored key: a line in the log, and a game that still plays.
#include "app/driver/campaign_player.h"
#include "app/driver/monkey.h"
#include "menus/level_map.h"
#include "play/menu_play.h"

namespace ib::test {
namespace {

/// No document of any of the formats: not JSON, XML, a table or a list.
constexpr const char* kGarbage = "\x01\xfe<{[ \"garbage\tgarbage\n\n\xc3";

struct Document {
    std::string path;
    std::string logged; ///< Words of the line that reports it.

    friend void PrintTo(const Document& document, std::ostream* out) { *out << document.path; }
};

/// The documents that a game without drawing reads. The robots' and arenas' files share one reader, and so do the
/// moves'; trophies are read only to be drawn.
const std::vector<Document> kDocuments{
    {"settings.json", "settings.json is not a JSON object"},
    {"countries.txt", "countries.txt: "},
    {"data/Levelsdata.xml", "Levelsdata"},
    {"data/allcommon.xml", "configuration document is broken"},
    {"data/garage.tsv", "garage.tsv"},
    {"data/logo.json", "data/logo.json"},
    {"icons/game.txt", "icons/game.txt: "},
    {"icons/interface.txt", "icons/interface.txt: "},
    {"text/MultiLanguage.tsv", "MultiLanguage line 2 is skipped"},
    {"arenas/shared.json", "arenas/shared.json"},
    {"arenas/title.json", "arenas/title.json"},
    {"arenas/menu.json", "arenas/menu.json"},
    {"arenas/hangar.json", "arenas/hangar.json"},
    {"robots/shared.json", "robots/shared.json"},
    {"robots/coyote.json", "robots/coyote.json"},
    {"moves/blows.json", "moves/blows.json"},
    {"moves/cameras.json", "moves/cameras.json"},
    {"moves/clips.json", "moves/clips.json"},
    {"moves/effects.json", "moves/effects.json"},
    {"moves/performances.json", "moves/performances.json"},
    {"moves/poses.json", "moves/poses.json"},
};

class GarbageDocument : public MenuPlay, public testing::WithParamInterface<Document> {};

TEST_P(GarbageDocument, IsLoggedAndTheGameStillPlaysALevel) {
    const auto& [document, words] = GetParam();
    options.game.engine.replacedAssets[document] = kGarbage;
    start();
    CampaignPlayer player(*driver, FightStyle::Careful, 3);
    player.arrive();
    EXPECT_EQ(player.playLevel().level, 1);
    EXPECT_TRUE(logged.contains(words)) << "no log line says \"" << words << '"';
}

INSTANTIATE_TEST_SUITE_P(Packaged, GarbageDocument, testing::ValuesIn(kDocuments), [](const auto& info) {
    std::string name = info.param.path;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

struct PreferenceGarbage {
    const char* name;
    const char* logged; ///< Words of a line that reports it, where the game can tell it from a true value.
    std::function<Preferences::Value(const Preferences::Value&)> replace;

    friend void PrintTo(const PreferenceGarbage& garbage, std::ostream* out) { *out << garbage.name; }
};

const std::vector<PreferenceGarbage> kPreferenceGarbage{
    {"AnotherType", "holds a value of another type",
     [](const Preferences::Value& value) -> Preferences::Value {
         if (std::holds_alternative<std::string>(value)) return 7;
         return std::string("garbage");
     }},
    {"Negative", "and is now 0",
     [](const Preferences::Value& value) -> Preferences::Value {
         if (std::holds_alternative<int>(value)) return -1000000;
         if (std::holds_alternative<float>(value)) return -1e9f;
         return std::string("-1");
     }},
    {"Huge", nullptr,
     [](const Preferences::Value& value) -> Preferences::Value {
         if (std::holds_alternative<int>(value)) return std::numeric_limits<int>::max();
         if (std::holds_alternative<float>(value)) return 3e38f;
         return std::string(10000, '9');
     }},
    {"Nonsense", "was damaged and has been repaired",
     [](const Preferences::Value& value) -> Preferences::Value {
         if (!std::holds_alternative<std::string>(value)) return value;
         return std::string(kGarbage);
     }},
};

class GarbagePreferences : public PlayTest, public testing::WithParamInterface<PreferenceGarbage> {
protected:
    /// At most this many steps, and then they end, with what they saw, or with what broke.
    void playAtRandom(int steps, std::uint64_t seed) {
        Monkey monkey(*driver, seed);
        monkey.mayQuitOrWipe = false;
        try {
            while (monkey.steps() < steps) monkey.step();
        } catch (const DriverError& error) {
            FAIL() << error.what() << "\nLast steps:\n" << monkey.recent();
        }
    }
};

TEST_P(GarbagePreferences, UnderEveryStoredKeyLeaveAGameThatPlays) {
    // A profile far into the game, played a while, so that most keys the game reads are stored.
    for (auto& [key, value] : lateGameProfile()) preset(key, value);
    start();
    CampaignPlayer player(*driver, FightStyle::Careful, 3);
    player.arrive();
    player.playLevel();
    playAtRandom(400, 1);
    const std::vector<std::string> keys = prefs().keys();
    ASSERT_GT(keys.size(), 60u);
    for (const std::string& key : keys) prefs().set(key, GetParam().replace(*prefs().find(key)));
    wait(0.1f);

    restart();
    playAtRandom(800, 2);
    if (const char* words = GetParam().logged) {
        EXPECT_TRUE(logged.contains(words)) << words;
    }
}

INSTANTIATE_TEST_SUITE_P(Stored, GarbagePreferences, testing::ValuesIn(kPreferenceGarbage),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace ib::test
