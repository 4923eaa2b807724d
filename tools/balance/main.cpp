// ironbout-balance: scripted players take on the campaign and the other modes by touch, and two tables say how they
// fared and what gold they earned and spent an hour.
#include "app/driver/campaign_player.h"
#include "common/workbench.h"
#include "menus/garage.h"
#include "menus/level_map.h"
#include "modes/duel_cards.h"
#include "platform/core/fault.h"
#include "platform/core/log.h"
#include "scenes/menu/garage_table.h"
#include "shell/robot_slot.h"
#include "shell/wallet.h"

#include <CLI/CLI.hpp>

namespace ib::tools {
namespace {

constexpr int kMostTriesAtALevel = 12;
constexpr double kHour = 3600;

// What the campaign must be like, by chapter: the careful player's first tries, the masher's bosses and the levels
// that holding block wins.
constexpr int kEasyChapter = 0;
constexpr int kHardestChapter = Levelshandler::kChapters - 1;
constexpr int kMostFirstTriesWonInTheLastChapter = 12;
// Compared with an index that starts at 0, so it means the row printed as chapter 4 and those
// after it.
constexpr int kFirstChapterTheMasherLosesEveryBoss = 3;
/// A mode may earn this many times the campaign's gold an hour.
constexpr double kMostRateOverTheCampaign = 2;

struct Tally {
    int fights = 0;
    int wins = 0;

    // A win adds 1 to both counts, a loss to `fights` alone.
    void add(bool won) { ++fights, wins += won; }
    std::string text() const { return fmt::format("{}/{}", wins, fights); }
};

// `careful` takes in every try and `firstTries` just the first at a level: two losses and then a
// win add 1/3 to the one and 0/1 to the other.
struct ChapterTally {
    Tally firstTries, careful, carefulBosses, masherBosses, blocker;
    int roundsLost = 0;
    int slot = 0; ///< The careful player's robot at its end.
};

/// Gold that came in and went out, and the game time it took.
struct Ledger {
    // Both are sums of positive amounts; netAnHour() does the subtraction.
    long earned = 0, spent = 0;
    double seconds = 0;

    double hours() const { return seconds / kHour; }
    // A ledger without time has a rate of 0 instead of a division by zero. 500 gold in 900 seconds
    // is 0.25 hours, so 2000 an hour.
    double earnedAnHour() const { return seconds > 0 ? earned / hours() : 0; }
    double spentAnHour() const { return seconds > 0 ? spent / hours() : 0; }
    double netAnHour() const { return earnedAnHour() - spentAnHour(); }
};

/// One run of the game, from an empty data folder, that keeps a ledger of the wallet frame by frame.
class Run {
public:
    // The members are built in the order of their declaration: the folder before the driver that
    // is given its path, and the driver before the player that works with it. The fixed clock
    // start gives every run the same device time to begin with.
    Run(FightStyle style, std::uint64_t seed, std::map<std::string, Preferences::Value> preferences = {})
        : driver_({.game = {.engine = {.dataFolder = folder_.path,
                                       .seed = seed,
                                       .clockStart = parseDeviceTime("2027-01-04T10:00:00")}},
                   .sitsOutAds = true,
                   .preferences = std::move(preferences)}),
          player(driver_, style, seed) {
        // Read before the frames are watched, so that the gold a run is given at the start does
        // not count as earned.
        gold_ = storeManager::getGold();
        // Books the change since the last look, so gold that comes in and goes out between two
        // looks is netted: 500 in and 200 out is 300 earned. The callback keeps `this`, so a Run
        // has to stay where it was built.
        driver_.watchFrames([this] {
            const int now = storeManager::getGold();
            (now > gold_ ? ledger_.earned : ledger_.spent) += std::abs(now - gold_);
            gold_ = now;
        });
        // Comes after the watcher, so gold that changes hands on the way in is in the ledger too.
        player.arrive();
    }

