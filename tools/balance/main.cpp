// ironbout-balance: scripted players take on the campaign by touch, and a table says how they fared.
#include "app/driver/campaign_player.h"
#include "common/workbench.h"
#include "menus/level_map.h"
#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "shell/robot_slot.h"
#include "shell/wallet.h"

#include <CLI/CLI.hpp>

namespace ib::tools {
namespace {

constexpr int kMostTriesAtALevel = 12;
constexpr int kFirstHardChapter = 3;
constexpr double kCarefulShare = 0.7;

struct Tally {
    int fights = 0;
    int wins = 0;

    void add(bool won) { ++fights, wins += won; }
    double share() const { return fights ? double(wins) / fights : 0; }
    std::string text() const { return fmt::format("{}/{}", wins, fights); }
};

struct ChapterTally {
    Tally careful, carefulBosses, masherBosses;
    int slot = 0; ///< The careful player's robot at its end.
};

/// One run of the game, from an empty data folder.
class Run {
public:
    Run(FightStyle style, std::uint64_t seed, std::map<std::string, Preferences::Value> preferences = {})
        : driver_({.game = {.engine = {.dataFolder = folder_.path,
                                       .seed = seed,
                                       .clockStart = parseDeviceTime("2027-01-04T10:00:00")}},
                   .sitsOutAds = true,
                   .preferences = std::move(preferences)}),
          player(driver_, style, seed) {
        player.arrive();
    }

private:
    ScratchFolder folder_;
    Driver driver_;

public:
    CampaignPlayer player;
};

void print(std::string_view who, const FightRecord& fight) {
    fmt::print("{:8} level {:2}  slot {:2}  {}  rounds lost {}  gold {}\n", who, fight.level, fight.slot,
               fight.won ? "won " : "LOST", fight.roundsLost, storeManager::getGold());
    std::fflush(stdout);
}

FightRecord playOneLevel(FightStyle style, int level, int slot, std::uint64_t seed) {
    std::string robots(kSlotCount, '1');
    Run run(style, seed,
            {{storeManager::UserName, "Scripted"},
             {Levelshandler::Levelsunlocked, level},
             {storeManager::Selectedcharacterbyuser, slot},
             {kOwnedRobots.key, robots},
             {kReadyRobots.key, robots}});
    const FightRecord fight = run.player.playLevel();
    print(std::array{"careful", "masher", "idle"}[int(style)], fight);
    if (faultCount() > 0) throw DriverError("the game had faults");
    return fight;
}

/// Every fight, lost ones too.
std::vector<FightRecord> playCampaign(std::uint64_t seed) {
    Run run(FightStyle::Careful, seed);
    std::vector<FightRecord> fights;
    for (int losses = 0; Levelshandler::highestUnlocked() <= Levelshandler::kCampaignLevels;) {
        run.player.upgrade(losses > 0);
        print("careful", fights.emplace_back(run.player.playLevel()));
        losses = fights.back().won ? 0 : losses + 1;
        if (losses == kMostTriesAtALevel) throw DriverError(fmt::format("stuck at level {}", fights.back().level));
    }
    if (faultCount() > 0) throw DriverError("the game had faults");
    return fights;
}

/// The masher meets each boss with the robot that the careful player beat it with.
bool judgeCampaign(std::uint64_t seed) {
    std::array<ChapterTally, Levelshandler::kChapters> chapters;
    Tally hardBosses;
    for (const FightRecord& fight : playCampaign(seed)) {
        const int index = Levelshandler::chapterOf(fight.level);
        ChapterTally& chapter = chapters.at(index);
        chapter.careful.add(fight.won);
        chapter.slot = fight.slot;
        if (!Levelshandler::isBossLevel(fight.level)) continue;
        chapter.carefulBosses.add(fight.won);
        if (!fight.won) continue;
        const bool mashed = playOneLevel(FightStyle::Masher, fight.level, fight.slot, seed + fight.level).won;
        chapter.masherBosses.add(mashed);
        if (index >= kFirstHardChapter) hardBosses.add(mashed);
    }
    const bool masherStarts = playOneLevel(FightStyle::Masher, 1, kFirstSelectedSlot, seed).won;
    const bool idleStarts = playOneLevel(FightStyle::Idle, 1, kFirstSelectedSlot, seed).won;

    bool balanced = masherStarts && !idleStarts && hardBosses.share() < 0.5;
    constexpr const char* kRow = "{:<9}{:<10}{:<16}{:<15}{}\n";
    fmt::print(kRow, "chapter", "careful", "careful bosses", "masher bosses", "robot slot");
    for (int number = 0; const ChapterTally& chapter : chapters) {
        fmt::print(kRow, ++number, chapter.careful.text(), chapter.carefulBosses.text(), chapter.masherBosses.text(),
                   chapter.slot);
        balanced &= chapter.careful.share() >= kCarefulShare;
    }
    fmt::print("Level 1: the masher {}, the idle player {}. {}\n", masherStarts ? "wins" : "loses",
               idleStarts ? "wins" : "loses", balanced ? "Balanced." : "OUT OF BALANCE.");
    return balanced;
}

} // namespace
} // namespace ib::tools

int main(int argc, char** argv) try {
    using namespace ib;

    std::uint64_t seed = 1;
    int level = 0, slot = kFirstSelectedSlot, fights = 1;
    FightStyle style = FightStyle::Careful;
    const std::map<std::string, FightStyle> styles{
        {"careful", FightStyle::Careful}, {"masher", FightStyle::Masher}, {"idle", FightStyle::Idle}};
    CLI::App line("Plays the whole campaign with scripted players, or one level with one of them.");
    line.add_option("--seed", seed, "Start the random numbers here");
    auto* one =
        line.add_option("--level", level, "Play only this level")->check(CLI::Range(1, Levelshandler::kCampaignLevels));
    line.add_option("--slot", slot, "The player's robot")->check(CLI::Range(0, kSlotCount - 1))->needs(one);
    line.add_option("--style", style, "How the player fights")->transform(CLI::CheckedTransformer(styles))->needs(one);
    line.add_option("--fights", fights, "How often")->needs(one);
    CLI11_PARSE(line, argc, argv);
    log::setDefaultLevel(log::Level::Warn);

    if (level == 0) return tools::judgeCampaign(seed) ? 0 : 1;
    for (int fight = 0; fight < fights; ++fight) tools::playOneLevel(style, level, slot, seed + fight);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "ironbout-balance: {}\n", error.what());
    return 1;
}
