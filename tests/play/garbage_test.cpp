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

} // namespace
} // namespace ib::test