    Driver& driver() { return driver_; }
    /// Since the start: game time, and the device clock's waits that `waited` was told of.
    Ledger ledger() const {
        Ledger ledger = ledger_;
        // Frames give the time that was really simulated. Shifts of the device clock run no
        // frames, and count only when they went through wait().
        ledger.seconds = double(driver_.framesRun()) * Driver::kFrame + waited_;
        return ledger;
    }
    /// Time that the mode makes the player wait, and that counts as playing it.
    void wait(double seconds) {
        deviceClock().shift(seconds);
        waited_ += seconds;
    }

private:
    ScratchFolder folder_;
    Driver driver_;
    Ledger ledger_;
    int gold_ = 0;
    double waited_ = 0;

public:
    // Declared after the driver, so it is built later and destroyed earlier than what it plays
    // with.
    CampaignPlayer player;
};

void print(std::string_view who, const FightRecord& fight) {
    fmt::print("{:8} level {:2}  slot {:2}  {}  rounds lost {}  gold {}\n", who, fight.level, fight.slot,
               fight.won ? "won " : "LOST", fight.roundsLost, storeManager::getGold());
    // Shows the line at once when the output goes to a pipe or a file, as a whole campaign takes
    // many fights.
    std::fflush(stdout);
}

void checkFaults() {
    // A fault fails the run even when its fights were won: the exception reaches main(), which
    // returns 1.
    if (faultCount() > 0) throw DriverError("the game had faults");
}

std::map<std::string, Preferences::Value> everyRobot(int slot) {
    // One '1' for each slot; the same string marks the robots as owned and as ready.
    const std::string robots(kSlotCount, '1');
    return {{storeManager::UserName, "Scripted"},
            {storeManager::Selectedcharacterbyuser, slot},
            {kOwnedRobots.key, robots},
            {kReadyRobots.key, robots}};
}

FightRecord playOneLevel(FightStyle style, int level, int slot, std::uint64_t seed) {
    auto preferences = everyRobot(slot);
    // The level gets to the player through this preference alone, since playLevel() is not told
    // one.
    preferences[Levelshandler::Levelsunlocked] = level;
    Run run(style, seed, std::move(preferences));
    const FightRecord fight = run.player.playLevel();
    // Indexed by the value of the style, so the names must stay in the order of FightStyle's
    // enumerators.
    print(std::array{"careful", "masher", "idle", "blocker"}[int(style)], fight);
    checkFaults();
    return fight;
}

// The sum of all prices and the highest one: prices of 100, 300 and 200 make 600 and 300.
struct Garage {
    long whole = 0;
    int dearest = 0;
};

Garage garagePrices() {
    UpgradePage priceList;
    readGarageTable(priceList);
    Garage garage;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // at() throws when the table has fewer prices than there are slots, so a short table
        // cannot pass for a cheap garage.
        garage.whole += priceList.RoboCost.at(slot);
        garage.dearest = std::max(garage.dearest, priceList.RoboCost.at(slot));
    }
    return garage;
}

struct Campaign {
    std::vector<FightRecord> fights;
    Ledger ledger;
    Garage garage;
};

/// Every fight, lost ones too.
Campaign playCampaign(std::uint64_t seed) {
    Run run(FightStyle::Careful, seed);
    Campaign campaign;
    // Ends when the unlocked level goes past the last one. `losses` counts the defeats since the
    // last win, and tells upgrade() whether the fight before was lost.
    for (int losses = 0; Levelshandler::highestUnlocked() <= Levelshandler::kCampaignLevels;) {
        run.player.upgrade(losses > 0);
        print("careful", campaign.fights.emplace_back(run.player.playLevel()));
        // A win starts the count again, so eleven losses and a win go on, while the twelfth loss
        // in a row gives up.
        losses = campaign.fights.back().won ? 0 : losses + 1;
        if (losses == kMostTriesAtALevel) {
            throw DriverError(fmt::format("stuck at level {}", campaign.fights.back().level));
        }
    }
    checkFaults();
    campaign.ledger = run.ledger();
    campaign.garage = garagePrices();
    return campaign;
}

/// The masher meets each boss, and the blocker each level, with the robot that the careful player beat it with.
bool judgeCampaign(const Campaign& campaign, std::uint64_t seed) {
    std::array<ChapterTally, Levelshandler::kChapters> chapters;
    int lastLevel = 0;
    for (const FightRecord& fight : campaign.fights) {
        ChapterTally& chapter = chapters.at(Levelshandler::chapterOf(fight.level));
        // Compares with the level of the fight before and stores this one in the same step. Levels
        // 4, 4, 5 count the first 4 and the 5. The start value 0 is no level, so the very first
        // fight counts.
        if (fight.level != std::exchange(lastLevel, fight.level)) chapter.firstTries.add(fight.won);
        chapter.careful.add(fight.won);
        chapter.roundsLost += fight.roundsLost;
        // Overwritten by each fight, which leaves the robot of the chapter's last one.
        chapter.slot = fight.slot;
        if (Levelshandler::isBossLevel(fight.level)) chapter.carefulBosses.add(fight.won);
        // The other styles are tried just after a win, because the robot that won is the one they
        // are to be given.
        if (!fight.won) continue;
        if (Levelshandler::isBossLevel(fight.level)) {
            // Adding the level gives each level its own random numbers, and the same seed still
            // repeats the whole judgement.
            chapter.masherBosses.add(playOneLevel(FightStyle::Masher, fight.level, fight.slot, seed + fight.level).won);
        }
        chapter.blocker.add(playOneLevel(FightStyle::Blocker, fight.level, fight.slot, seed + fight.level).won);
    }
    const bool masherStarts = playOneLevel(FightStyle::Masher, 1, kFirstSelectedSlot, seed).won;
    const bool idleStarts = playOneLevel(FightStyle::Idle, 1, kFirstSelectedSlot, seed).won;

    // The first level must be winnable by mashing, but not by doing nothing. From here on
    // `balanced` can only turn false, so a late rule cannot make up for an earlier one.
    bool balanced = masherStarts && !idleStarts;
    constexpr const char* kRow = "{:<9}{:<13}{:<10}{:<13}{:<16}{:<15}{:<14}{}\n";
    fmt::print(kRow, "chapter", "first tries", "careful", "rounds lost", "careful bosses", "masher bosses",
               "blocker wins", "robot slot");
    for (int index = 0; const ChapterTally& chapter : chapters) {
        fmt::print(kRow, index + 1, chapter.firstTries.text(), chapter.careful.text(), chapter.roundsLost,
                   chapter.carefulBosses.text(), chapter.masherBosses.text(), chapter.blocker.text(), chapter.slot);
        // Every first try in the easy chapter has to be a win; 9/10 is out of balance.
        if (index == kEasyChapter) balanced &= chapter.firstTries.wins == chapter.firstTries.fights;
        if (index == kHardestChapter) balanced &= chapter.firstTries.wins <= kMostFirstTriesWonInTheLastChapter;
        if (index >= kFirstChapterTheMasherLosesEveryBoss) balanced &= chapter.masherBosses.wins == 0;
        // One level won by holding block, in any chapter but the first, is enough to fail.
        if (index > kEasyChapter) balanced &= chapter.blocker.wins == 0;
        ++index;
    }
    int roundsLost = 0;
    for (const ChapterTally& chapter : chapters) roundsLost += chapter.roundsLost;
    // A campaign in which the careful player never loses a round is too easy.
    balanced &= roundsLost > 0;
    fmt::print("Level 1: the masher {}, the idle player {}. {}\n", masherStarts ? "wins" : "loses",
               idleStarts ? "wins" : "loses", balanced ? "Balanced." : "OUT OF BALANCE.");
    return balanced;
}

// The other modes, played after the campaign with every robot owned and the strongest one chosen, but for the
// tournaments.
constexpr int kTournamentRuns = 3;
constexpr int kDays = 8;
constexpr double kDuelWarHours = 12;

std::map<std::string, Preferences::Value> afterTheCampaign(int gold) {
    auto preferences = everyRobot(kSlotCount - 1);
    // One past the last level is a finished campaign, the same state that ends the loop in
    // playCampaign().
    preferences[Levelshandler::Levelsunlocked] = Levelshandler::kCampaignLevels + 1;
    preferences[storeManager::TOTALGOLD] = gold;
    preferences["Tournamentbuttonstatus"] = "true";
    preferences["Multiplayerbuttonstatus"] = "true";
    return preferences;
}

/// About the robots that the campaign's prizes buy by the end of the chapters after which each fee is affordable.
constexpr std::array<int, kTournamentCount> kTournamentRobots{12, 17, 23, 28, 42};

Ledger playTournament(int tournament, std::uint64_t seed) {
    // Gold enough to start with; the ledger sees changes alone, so this sum is not in the
    // earnings.
    auto preferences = afterTheCampaign(1'000'000);
    // Replaces the last slot that afterTheCampaign() chose, so that a cup is fought with a robot
    // of its own stage.
    preferences[storeManager::Selectedcharacterbyuser] = kTournamentRobots.at(tournament);
    Run run(FightStyle::Careful, seed, std::move(preferences));
    // The runs share one game, so the gold carries over and the ledger's rate is an average over
    // all of them.
    for (int time = 0; time < kTournamentRuns; ++time) {
        const bool won = run.player.playTournament(tournament);
        fmt::print("tournament {} run {}: {}  gold {}\n", tournament + 1, time + 1, won ? "cup" : "LOST",
                   storeManager::getGold());
        std::fflush(stdout);
    }
    checkFaults();
    return run.ledger();
}

/// A challenge and the coins every day.
Ledger playDailies(std::uint64_t seed) {
    Run run(FightStyle::Careful, seed, afterTheCampaign(0));
    for (int day = 0; day < kDays; ++day) {
        const int coins = run.player.claimDailyCoins();
        const std::optional<bool> won = run.player.playDailyChallenge();
        // No value means that there was no challenge to play, which is printed apart from a loss.
        fmt::print("day {}: coins {}, challenge {}  gold {}\n", day + 1, coins, won ? (*won ? "won" : "LOST") : "none",
                   storeManager::getGold());
        std::fflush(stdout);
        // Shifts the clock directly and not through run.wait(), so the day in between is not
        // playing time: eight days pass, but the hourly rate is worked out from the frames alone.
        deviceClock().shift(24 * kHour);
        run.player.reopenMenu();
    }
    checkFaults();
    return run.ledger();
}

/// The handler's control on that card, when it can be touched.
std::optional<Vec2> onCard(const Duelwarcontent& card, std::string_view handler) {
    for (const ReachableControl& reachable : reachableControls()) {
        // The handler's name is the same on several cards, so the control must also sit below this
        // very card.
        if (reachable.control->handlerName() == handler &&
            reachable.control->object().getAbove<Duelwarcontent>() == &card) {
            return reachable.rect.centre();
        }
    }
    return std::nullopt;
}

/// Keeps every card going: enters each event, buys the points that win it with gold, and claims the payout.
Ledger playDuelWar(std::uint64_t seed) {
    Run run(FightStyle::Careful, seed, afterTheCampaign(1'000'000));
    Driver& driver = run.driver();
    constexpr double kGlance = 60;
    if (driver.find("Closebtnclicked")) driver.tap("Closebtnclicked");
    driver.wait(1);
    driver.tap("Duelwarpageopen");
    driver.wait(1);
    int events = 0;
    // Measured in the ledger's time, where one turn adds at least the minute's glance: 12 hours
    // are some 700 turns at most.
    while (run.ledger().hours() < kDuelWarHours) {
        for (Duelwarcontent* card : world().root().allBelow<Duelwarcontent>()) {
            // A card's keys end in the number that follows the first five letters of its name.
            const auto key = [card](std::string_view prefix) {
                // Cuts five characters off the name: `abcde12` with the prefix "Selectedplayer"
                // gives "Selectedplayer12". A name shorter than five throws.
                return fmt::format("{}{}", prefix, std::string_view(card->object().name).substr(5));
            };
            if (const auto result = onCard(*card, "Matchresultbtnclikced")) {
                driver.hold(*result, 0);
                driver.wait(0.5f);
                // Looked up again after the pause, as opening the result changes what can be
                // touched.
                if (const auto claim = onCard(*card, "ClickedonCollectrewardsbtn")) driver.hold(*claim, 0);
                driver.wait(3.5f);
                ++events;
            } else if (const auto enter = onCard(*card, "Enterbuttonisclicked");
                       enter && prefs().getInt(key("Selectedplayer")) == 0) {
                // Reached only while the card's stored player is 0. A card that was entered before
                // is left alone until its result can be opened.
                driver.hold(*enter, 0);
                driver.wait(0.5f);
                driver.tap("Playerselected(1)");
                driver.wait(0.5f);
                // The mega punch when one wins it, else super punches.
                while (prefs().getInt(key("Matchrewardspent")) < prefs().getInt(key("Matchrewardtarget"))) {
                    // Both totals are read back from the preferences before each tap, so the
                    // buying stops as soon as the target is met, and a target met already costs
                    // nothing.
                    driver.tap("SuperUltrapunch");
                }
                driver.tap("backBtnClick");
                driver.wait(1);
            }
        }
        // This wait does count as playing, as the mode makes the player come back for its events.
        run.wait(kGlance);
        driver.wait(1.1f);
    }
    fmt::print("duel war: {} events in {:.1f} hours  gold {}\n", events, run.ledger().hours(), storeManager::getGold());
    checkFaults();
    return run.ledger();
}

/// Every mode, or only the one named.
std::vector<std::pair<std::string, Ledger>> playModes(std::uint64_t seed, std::string_view only) {
    std::vector<std::pair<std::string, Ledger>> modes;
    for (int tournament = 0; tournament < kTournamentCount; ++tournament) {
        const std::string name = fmt::format("tournament {}", tournament + 1);
        // The name must match in full, and counts from 1: "tournament 5" is index 4.
        if (only.empty() || only == name) modes.emplace_back(name, playTournament(tournament, seed));
    }
    if (only.empty() || only == "duel war") modes.emplace_back("duel war", playDuelWar(seed));
    if (only.empty() || only == "daily play") modes.emplace_back("daily play", playDailies(seed));
    // Without a name the list is never empty, so this is about a name that matched nothing.
    if (modes.empty()) throw DriverError(fmt::format("there is no mode called \"{}\"", only));
    return modes;
}

bool judgeEconomy(const Campaign& played, std::uint64_t seed, std::string_view only) {
    const Ledger& campaign = played.ledger;
    // The campaign has to stay in front: the loop below knows it by its address there, and does
    // not judge it against itself.
    std::vector<std::pair<std::string, Ledger>> modes{{"campaign", campaign}};
    // The modes print their progress while they play, so they finish before the table's head is
    // printed.
    std::ranges::move(playModes(seed, only), std::back_inserter(modes));

    constexpr const char* kRow = "{:<15}{:>8}{:>12}{:>12}{:>14}{:>14}{:>14}\n";
    fmt::print(kRow, "mode", "hours", "earned", "spent", "earned/hour", "spent/hour", "net/hour");
    bool sound = true;
    double bestRate = 0;
    std::string_view best;
    for (const auto& [name, ledger] : modes) {
        fmt::print(kRow, name, fmt::format("{:.2f}", ledger.hours()), ledger.earned, ledger.spent,
                   std::lround(ledger.earnedAnHour()), std::lround(ledger.spentAnHour()),
                   std::lround(ledger.netAnHour()));
        // What the campaign's player spends goes on robots; what the others spend is the mode's own price.
        if (&ledger == &modes.front().second) continue;
        // Sets the mode's net against what the campaign earns before spending. With 1000 an hour
        // there, a mode that earns 5000 and costs 3500 passes with 1500, and one that costs 2500
        // fails with 2500.
        sound &= ledger.netAnHour() <= kMostRateOverTheCampaign * campaign.earnedAnHour();
        // Starts from 0, so a mode that loses gold is never the best. `best` points at a name in
        // `modes`, which outlives it.
        if (ledger.netAnHour() > bestRate) bestRate = ledger.netAnHour(), best = name;
    }
    // The campaign buys any one robot; a mode that pays more than it costs, played on, buys the rest.
    const Garage& garage = played.garage;
    // The campaign alone must pay for the dearest robot, and some mode must make a profit.
    const bool affordable = campaign.earned >= garage.dearest && bestRate > 0;
    fmt::print("The dearest robot costs {} gold and the whole garage {}; the campaign pays {}", garage.dearest,
               garage.whole, campaign.earned);
    // Left out when the campaign pays for everything already. A garage of 50000, a campaign of
    // 20000 and a best rate of 10000 make 3.0 hours.
    if (bestRate > 0 && garage.whole > campaign.earned) {
        fmt::print(", and {} pays the rest in {:.1f} hours", best, double(garage.whole - campaign.earned) / bestRate);
    }
    fmt::print(". {}\n", sound && affordable ? "No mode earns twice the campaign's gold an hour, and every robot can "
                                               "be bought by playing."
                                             : "OUT OF LINE.");
    return sound && affordable;
}

} // namespace
} // namespace ib::tools

