// The level data: Selectlevel's statics.
#include "menus/level_select.h"

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/storage/assets.h"
#include "shell/robot_slot.h"
#include "shell/scene_loader.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace ib {
namespace {

constexpr const char* kLevelsFile = "data/Levelsdata.xml";
// As the upper bound it rules nothing out, since no int is greater.
constexpr int kAny = std::numeric_limits<int>::max();

struct Level {
    int robot, mode, health, arena, seconds, reward, gems;
    std::string damage, attack;
};

// Thrown by the two readers below and caught in readLevel, so one bad attribute discards the whole
// level and not the program.
struct BrokenLevel : std::runtime_error {
    using runtime_error::runtime_error;
};

// Only an absent attribute throws. One that is present but empty passes as an empty string.
std::string textOf(pugi::xml_node level, const char* name) {
    const pugi::xml_attribute attribute = level.attribute(name);
    if (!attribute) throw BrokenLevel(fmt::format("\"{}\" is missing", name));
    return attribute.value();
}

// Both bounds are allowed values. With low 1, as for "Timervalue", a 0 throws and a 1 passes.
int numberOf(pugi::xml_node level, const char* name, int low, int high) {
    const std::optional<int> number = parseInt(trim(textOf(level, name)));
    if (!number || *number < low || *number > high) {
        throw BrokenLevel(fmt::format("\"{}\" must be a whole number from {} to {}", name, low, high));
    }
    return *number;
}

/// Of several elements with the level's name, the last counts.
std::optional<Level> readLevel(int number) {
    // Loads the document on first use, so the static getters work without any earlier call.
    Selectlevel::Getdata();
    const std::string name = fmt::format("Level{}", number);
    pugi::xml_node element;
    // Names are compared whole, so "Level1" does not pick up "Level10". A document without
    // "Levels" gives an empty range, and the level then counts as absent.
    for (pugi::xml_node next : Selectlevel::xmlDoc->child("Levels").children(name.c_str())) element = next;
    if (!element) return std::nullopt;
    try {
        // The initialisers run in the order written, so the log names the first broken attribute
        // only.
        return Level{.robot = numberOf(element, "AIindexvalue", 0, kRobotCount - 1),
                     .mode = numberOf(element, "AImodevalue", 0, kModeCount - 1),
                     .health = numberOf(element, "AIhealth", 1, kAny),
                     .arena = numberOf(element, "Themenumber", 0, kArenaCount - 1),
                     .seconds = numberOf(element, "Timervalue", 1, kAny),
                     .reward = numberOf(element, "Rewardvalue", 0, kAny),
                     .gems = numberOf(element, "Gemsvalue", 0, kAny),
                     .damage = textOf(element, "Damagevalues"),
                     .attack = textOf(element, "Attackvalues")};
    } catch (const BrokenLevel& fault) {
        log::error("{}: {}: {}", kLevelsFile, name, fault.what());
        return std::nullopt;
    }
}

} // namespace

void Selectlevel::Getdata() {
    if (!xmlDoc) reloadData();
}

// Stores a document even when the file is absent or does not parse. Getdata then finds xmlDoc set
// and does not read the file again; only another call of this method does.
void Selectlevel::reloadData() {
    auto document = std::make_shared<pugi::xml_document>();
    if (const std::optional<std::string> text = assets().read(kLevelsFile)) {
        if (const auto result = document->load_buffer(text->data(), text->size()); !result) {
            log::error("{}: {} at byte {}", kLevelsFile, result.description(), result.offset);
            // pugixml keeps what it parsed before the error. The reset drops that part, so no
            // level comes from half a file.
            document->reset();
        }
    }
    xmlDoc = std::move(document);
}

void Selectlevel::Getdatavalues() {
    const std::optional<Level> level = readLevel(Selectedlevelbyuser);
    // Nothing is assigned before the whole level has been read, so an absent or broken one leaves
    // the previous level's values in place, never a mixture.
    if (!level) return;
    AIindex = level->robot;
    AImodevalue = level->mode;
    AIhealth = level->health;
    Themenumber = level->arena;
    Timervalue = level->seconds;
    Rewardvalue = level->reward;
    Gemsvalue = level->gems;
    Damagestring = level->damage;
    Attackstring = level->attack;
}

// Goes through the slot and back, so an absent level gives the robot of slot 0.
int Selectlevel::GetindexofAIplayer(int Levelnumber) {
    return robotOfSlot(GetAIplayernow(Levelnumber));
}

int Selectlevel::GetAIplayernow(int Levelnumber) {
    const std::optional<Level> level = readLevel(Levelnumber);
    // Slot 0 for an absent level is still a valid index for lists kept by slot.
    return level ? slotOf(level->robot, level->mode) : 0;
}

int Selectlevel::GetAIplayerHelathNow(int Levelnumber) {
    const std::optional<Level> level = readLevel(Levelnumber);
    // A level that was read has at least 1 health, so 0 can only mean that there is none.
    return level ? level->health : 0;
}

int Selectlevel::prizeOf(int Levelnumber) {
    const std::optional<Level> level = readLevel(Levelnumber);
    // Here 0 is ambiguous: an absent level, or one whose reward is 0.
    return level ? level->reward : 0;
}

std::string Selectlevel::arenaScene() {
    // Themenumber counts from 0 and the scenes from 1, so theme 0 opens arena 1.
    return Scenenames::arena(Themenumber + 1);
}

} // namespace ib