// The try block is the whole body, so a stuck fight, a fault or an unknown mode ends in a message
// and status 1, the same status as a failed judgement.
int main(int argc, char** argv) try {
    using namespace ib;

    std::uint64_t seed = 1;
    // Level 0 means that none was asked for; the option accepts 1 and up, so the two cannot be
    // confused.
    int level = 0, slot = kFirstSelectedSlot, fights = 1;
    bool economy = false;
    std::string mode;
    FightStyle style = FightStyle::Careful;
    const std::map<std::string, FightStyle> styles{{"careful", FightStyle::Careful},
                                                   {"masher", FightStyle::Masher},
                                                   {"idle", FightStyle::Idle},
                                                   {"blocker", FightStyle::Blocker}};
    CLI::App line("Plays the whole campaign and the other modes with scripted players, or one level with one of them.");
    line.add_option("--seed", seed, "Start the random numbers here");
    auto* one =
        line.add_option("--level", level, "Play only this level")->check(CLI::Range(1, Levelshandler::kCampaignLevels));
    line.add_option("--slot", slot, "The player's robot")->check(CLI::Range(0, kSlotCount - 1))->needs(one);
    // Turns the word into its enumerator and refuses words that are not in the map.
    line.add_option("--style", style, "How the player fights")->transform(CLI::CheckedTransformer(styles))->needs(one);
    line.add_option("--fights", fights, "How often")->needs(one);
    auto* judged = line.add_flag("--economy", economy, "After the campaign, play the other modes and judge the gold")
                       ->excludes(one);
    line.add_option("--mode", mode, "Play only this mode, such as \"tournament 5\" or \"duel war\"")
        ->excludes(judged, one);
    CLI11_PARSE(line, argc, argv);
    log::setDefaultLevel(log::Level::Warn);

    // A single mode is played without the campaign, so there is no rate to judge it by, and its
    // figures do not affect the status.
    if (!mode.empty()) {
        for (const auto& [name, ledger] : tools::playModes(seed, mode)) {
            fmt::print("{}: {} earned and {} spent in {:.2f} hours\n", name, ledger.earned, ledger.spent,
                       ledger.hours());
        }
        return 0;
    }
    if (level == 0) {
        const tools::Campaign campaign = tools::playCampaign(seed);
        bool sound = tools::judgeCampaign(campaign, seed);
        // Runs even when the campaign was out of balance, so both reports are printed; either can
        // fail the status.
        if (economy) sound &= tools::judgeEconomy(campaign, seed, {});
        return sound ? 0 : 1;
    }
    // Seed 1 and three fights use the seeds 1, 2 and 3. Losing does not change the status.
    for (int fight = 0; fight < fights; ++fight) tools::playOneLevel(style, level, slot, seed + fight);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "ironbout-balance: {}\n", error.what());
    return 1;
}
